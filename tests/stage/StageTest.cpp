#include "common/GridCells.h"
#include "support/TestHost.h"

TEST(StageManage, AChangeOfStageKeepsTheCommandAndAnUnknownOneIsNotHandled)
{
    TestHost host;
    const int* stage = host.manager.GetStagenumPtr();
    host.manager.SetComid(1, 4);
    host.manager.SetStage(2);
    EXPECT_EQ(*stage, 2);
    EXPECT_EQ(host.manager.GetComid(), 4);
    EXPECT_EQ(host.manager.DoCommand(), 0);
    EXPECT_EQ(host.manager.OnUseDragScroll(), 0);
}

TEST(StageBase, Round45)
{
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {{2.345, 2, 2.35}, {0.125, 2, 0.13},   {2.5, 0, 3},       {7.0, -1, 7},
                 {0.15, 1, 0.1},   {-2.345, 2, -2.35}, {5.0e9, 3, 5.0e9}, {NO_VALUE, 2, NO_VALUE}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CStageBase::Round45(c.value, c.decimals, false), c.rounded) << c.value;
    EXPECT_EQ(CStageBase::AdjustPointNum45(1.0e30, 4, 0, false).size(), 31);
}

TEST(GridCells, KeepEmptyApartFromZeroAndNeverRoundAFactorUp)
{
    CSpreadSheet grid({NumberColumn("a"), NumberColumn("b")}, 2);
    SpreadSetDouble(grid, 1, 1, NO_VALUE, 2);
    SpreadSetDouble(grid, 2, 1, 12.66, 1);
    EXPECT_EQ(SpreadGetDouble(grid, 1, 1, -1), -1);
    EXPECT_EQ(SpreadGetText(grid, 2, 1), "12.7");
    EXPECT_EQ(SpreadGetInt(grid, 2, 1), 12);
    EXPECT_EQ(FactorCell(1.499, 1).text, "1.4");

    grid.SetActiveCell(2, 2);
    Spread60MoveNextCell(grid, true);
    EXPECT_EQ(QPoint(grid.GetActiveCol(), grid.GetActiveRow()), QPoint(1, 1));
}
