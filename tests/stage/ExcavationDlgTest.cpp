// The excavation dialog: its first values, the width of the pocket, and which fields each choice opens.
#include "common/HostApp.h"
#include "support/TestHost.h"

#include <QTest>

using testing::ElementsAre;

namespace {

// The width that the excavation leaves behind the active wall of the case.
double PocketWidth(CCase& site, const CDigShave& dig)
{
    // The width is the distance, at the height of the pocket floor, between the cut slope and the
    // line of the wall. With a floor of 2, n1 of 0.5, b1 of 0.6 and a wall line at 0.4 it is 2 *
    // 0.5 + 0.6 - 0.4 = 1.2.
    CForm* form = site.m_FormCond.GetActiveForm();
    const double floor = dig.GetPocketHeight(form->m_dH1);
    return floor * dig.m_dN1 + dig.m_dB1 - site.CalcPocketLine(form, floor);
}

} // namespace

TEST(InputDigDlg, ANewCaseStartsFromTheInitialExcavationOfTheConstantsAndCancelKeepsIt)
{
    TestHost host;
    const CProperty& constants = *HostApp().GetProperty();
    const CDigShave before = host.Case().m_DigShave;
    ASSERT_FALSE(before.m_bDefaultsSet);
    // The cancel comes first, so the second opening shows that the constants are offered again
    // after a dialog that was dismissed. The OK of the second turn is what the checks below rely
    // on.
    for (const char* button : {"ｷｬﾝｾﾙ", "OK"}) {
        host.Run(1, 10, [&](QWidget& dialog) {
            EXPECT_EQ(FindField(dialog, "b1=").GetValue(), constants.m_dB1);
            EXPECT_EQ(FindField(dialog, "h1=").GetValue(), constants.m_dH1);
            EXPECT_EQ(FindField(dialog, "h2=").GetValue(), constants.m_dH2);
            EXPECT_EQ(FindField(dialog, "h3=").GetValue(), constants.m_dH3);
            FindButton(dialog, "OK").setFocus();
            Click(dialog, button);
        });
    }
    const CDigShave& after = host.Case().m_DigShave;
    EXPECT_TRUE(after.m_bDefaultsSet);
    EXPECT_EQ(std::tuple(after.m_dB1, after.m_dH1, after.m_dH2, after.m_dH3),
              std::tuple(constants.m_dB1, constants.m_dH1, constants.m_dH2, constants.m_dH3));
    EXPECT_THAT(host.TakeIds(), ElementsAre()) << "the dialog tells the host nothing";
}

