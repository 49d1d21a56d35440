// The impact dialog edits the case as it goes: OK checks the slope and the wedges, Cancel puts everything back.
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

// The dialog is not modal, so Run returns while it is still open and the window has to be looked
// up by its title afterwards.
QWidget& OpenImpact(TestHost& host)
{
    host.Run(1, 13);
    return ShownWindow("衝撃力と崩壊土砂量の設定");
}

} // namespace

TEST(ImpactDlg, OKRefusesASlopeTopBelowOrBeforeItsBottomAndAWedgeRangeThatRunsBackwards)
{
    // The two points are compared only when setBottom is true. The top may stand at the same x as
    // the bottom (10 and 10 pass) but not at the same height (2 and 2 are refused). Equal angles
    // pass, a start without an end is refused, an end without a start passes, and a fixed angle
    // skips the comparison of the angles.
    const struct {
        bool setBottom;
        CDPoint top, bottom;
        bool fixed;
        double from, to;
        const char* refusal; // none: accepted
    } cases[] = {
        {true, {10, 5}, {10, 2}, false, 30, 30, nullptr},
        {true, {9, 5}, {10, 2}, false, 30, 40, "斜面上端 と 斜面下端 の位置に矛盾があります。"},
        {true, {10, 2}, {5, 2}, false, 30, 40, "斜面上端 と 斜面下端 の位置に矛盾があります。"},
        {false, {9, 5}, {10, 2}, false, 30, 40, nullptr},
        {false, {10, 5}, {5, 2}, false, 40, 30, "試行くさびの 開始角度 が 終了角度 を超えています。"},
        {false, {10, 5}, {5, 2}, false, 40, NO_VALUE, "試行くさびの 開始角度 が 終了角度 を超えています。"},
        {false, {10, 5}, {5, 2}, false, NO_VALUE, 30, nullptr},
        {false, {10, 5}, {5, 2}, true, 40, 30, nullptr},
    };
    for (const auto& step : cases) {
        TestHost host;
        host.Open("catch-wall");
        CImpact& impact = host.Case().m_Impact;
        impact.m_bSetBottom = step.setBottom;
        impact.m_ptTop = step.top;
        impact.m_ptBottom = step.bottom;
        impact.m_bFixAngle = step.fixed;
        impact.m_dOmegaFrom = step.from;
        impact.m_dOmegaTo = step.to;
        QWidget& dialog = OpenImpact(host);
        // Takes away what opening the dialog has sent, so that the checks below see only the
        // messages that OK causes.
        host.TakeIds();
        Click(dialog, "OK");
        const std::string name = QString("(%1, %2) (%3, %4) %5 %6")
                                     .arg(step.top.x)
                                     .arg(step.top.y)
                                     .arg(step.bottom.x)
                                     .arg(step.bottom.y)
                                     .arg(step.from)
                                     .arg(step.to)
                                     .toStdString();
        // A refusal has to leave the dialog open and send nothing. An accepted case closes it and
        // sends exactly one message.
        if (step.refusal) {
            EXPECT_THAT(host.user.messages, ElementsAre(step.refusal)) << name;
            EXPECT_TRUE(dialog.isVisible()) << name;
            EXPECT_THAT(host.TakeIds(), ElementsAre()) << name;
        } else {
            EXPECT_THAT(host.user.messages, ElementsAre()) << name;
            EXPECT_FALSE(FindWindow("衝撃力と崩壊土砂量の設定")) << name;
            EXPECT_THAT(host.TakeIds(), ElementsAre(WM_CASE_CHANGED)) << name;
        }
    }
}

