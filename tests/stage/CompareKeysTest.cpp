// The comparison table without a mouse.
#include "common/GridCells.h"
#include "rundlg/result/CompareDlg.h"
#include "support/TestHost.h"

// Works the comparison table by keyboard: Space in column 3 must store the plan in CCompare and
// mark its cell, and Space in column 8 must open the comment window.
TEST(CompareDlg, SpaceChoosesTheAdoptedPlanAndOpensTheComment)
{
    TestHost host;
    host.Open("two-plans");
    CCompare& compare = *host.GetCompare();
    CCompareDlg dialog;
    dialog.SetCompare(&compare);
    WithModal([&] { dialog.DoModal(); },
              [&](QWidget& shown) {
                  CSpreadSheet& grid = FindGrid(shown);
                  grid.setFocus();
                  grid.SetActiveCell(3, 2);
                  QTest::keyClick(&grid, Qt::Key_Space);
                  // Row 2 stands for candidate 0 of case 1, both counted from 0.
                  EXPECT_EQ(std::pair(compare.m_nSelCase, compare.m_nSelCalcNo), std::pair(1, 0));
                  EXPECT_EQ(SpreadGetText(grid, 3, 2), "◉");

                  grid.SetActiveCell(8, 1);
                  WithModal([&] { QTest::keyClick(&grid, Qt::Key_Space); },
                            [](QWidget& comment) { EXPECT_EQ(comment.windowTitle(), "比較表編集"); });
              });
}
