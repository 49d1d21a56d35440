/*
 * Drives the two print dialogs through their visible widgets and checks what they leave behind:
 * the chapter flags, the print mode and the Word marker in the case, and the command ids collected
 * by the host. A test first opens an example and sets flags, then shows the dialog, because
 * showing it already changes the flags. Ids are taken once before the clicks under test, so that
 * those read afterwards come from these clicks. What can be selected is compared with
 * AvailableChapters or HasStemAreas rather than with fixed answers.
 */
#include "report/dialogs/PrintOutDlg.h"
#include "core/wall/CalcRet.h"
#include "report/PrintChoices.h"
#include "rundlg/stress/PrintOuryokuDlg.h"
#include "support/TestHost.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Runs the steps while the dialog is shown on the host's current case and returns once it has
// closed, so the caller can then read the flags it left. The callers' steps do not close it
// themselves.
void UsePrintOut(TestHost& host, const std::function<void(QWidget&)>& use)
{
    CPrintOutDlg dialog;
    dialog.SetCase(&host.Case());
    WithModal([&] { dialog.DoModal(); }, use);
}

// The select-all button of the frame with this title.
void ClickTogether(QWidget& dialog, const QString& frame)
{
    // The button is looked up within the group, so a button of the same caption in another frame
    // cannot be clicked instead.
    for (QGroupBox* group : Visible<QGroupBox>(dialog)) {
        if (group->title() == frame)
            return Click(*group, "一括選択・削除");
    }
    // Without this failure a renamed frame would leave the click undone, and the caller would go
    // on with flags nobody had set.
    ADD_FAILURE() << "no frame " << frame.toStdString();
}

} // namespace

TEST(PrintOutDlg, WithoutCandidatesOffersNothingAndRequestsNothing)
{
    TestHost host;
    host.Case().SetPrnChk(PRNCHK_REPORT, true);
    host.Case().SetPrnChk(PRNCHK_TRIAL, true);
    // Left from a print of the stress results, which this dialog does not print.
    host.Case().SetPrnChk(PRNCHK_OURYOKU, true);
    UsePrintOut(host, [&](QWidget& dialog) {
        for (QAbstractButton* box : Visible<QCheckBox>(dialog))
            EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
        EXPECT_FALSE(FindButton(dialog, "一括選択・削除").isEnabled());
        host.TakeIds();
        Click(dialog, "印刷");
        Click(dialog, "WORD出力");
        EXPECT_THAT(host.TakeIds(), IsEmpty());
    });
    const auto& flags = host.Case().m_bPrnChk;
    // The range ends before PRNCHK_OURYOKU: the chapters in front of it must be off, while the
    // stress flag itself is expected to survive.
    EXPECT_EQ(std::count(flags.begin(), flags.begin() + PRNCHK_OURYOKU, true), 0);
    EXPECT_TRUE(host.Case().GetPrnChk(PRNCHK_OURYOKU));
}