TEST(InputDigDlg, ThePocketTakesTheWidthThatIsLeftUnlessItIsFixedWideEnough)
{
    TestHost host;
    host.Open("two-plans");
    // Set here so that the test does not depend on what the example design holds; b2 must start as
    // a calculated, closed field.
    host.Case().m_DigShave.m_bFixB2 = false;
    host.Run(1, 10, [&](QWidget& dialog) {
        CQ_Edit& b2 = FindField(dialog, "b2=");
        EXPECT_FALSE(b2.isEnabled());
        Enter(FindField(dialog, "b1="), "0.6");
        // The dialog keeps the new b1 to itself until OK, so the expected width comes from a copy
        // of the stored excavation with b1 replaced. The case itself still holds 0.35, as the
        // check further down confirms.
        CDigShave dig = host.Case().m_DigShave;
        dig.m_dB1 = 0.6;
        const double width = PocketWidth(host.Case(), dig);
        ASSERT_TRUE(HasValue(width));
        // The tolerance allows for a field rounded to three decimals: 1.2344 shown as 1.234 is
        // 0.0004 off.
        EXPECT_NEAR(b2.GetValue(), width, 0.0005);

        Click(dialog, "ポケット幅b2を固定する");
        EXPECT_TRUE(b2.isEnabled());
        // A tenth less than the width that is left, for example 1.100 where 1.200 is left, which
        // OK has to refuse.
        Enter(b2, QString::number(width - 0.1, 'f', 3));
        // The focus goes to OK before the click, so that no edit field still holds it when the
        // button acts.
        FindButton(dialog, "OK").setFocus();
        Click(dialog, "OK");
        EXPECT_THAT(host.user.messages, ElementsAre("ポケット幅が正しくありません。"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(host.Case().m_DigShave.m_dB1, 0.35) << "nothing is written while the pocket is too narrow";

        // The dialog is still open with the narrow b2 in it. Emptying n1 takes away the slope from
        // which the width is worked out, so the same b2 now passes and n1 is stored without a
        // value.
        Enter(FindField(dialog, "n1="), "");
        FindButton(dialog, "OK").setFocus();
        Click(dialog, "OK");
        EXPECT_FALSE(dialog.isVisible()) << "without a gradient any pocket is accepted";
    });
    const CDigShave& dig = host.Case().m_DigShave;
    EXPECT_TRUE(dig.m_bFixB2);
    EXPECT_EQ(dig.m_dB1, 0.6);
    EXPECT_FALSE(HasValue(dig.m_dN1));
}

TEST(InputDigDlg, TheReworkAndTheBackfillOpenOnlyTheFieldsThatTheyUse)
{
    TestHost host;
    const auto enabled = [](QWidget& dialog) {
        QStringList open;
        for (const char* symbol : {"b3=", "h2=", "h3=", "h4=", "n2=", "n3="}) {
            if (FindField(dialog, symbol).isEnabled())
                open << symbol;
        }
        // The two buttons share a caption, so they are told apart by a number that starts at 1:
        // index 0 is reported as 参考1.
        for (int i = 0; i < 2; ++i) {
            if (FindButton(dialog, "参考", i).isEnabled())
                open << QString("参考%1").arg(i + 1);
        }
        return open;
    };
    host.Run(1, 10, [&](QWidget& dialog) {
        EXPECT_EQ(enabled(dialog), QStringList{"h2="});
        Click(dialog, "仕戻しを考慮する");
        EXPECT_EQ(enabled(dialog), (QStringList{"b3=", "h2=", "h3=", "h4=", "n2=", "参考1"}))
            << "a ground of less than two strata has no second cut";
        // Drops the messages gathered so far, so that the check after the table sees just the one
        // that the chosen value causes.
        host.TakeIds();
        WithModal([&] { Click(dialog, "参考"); },
                  [](QWidget& table) {
                      ClickCell(FindGrid(table), 4, 4);
                      Click(table, "OK");
                  });
        EXPECT_EQ(FindField(dialog, "n2=").GetValue(), 1.5);
        EXPECT_THAT(host.TakeIds(), ElementsAre(WM_CASE_CHANGED));
        Click(dialog, "根入れ深さまで埋戻しを行う。(待受け擁壁)");
        // The rework had left h2 open; the backfill down to the embedment closes it.
        EXPECT_FALSE(FindField(dialog, "h2=").isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << "Escape does not close it";
        FindButton(dialog, "OK").setFocus();
        Click(dialog, "OK");
    });
    EXPECT_TRUE(host.Case().m_DigShave.m_bMatiuke);
    EXPECT_TRUE(host.Case().m_DigShave.m_bRework);
    EXPECT_EQ(host.Case().m_DigShave.m_dN2, 1.5);

    host.Open("two-plans");
    // Both flags are set before the dialog opens. The stored backfill must have no effect here:
    // its button is closed and h2 stays open, unlike in the first run. The second cut, n3 with its
    // own reference button, is open as well.
    host.Case().m_DigShave.m_bMatiuke = true;
    host.Case().m_DigShave.m_bRework = true;
    host.Run(1, 10, [&](QWidget& dialog) {
        EXPECT_FALSE(FindButton(dialog, "根入れ深さまで埋戻しを行う。(待受け擁壁)").isEnabled());
        EXPECT_EQ(enabled(dialog), (QStringList{"b3=", "h2=", "h3=", "h4=", "n2=", "n3=", "参考1", "参考2"}))
            << "behind a leaning wall the backfill does not apply";
    });
}
