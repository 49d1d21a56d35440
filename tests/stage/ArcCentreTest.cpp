// The arc-centre range dialog of the slope stage: its pages, what it stores, and the marks it draws in the view.
#include "common/GridCells.h"
#include "rundlg/slope/EnkoKeijouDlg.h"
#include "support/TestHost.h"

namespace {

// The view of the host with a device, so that the dialog's bands and crosses can be counted.
struct MarkedView {
    // Declared before dc, which holds a pointer to it: members are built in this order and
    // destroyed in reverse.
    XorMarks marks;
    CDC dc{nullptr, CDC::kScreenDpi, &marks};

    // Gives the host's view the case's own view settings and a device of 800 by 600 with its
    // centre in the middle. The view keeps a pointer to dc, so this object has to stay alive as
    // long as the view may draw.
    explicit MarkedView(TestHost& host)
    {
        ViewInf& view = host.view;
        view = host.Case().m_Vif;
        view.m_DeviceSize = {800, 600};
        view.m_DeviceCenter = {400, 300};
        view.CalcScale();
        view.m_pDC = &dc;
    }
};

CEnkoKeijouDlg& OpenArcCentre(TestHost& host)
{
    host.Run(3, 10);
    auto* dialog = dynamic_cast<CEnkoKeijouDlg*>(FindWindow("中心範囲の設定"));
    // The cast also yields null when no window has the caption. The function returns a reference,
    // so it cannot use gtest's ASSERT macros, which need a void function, and throws instead.
    if (!dialog)
        throw std::runtime_error("the arc-centre range did not open");
    return *dialog;
}

// Sends the click through the stage manager, as the view does, and leaves it to the manager to
// pass it to an open dialog.
void Click(TestHost& host, CDPoint point)
{
    host.manager.OnLButtonDown(&host.view, &point);
}

void Move(TestHost& host, CDPoint point)
{
    host.manager.OnMouseMove(&host.view, &point);
}

// Hidden windows are left out, so a dialog that is closed but not yet deleted does not count.
int CountWindows(const QString& caption)
{
    return int(std::ranges::count_if(QApplication::topLevelWidgets(), [&](QWidget* window) {
        return window->isVisible() && window->windowTitle() == caption;
    }));
}

// Qt carries out deleteLater only when control returns to an event loop, which these tests do not
// run themselves. Delivering the deferred deletions by hand destroys closed dialogs at a known
// point.
void DeleteClosed()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(ArcCentre, OneDialogKeepsOnlyItsTabUntilOK)
{
    TestHost host;
    host.Open("catch-wall");
    CStg1RepEngine& engine = *host.Case().GetStg1EnginePtr();
    // The stored set decides which tab the dialog opens on, here number 3.
    engine.SetIDRepSet(3);
    host.Case().SetRepeatCase(false);
    CEnkoKeijouDlg& dialog = OpenArcCentre(host);
    EXPECT_TRUE(host.Case().IsRepeatCase());
    EXPECT_EQ(Visible<CTabCtrl>(dialog).at(0)->GetCurSel(), 3);
    EXPECT_TRUE(dialog.Page(3).isVisible());
    EXPECT_FALSE(dialog.Page(0).isVisible());
    EXPECT_EQ(dialog.GetMouseMode(), 1);

    // A second command brings the same dialog forward.
    EXPECT_EQ(&OpenArcCentre(host), &dialog);
    EXPECT_EQ(CountWindows("中心範囲の設定"), 1);

    // Choosing a tab writes its number to the engine at once, before OK, so cancelling has to put
    // the 3 back.
    ChooseTab(dialog, 1);
    EXPECT_EQ(engine.GetIDRepSet(), 1);
    Enter(FindField(dialog, "X ="), "30");
    Click(dialog, "ｷｬﾝｾﾙ");
    EXPECT_EQ(engine.GetIDRepSet(), 3);
    // The typed 30 has not reached the engine, unlike the tab number, which was changed and
    // restored.
    EXPECT_EQ(engine.GetRightLimit(), NO_VALUE);
    EXPECT_FALSE(host.Case().IsRepeatCase()) << "the view showed the search only while the dialog was open";
    DeleteClosed();

    CEnkoKeijouDlg& again = OpenArcCentre(host);
    ChooseTab(again, 1);
    // The limits are typed in the wrong order, 30 and then 10, and must be stored as left 10 and
    // right 30.
    Enter(FindField(again, "X =", 0), "30");
    Enter(FindField(again, "X =", 1), "10");
    // Takes away the messages sent up to here, so that the later list holds those of OK alone.
    host.TakeIds();
    Click(again, "OK");
    EXPECT_EQ(engine.GetIDRepSet(), 1);
    EXPECT_EQ(std::pair(engine.GetLeftLimit(), engine.GetRightLimit()), std::pair(10.0, 30.0));
    // OK leaves the search shown in the view, where cancelling went back to the state before
    // opening.
    EXPECT_TRUE(host.Case().IsRepeatCase());
    EXPECT_THAT(host.TakeIds(), testing::ElementsAre(ID_HOST_REFRESH, WM_CASE_CHANGED));
    EXPECT_EQ(FindWindow("中心範囲の設定"), nullptr);
    DeleteClosed();
}

TEST(ArcCentre, ClearingTheStageClosesTheDialogAndTheViewStopsFeedingIt)
{
    TestHost host;
    host.Open("catch-wall");
    CEnkoKeijouDlg& dialog = OpenArcCentre(host);
    // A QPointer turns null when its object is destroyed, so it can be asked after the dialog is
    // gone.
    const QPointer<CEnkoKeijouDlg> watch(&dialog);
    host.manager.ClearDlg();
    DeleteClosed();
    EXPECT_TRUE(watch.isNull());
    MarkedView view(host);
    // With the dialog cleared the click must have no receiver; a mark here would mean that one was
    // still being fed.
    Click(host, {1, 1});
    EXPECT_TRUE(view.marks.IsEmpty());
    EXPECT_NE(&OpenArcCentre(host), nullptr);
}

TEST(ArcCentre, ClicksFillTheGridsAndBandsFollowTheMouse)
{
    TestHost host;
    host.Open("catch-wall");
    // Opens the dialog on page 0, whose first grid takes the clicks from the start, as the sign in
    // its corner cell shows.
    host.Case().GetStg1EnginePtr()->SetIDRepSet(0);
    MarkedView view(host);
    CEnkoKeijouDlg& dialog = OpenArcCentre(host);
    CSpreadSheet& centres = dialog.Page(0).FirstGrid();
    EXPECT_EQ(SpreadGetText(centres, 0, 0), "ﾏｳｽ可");

    // Two corners: the rectangle follows the cursor after the first and stays after the second.
    Click(host, {10, 20});
    Move(host, {20, 10});
    Move(host, {30, 5});
    // Bands are drawn by XOR, so drawing one again at its old place removes it. One mark after two
    // moves means that the earlier band was removed before the new one was drawn.
    EXPECT_EQ(view.marks.Count(), 1);
    Click(host, {30, 5});
    EXPECT_EQ(view.marks.Count(), 1);
    // Cells are addressed by column and row. A corner fills one column, x above y, and the corners
    // stay as clicked: y runs from 20 to 5 without being sorted.
    EXPECT_EQ(QStringList({SpreadGetText(centres, 1, 1), SpreadGetText(centres, 1, 2), SpreadGetText(centres, 2, 1),
                           SpreadGetText(centres, 2, 2)}),
              QStringList({"10.000", "20.000", "30.000", "5.000"}));
    // A third click starts a new rectangle: the finished one disappears and the first corner is
    // overwritten.
    Click(host, {12, 18});
    EXPECT_TRUE(view.marks.IsEmpty());
    EXPECT_EQ(SpreadGetText(centres, 1, 1), "12.000");

    // The no-pass line: A, B, then C into the first row again; its grid takes the clicks from the page's.
    CSpreadSheet& line = FindGrid(dialog, 2);
    ClickCell(line, 1, 1);
    // Clicking a cell of another grid moves the mouse input there, which changes the mode and
    // moves the sign in the corner cell along with it.
    EXPECT_EQ(dialog.GetMouseMode(), 3);
    EXPECT_EQ(SpreadGetText(line, 0, 0), "ﾏｳｽ可");
    EXPECT_EQ(SpreadGetText(centres, 0, 0), "");
    for (const CDPoint point : {CDPoint(1, 2), CDPoint(3, 4), CDPoint(5, 6)})
        Click(host, point);
    // In this grid a point fills a row. With two rows, (1, 2) goes to row 1, (3, 4) to row 2, and
    // (5, 6) replaces row 1, so row 2 still holds 3.
    EXPECT_EQ(QStringList({SpreadGetText(line, 1, 1), SpreadGetText(line, 2, 1), SpreadGetText(line, 1, 2)}),
              QStringList({"5.000", "6.000", "3.000"}));

    // Without mouse input the view changes nothing.
    Click(dialog, "ﾏｳｽ入力");
    view.marks.Clear();
    Click(host, {7, 8});
    Move(host, {9, 9});
    // After the wrap row 2 is next in turn, so this is the cell that a click getting through would
    // have changed.
    EXPECT_EQ(SpreadGetText(line, 1, 2), "3.000");
    EXPECT_TRUE(view.marks.IsEmpty());
    Click(dialog, "ｷｬﾝｾﾙ");
    DeleteClosed();
}

TEST(ArcCentre, PassingPointsMoveTheirCrosses)
{
    TestHost host;
    host.Open("catch-wall");
    MarkedView view(host);
    CEnkoKeijouDlg& dialog = OpenArcCentre(host);

    ChooseTab(dialog, 2);
    CSpreadSheet& point = dialog.Page(2).SecondGrid();
    ClickCell(point, 1, 1);
    EXPECT_EQ(dialog.GetMouseMode(), 2);
    view.marks.Clear();
    // The grid holds a single point, so the second click replaces (4, 5) by (6, 7) and must take
    // the first cross away.
    Click(host, {4, 5});
    Click(host, {6, 7});
    EXPECT_EQ(view.marks.Count(), 2); // the two strokes of one cross
    EXPECT_EQ(std::pair(SpreadGetText(point, 1, 1), SpreadGetText(point, 1, 2)),
              std::pair(QString("6.000"), QString("7.000")));

    ChooseTab(dialog, 3);
    view.marks.Clear();
    CSpreadSheet& points = dialog.Page(3).FirstGrid();
    Click(host, {1, 2});
    Click(host, {8, 3});
    // This page collects points, one to a column, so both clicks stay: two crosses of two strokes
    // make four marks.
    EXPECT_EQ(view.marks.Count(), 4);
    EXPECT_EQ(std::pair(SpreadGetText(points, 1, 1), SpreadGetText(points, 2, 1)),
              std::pair(QString("1.000"), QString("8.000")));

    // The passing range takes the view's clicks once its grid is clicked.
    ChooseTab(dialog, 4);
    CSpreadSheet& range = dialog.Page(4).SecondGrid();
    ClickCell(range, 1, 1);
    EXPECT_EQ(SpreadGetText(dialog.Page(4).FirstGrid(), 0, 0), "");
    EXPECT_EQ(SpreadGetText(range, 0, 0), "ﾏｳｽ可");
    Click(host, {2, 9});
    // The click at (2, 9) puts its y in row 2 of the first column, and the page's first grid has
    // given up the sign.
    EXPECT_EQ(SpreadGetText(range, 1, 2), "9.000");
    Click(dialog, "ｷｬﾝｾﾙ");
    DeleteClosed();
}

TEST(ArcCentre, OKStoresEveryPageInOrder)
{
    TestHost host;
    host.Open("catch-wall");
    CCase& site = host.Case();
    CStg1RepEngine& engine = *site.GetStg1EnginePtr();
    CEnkoKeijouDlg& dialog = OpenArcCentre(host);
    for (int page = 0; page < CEnkoKeijouDlg::kPages; ++page) {
        ChooseTab(dialog, page);
        Inspect(dialog, QString("EnkoKeijouDlg%1").arg(page));
    }
    CSpreadSheet& radii = dialog.Page(0).SecondGrid();
    // Values are set directly in the cells, larger one first; the 12 and 8 must reach the engine
    // as 8 to 12, and the 14 and 4 below as 4 to 14.
    SpreadSetText(radii, 1, 1, "12");
    SpreadSetText(radii, 2, 1, "8");
    SpreadSetText(dialog.Page(0).FirstGrid(), 1, 1, "14");
    SpreadSetText(dialog.Page(0).FirstGrid(), 2, 1, "4");
    CSpreadSheet& depths = dialog.Page(1).SecondGrid();
    SpreadSetText(depths, 1, 1, "3");
    // The blank end is stored as NO_VALUE. The ordering that turns 12 and 8 round must leave this
    // pair alone, or the start would move.
    SpreadSetText(depths, 2, 1, "");
    // The checks below use the second stratum, so the test stops here if there is none.
    ASSERT_GE(site.GetTisoPropCount(), 2);
    CSpreadSheet& strata = FindGrid(dialog, 3);
    // Grid rows count from 1 and strata from 0, so row 2 shows stratum 1, and the 1 set in that
    // row must turn on m_bFutuuka there and nowhere else.
    EXPECT_EQ(SpreadGetText(strata, 2, 2), site.GetTisoProp(1)->m_strName);
    SpreadSetText(strata, 1, 2, "1");
    Click(dialog, "OK");
    DeleteClosed();

    const CArcSetRadius& arcs = engine.ArcSet<CArcSetRadius>();
    EXPECT_EQ(std::pair(arcs.m_dRStart, arcs.m_dREnd), std::pair(8.0, 12.0));
    EXPECT_EQ(std::pair(arcs.m_dXStart, arcs.m_dXEnd), std::pair(4.0, 14.0));
    // A start alone is one depth, and stays one.
    const CArcSetDepth& depth = engine.ArcSet<CArcSetDepth>();
    EXPECT_EQ(std::pair(depth.m_dRStart, depth.m_dREnd), std::pair(3.0, NO_VALUE));
    EXPECT_FALSE(site.GetTisoProp(0)->m_bFutuuka);
    EXPECT_TRUE(site.GetTisoProp(1)->m_bFutuuka);
}