TEST(PrintOutDlg, OffersWhatTheCaseCanPrintAndSelectsOnlyThat)
{
    TestHost host;
    host.Open("catch-wall");
    CCase& site = host.Case();
    const PrintFlags available = AvailableChapters(site);
    // The test needs one chapter that is offered and one that is not; otherwise the comparisons
    // below could not tell selecting everything from selecting what is available.
    ASSERT_TRUE(available[PRNCHK_USUAL] && !available[PRNCHK_USUAL_TAISEKI]);
    UsePrintOut(host, [&](QWidget& dialog) {
        Inspect(dialog, "PrintOutDlg");
        EXPECT_TRUE(FindButton(dialog, "常時").isEnabled());
        EXPECT_FALSE(FindButton(dialog, "常時(堆積時)").isEnabled());

        ClickTogether(dialog, "安定計算書印刷");
        for (PrintFlag flag : {PRNCHK_ANTEI_MAIN, PRNCHK_USUAL, PRNCHK_USUAL_TAISEKI, PRNCHK_JISIN,
                               PRNCHK_JISIN_TAISEKI, PRNCHK_SYOUGEKI})
            EXPECT_EQ(site.GetPrnChk(flag), available[flag]) << flag;
        EXPECT_TRUE(FindButton(dialog, "常時").isChecked());

        host.TakeIds();
        // A different mode is set first, so that the check after the click shows that the button
        // itself changes it.
        site.m_nPrnMode = PRNMODE_TRIAL;
        Click(dialog, "印刷");
        EXPECT_EQ(site.m_nPrnMode, PRNMODE_SELECT);
        EXPECT_FALSE(site.m_bPrnWord);
        Click(dialog, "WORD出力");
        EXPECT_TRUE(site.m_bPrnWord);
        // Preview follows Word so that the marker has to go back from true to false.
        Click(dialog, "印刷プレビュー");
        EXPECT_FALSE(site.m_bPrnWord);
        EXPECT_THAT(host.TakeIds(), ElementsAre(ID_HOST_PRINT, ID_HOST_PRINT, ID_FILE_PRINT_PREVIEW));

        // The second click on the same button takes the selection away again. PRNCHK_USUAL, on
        // after the first click, is therefore off below, and only the earthquake chapter can be
        // on.
        ClickTogether(dialog, "安定計算書印刷");
        Click(dialog, "地震時");
        EXPECT_EQ(site.GetPrnChk(PRNCHK_JISIN), available[PRNCHK_JISIN]);
        EXPECT_FALSE(site.GetPrnChk(PRNCHK_USUAL));
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open after a request";
    });
}

TEST(PrintOutDlg, AFlagWithoutItsChapterIsClearedWhenShown)
{
    TestHost host;
    host.Open("catch-wall");
    host.Case().SetPrnChk(PRNCHK_USUAL_TAISEKI, true);
    host.Case().SetPrnChk(PRNCHK_TRIAL, true);
    UsePrintOut(host, [](QWidget& dialog) { EXPECT_TRUE(FindButton(dialog, "トライアル結果一覧表").isChecked()); });
    EXPECT_FALSE(host.Case().GetPrnChk(PRNCHK_USUAL_TAISEKI));
    EXPECT_TRUE(host.Case().GetPrnChk(PRNCHK_TRIAL));
}

TEST(PrintOuryokuDlg, TellsPrintFromWordAndRequestsTheStressLists)
{
    TestHost host;
    host.Open("catch-wall");
    CCase& site = host.Case();
    CCalcRet* exam = site.GetExam();
    ASSERT_TRUE(exam);
    for (bool toWord : {false, true}) {
        site.m_bPrnWord = toWord;
        // Both flags start opposite to what may have to change: the list is off and must be turned
        // on by its click, the area list is on and must go off if the wall has no stem areas.
        site.SetPrnChk(PRNCHK_OURYOKU, false);
        site.SetPrnChk(PRNCHK_OURYOKU_AREA, true);
        CPrintOuryokuDlg dialog;
        dialog.SetCase(&site);
        dialog.SetCalcRet(exam);
        host.TakeIds();
        WithModal([&] { dialog.DoModal(); },
                  [&](QWidget& shown) {
                      EXPECT_EQ(shown.windowTitle(), toWord ? "Word出力" : "印刷出力");
                      EXPECT_EQ(FindButton(shown, "たて壁の土圧面積計算一覧表").isEnabled(), HasStemAreas(site, *exam));
                      Inspect(shown, "PrintOuryokuDlg");
                      Click(shown, "応力度結果一覧表");
                      Click(shown, "OK");
                  });
        // Paper and Word request the same id; only m_bPrnWord, set by the caller before the dialog
        // opens, tells them apart.
        EXPECT_THAT(host.TakeIds(), ElementsAre(ID_HOST_PRINT));
        EXPECT_EQ(site.m_nPrnMode, PRNMODE_OURYOKU);
        EXPECT_TRUE(site.GetPrnChk(PRNCHK_OURYOKU));
        EXPECT_EQ(site.GetPrnChk(PRNCHK_OURYOKU_AREA), HasStemAreas(site, *exam));
    }
}
