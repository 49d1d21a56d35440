// The explanations behind the "説明" buttons: each fits the screen, shows its picture, and only closes.
#include "inputdlg/explain/ExplanDlg.h"
#include "platform/widgets/Picture.h"
#include "support/TestHost.h"

namespace {

// Opens the explanation once for each way of closing it, with a new dialog each time. With
// pictured false the window must show no picture at all.
template <typename Explanation>
void Check(const QString& name, bool pictured = true)
{
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and the list could not be deduced.
    for (const auto close : {+[](QWidget& dialog) { Click(dialog, "閉じる"); },
                             +[](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
                             +[](QWidget& dialog) { dialog.close(); }}) {
        Explanation dialog;
        // The checks run inside the callback, so a window that never opened would skip them
        // unnoticed; this flag makes that a failure.
        bool shown = false;
        WithModal([&] { dialog.DoModal(); },
                  [&](QWidget& window) {
                      shown = true;
                      Inspect(window, name);
                      EXPECT_EQ(Visible<CPicture>(window).empty(), !pictured) << name.toStdString();
                      close(window);
                      EXPECT_FALSE(window.isVisible()) << name.toStdString();
                  });
        EXPECT_TRUE(shown);
    }
}

} // namespace

TEST(Explanations, EachFitsTheScreenAndCloses)
{
    TestHost host;
    Check<CExplanNenchakuDlg>("ExplanNenchaku");
    Check<CExplanTikasuiDlg>("ExplanTikasui");
    Check<CExplanTaisekiDlg>("ExplanTaiseki");
    Check<CExplanZiyamaDlg>("ExplanZiyama");
    Check<CExplanDosekiDlg>("ExplanDoseki");
    Check<CExplanTumasakiDlg>("ExplanTumasaki");
    Check<CExplanSimodosiDlg>("ExplanSimodosi");
    Check<CExplanRakusekiDlg>("ExplanRakuseki");
    Check<CExplanPocketDlg>("ExplanPocket");
    Check<CExplanKajuDlg>("ExplanKaju");
    Check<CExplanDeltaDlg>("ExplanDelta");
    // Covers all the openings above, eleven explanations closed in three ways each.
    EXPECT_TRUE(host.user.messages.isEmpty());
}
