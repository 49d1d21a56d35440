/*
 * Checks the two dialogs that take a range or a point from clicks in the view. The test hands over
 * the addresses to fill, shows the dialog, passes clicks to it directly and presses a button. The
 * targets are written on OK, and the requester is then named in the closing message.
 */
#include "rundlg/MouseDlg.h"
#include "rundlg/MousePtDlg.h"
#include "support/TestHost.h"

namespace {

struct MouseInput : ::testing::Test {
    TestHost host;
    CDialog requester{"requester"};

    MouseInput() { host.Open("catch-wall"); }

    // The messages with which the pick ended: the case first, then the end with the requester.
    void ExpectEnd(int result)
    {
        // Stops here on a wrong count, since the lines below index the list.
        ASSERT_EQ(host.received.size(), 2u);
        EXPECT_EQ(host.received[0].id, WM_CASE_CHANGED);
        EXPECT_EQ(host.received[0].wParam, 1u);
        EXPECT_EQ(host.received[1].id, WM_MOUSE_INPUT_END);
        EXPECT_EQ(host.received[1].wParam, WPARAM(&requester));
        EXPECT_EQ(host.received[1].lParam, LPARAM(result));
        host.received.clear();
    }
};

} // namespace

TEST_F(MouseInput, ARangeEndsWithTheCaseAndThenTheRequesterAndCancelWritesNothing)
{
    CMouseDlg dialog;
    dialog.Create();
    dialog.SetShape(host.Case().GetGround());
    dialog.SetDlgFlg(&requester);
    // The same dialog serves both rounds. Cancel, with result -1, has to leave 1 and 2 in place;
    // OK, with result 0, stores the y values of the clicks, 7.25 and 9.5, because kPickY is set.
    for (const int result : {-1, 0}) {
        double low = 1.0, high = 2.0;
        dialog.SetXY(kPickY);
        dialog.SetBaseXPoint(&low, &high);
        dialog.ShowWindow(SW_SHOW);
        EXPECT_EQ(CMouseDlg::_bDegmode, 1);
        for (const CDPoint click : {CDPoint(3, 7.25), CDPoint(4, 9.5)})
            dialog.DispXPoint(&click);
        host.received.clear();
        Click(dialog, result == 0 ? "OK" : "ｷｬﾝｾﾙ");
        ExpectEnd(result);
        EXPECT_EQ(CMouseDlg::_bDegmode, 0);
        EXPECT_EQ(std::pair(low, high), result == 0 ? std::pair(7.25, 9.5) : std::pair(1.0, 2.0));
    }
    dialog.DestroyWindow();
}

TEST_F(MouseInput, APointIsWrittenWholeOnlyWhenOneWasPicked)
{
    CMousePtDlg dialog;
    dialog.Create();
    dialog.SetShape(host.Case().GetGround());
    dialog.SetDlgFlg(&requester);
    // Nothing is clicked in this first round, so OK must leave the point as it is, including its
    // flag 3.
    CDPoint target(5, 9, 3);
    dialog.SetBasePoint(&target);
    dialog.ShowWindow(SW_SHOW);
    host.received.clear();
    Click(dialog, "OK");
    ExpectEnd(0);
    EXPECT_EQ(std::tuple(target.x, target.y, target.GetFlag()), std::tuple(5.0, 9.0, 3));

    CDPoint unset;
    dialog.SetBasePoint(&unset);
    dialog.ShowWindow(SW_SHOW);
    const CDPoint click(4, 2);
    dialog.DispPoint(&click);
    host.received.clear();
    Click(dialog, "OK");
    ExpectEnd(0);
    EXPECT_TRUE(unset.IsSet());
    EXPECT_EQ(unset.GetFlag(), 0);
    // The click itself does not lie in the result: the stored point is the one that the ground
    // line gives as nearest to (4, 2).
    EXPECT_EQ(unset, host.Case().GetGround()->GetOnlineNear(click));
    dialog.DestroyWindow();
}