TEST(ImpactDlg, EditsTheCaseLiveAndCancelRestoresTheStateOfTheOpening)
{
    TestHost host;
    host.Open("catch-wall");
    // A copy, not a reference: the dialog writes into the case's own object, and this is the state
    // that Cancel has to bring back.
    const CImpact before = host.Case().m_Impact;
    // The steps below rely on method 0, in which V cannot be typed. Choosing direct input then
    // shows as a change to 1.
    ASSERT_EQ(before.m_nVWMethod, 0);
    QWidget& dialog = OpenImpact(host);
    host.Run(1, 13);
    EXPECT_EQ(Visible<CTabCtrl>(dialog).size(), 1u) << "a second command opens nothing";

    EXPECT_FALSE(FindField(dialog, "V =").isEnabled());
    WithModal([&] { Click(dialog, "参考表を見る"); },
              [](QWidget& table) { EXPECT_EQ(Visible<CButton>(table).size(), 1u) << "the table only shows"; });
    Click(dialog, "直接入力");
    EXPECT_TRUE(FindField(dialog, "V =").isEnabled());
    EXPECT_FALSE(FindButton(dialog, "5m の値を使用する").isEnabled());
    Enter(FindField(dialog, "V ="), "120");
    Click(dialog, "斜面下端を設定する");
    // Only x is typed. The height has to come from the ground line at x = 20.
    Enter(FindField(dialog, "斜面下端"), "20");
    const CShape* ground = host.Case().GetGround();
    EXPECT_EQ(host.Case().m_Impact.m_ptBottom, (CDPoint{20, ground->GetY(20)})) << "the point lies on the ground";
    Inspect(dialog, "ImpactDlg-bottom");
    ChooseTab(dialog, 1);
    Enter(FindField(dialog, "hsm ="), "2.5");
    ChooseTab(dialog, 2);
    Click(dialog, "角度を固定する");
    EXPECT_FALSE(FindField(dialog, "ωd =", 1).isEnabled());

    ChooseTab(dialog, 0);
    // Empties the list, so that the indices 0 and 1 below are the two messages of the pick.
    host.TakeIds();
    Click(dialog, "マウス指定");
    EXPECT_FALSE(dialog.isVisible()) << "it steps aside for the pick";
    ASSERT_EQ(host.received.size(), 2u);
    // The first message carries the dialog in lParam, the second the address of the point to fill
    // in wParam. The test plays the part of the view: it writes (30, 16) to that address and then
    // shows the dialog again.
    EXPECT_EQ(host.received[0].id, WM_MOUSE_POINT_START);
    EXPECT_EQ(host.received[1].id, WM_MOUSE_POINT_TARGET);
    *reinterpret_cast<CDPoint*>(host.received[1].wParam) = CDPoint(30, 16);
    host.Run(1, 13);
    EXPECT_FALSE(dialog.isVisible()) << "a second command does not bring it back during the pick";
    // Showing the dialog ends the pick, and its field must then read the x that was written while
    // it was hidden.
    reinterpret_cast<CDialog*>(host.received[0].lParam)->ShowWindow(SW_SHOW);
    EXPECT_EQ(FindField(dialog, "斜面上端").GetText(), "30.000");

    const CImpact& live = host.Case().m_Impact;
    EXPECT_EQ(live.m_ptTop, (CDPoint{30, 16}));
    EXPECT_EQ(std::tuple(live.m_nVWMethod, live.m_dV, live.m_bSetBottom, live.m_dHsm, live.m_bFixAngle),
              std::tuple(1, 120.0, true, 2.5, true));
    // Cancel has to undo the edits of all three tabs and the picked point as well, not only those
    // of the tab in front.
    Click(dialog, "ｷｬﾝｾﾙ");
    EXPECT_EQ(host.Case().m_Impact, before);
    EXPECT_FALSE(FindWindow("衝撃力と崩壊土砂量の設定"));
    // After a cancel the command has to open the dialog again, although it ignored repeated
    // commands while the dialog was in use.
    OpenImpact(host);
}

TEST(ImpactDlg, EscapeAndTheCloseBoxUndoAsCancelDoes)
{
    for (const bool escape : {true, false}) {
        TestHost host;
        host.Open("catch-wall");
        const CImpact before = host.Case().m_Impact;
        QWidget& dialog = OpenImpact(host);
        Enter(FindField(dialog, "β ="), "25");
        // Shows that the edit has reached the case. Without this the comparison below would also
        // hold if nothing had been written and nothing undone.
        EXPECT_EQ(host.Case().m_Impact.m_dBeta, 25);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        EXPECT_EQ(host.Case().m_Impact, before) << escape;
        EXPECT_FALSE(FindWindow("衝撃力と崩壊土砂量の設定")) << escape;
        OpenImpact(host);
    }
}
