/*
 * Drives mouse picks in the main window's view on behalf of a requester dialog. Each test hands
 * variables or a point to PickRange or PickPoint, clicks in the view, and ends the pick by OK,
 * Return, Escape or a switch of case. The values are checked only after that end, because an
 * accepted pick is what writes them. While a pick runs the requester is hidden, and OK brings it
 * back.
 */
#include "Window.h"

namespace {

struct Pick : Window {
    CDialog requester{"requester"};

    Pick()
    {
        OpenExample("catch-wall");
        requester.Create();
        requester.ShowWindow(SW_SHOW);
    }
    ~Pick() override { requester.DestroyWindow(); }

    QWidget& Dialog() { return *FindWindow("マウス入力"); }
    QString Readout(int nth) { return Visible<CReadout>(Dialog()).at(nth)->GetCaption(); }
};

} // namespace

TEST_F(Pick, AnXRangeSnapsToTheShapeAndAThirdClickReplacesTheFirst)
{
    double from = 10, to = 20;
    PickRange(requester, Case().GetGround(), kPickX, from, to);
    EXPECT_EQ(Readout(0) + " " + Readout(1), "10.000 20.000");
    EXPECT_EQ(CMouseDlg::_bDegmode, 1);
    // A range has two ends, so of the clicks at 1, 50 and 3 the last takes the place of the 1. The
    // 50 is held at the end of the ground, which leaves 3 to 45.
    ClickAt(1, 1);
    ClickAt(50, 17.4); // beyond the end of the ground
    ClickAt(3, -2);
    Inspect(Dialog(), "MouseDlg");
    EXPECT_FALSE(requester.isVisible());

    Click(Dialog(), "OK");
    EXPECT_NEAR(from, 3, 0.1);
    EXPECT_LE(to, 45);
    EXPECT_GT(to, 44.9);
    EXPECT_TRUE(requester.isVisible());
    EXPECT_EQ(CMouseDlg::_bDegmode, 0);
}

TEST_F(Pick, OnlyWhatWasClickedInThisPickAndAcceptedIsWritten)
{
    double low = NO_VALUE, high = NO_VALUE;
    PickRange(requester, Case().GetGround(), kPickY, low, high);
    ClickAt(0, 5);
    ClickAt(0, 12);
    QTest::keyClick(&window.View(), Qt::Key_Return);
    EXPECT_THAT(CDPoint(low, high), IsNear(5, 12));

    for (const PickAxis axis : {kPickY, kPickX}) {
        // One bound starts with a value and the other without, so its readout is empty. Neither OK
        // without a click nor Escape after one may touch them.
        double from = -99, to = NO_VALUE;
        PickRange(requester, Case().GetGround(), axis, from, to);
        EXPECT_EQ(Readout(1), "");
        Click(Dialog(), "OK");
        PickRange(requester, Case().GetGround(), axis, from, to);
        ClickAt(3, 3);
        QTest::keyClick(&window.View(), Qt::Key_Escape);
        EXPECT_EQ(std::pair(from, to), std::pair(-99.0, NO_VALUE));
    }

    CDPoint first, second(5, 9);
    PickPoint(requester, Case().GetGround(), first);
    ClickAt(4, 2);
    Click(Dialog(), "OK");
    PickPoint(requester, Case().GetGround(), second);
    Click(Dialog(), "OK");
    // The click at (4, 2) drops onto the ground at y 0. The second point had no click and keeps
    // (5, 9).
    EXPECT_THAT(first, IsNear(4, 0));
    EXPECT_THAT(second, IsNear(5, 9));
}

TEST_F(Pick, NoCommandRunsMeanwhileAndAChangeOfCaseEndsIt)
{
    Choose("ケースの複写");
    // The pick is tied to a point inside the copied case itself, so it must end unwritten when
    // that case is left.
    PickPoint(requester, Case().GetGround(), Case().m_Impact.m_ptTop);
    ClickAt(4, 0);
    Choose("ケースの削除");
    window.SendMessage(WM_COMMAND, StageCommandId(0, 2));
    EXPECT_EQ(window.Design().m_Cases.GetSize(), 2);
    EXPECT_FALSE(FindButton(window, "地層認識").isEnabled());

    window.SwitchCase(0);
    EXPECT_EQ(FindWindow("マウス入力"), nullptr);
    EXPECT_FALSE(requester.isVisible());
    EXPECT_TRUE(FindButton(window, "地層認識").isEnabled());
    EXPECT_EQ(window.Design().m_Cases.GetCase(1)->m_Impact.m_ptTop, Case().m_Impact.m_ptTop);
}
