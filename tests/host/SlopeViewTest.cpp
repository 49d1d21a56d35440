// The slope stage in the real view: the arc-centre range picked with the mouse, and the search's results drawn.
#include "Window.h"
#include "common/GridCells.h"
#include "rundlg/slope/EnkoKeijouDlg.h"

namespace {

struct SlopeView : Window {
    SlopeView() { OpenExample("catch-wall"); }

    QImage Picture()
    {
        QApplication::processEvents();
        return window.View().grab().toImage();
    }

    // Sends a move with no button held, as the band must follow the mouse between two clicks and
    // not during a drag.
    void MoveTo(double x, double y)
    {
        const QPoint at = At(x, y);
        QMouseEvent move(QEvent::MouseMove, at, window.View().mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&window.View(), &move);
    }
};

} // namespace

TEST_F(SlopeView, TheCentreRangeIsPickedInTheViewWithABandThatFollowsTheMouse)
{
    Choose("中心範囲の設定");
    auto* dialog = dynamic_cast<CEnkoKeijouDlg*>(FindWindow("中心範囲の設定"));
    ASSERT_NE(dialog, nullptr);
    ChooseTab(*dialog, 0);
    // The three pictures are compared in turn: the first corner and a move must draw something,
    // and a further move must draw it elsewhere.
    const QImage before = Picture();
    ClickAt(5, 18);
    MoveTo(12, 24);
    const QImage banded = Picture();
    EXPECT_NE(banded, before);
    MoveTo(11, 23);
    EXPECT_NE(Picture(), banded);
    ClickAt(12, 24);
    Click(*dialog, "OK");
    // Deferred deletes are not delivered by processEvents outside a running event loop, so they
    // are sent here. The dialog pointer must not be used after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The first corner clicked becomes the start of the range and the second its end.
    const CArcSetRadius& arcs = Case().GetStg1EnginePtr()->ArcSet<CArcSetRadius>();
    EXPECT_THAT(CDPoint(arcs.m_dXStart, arcs.m_dYStart), IsNear(5, 18));
    EXPECT_THAT(CDPoint(arcs.m_dXEnd, arcs.m_dYEnd), IsNear(12, 24));
}

TEST_F(SlopeView, TheSelectedTrialOfTheSearchIsDrawnOverItsContour)
{
    WithModal([&] { Choose("繰り返し円弧計算"); },
              [&](QWidget& dialog) {
                  Click(dialog, "計算開始");
                  CSpreadSheet& list = FindGrid(dialog, 1);
                  // The view is grabbed while the dialog is still open. Rows 1 and 40 must give
                  // different pictures, so the search has to list at least 40 trials.
                  ClickCell(list, 4, 1);
                  const QImage first = Picture();
                  EXPECT_TRUE(first.save(PicturePath("SlopeSearchView.png")));
                  ClickCell(list, 4, 40);
                  EXPECT_NE(Picture(), first);
              });
    // The trial surface is lent to the view for the dialog only, and none may stay in the case
    // afterwards.
    EXPECT_EQ(Case().GetRepSlideFace(), nullptr);
}
