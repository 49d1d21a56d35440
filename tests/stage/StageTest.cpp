/*
 * Checks how the stage manager keeps its stage and command and tells the case of a change, how
 * CStageBase rounds and formats numbers, and how grid cells treat empty and fractional values. The
 * manager tests each open a host of their own; the one on real changes watches the case's
 * m_nSelCalcRet, which such a change resets to -1. The other tests use static calls or a small
 * grid and share no state.
 */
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

TEST(StageManage, TellsTheCaseOfARealChangeOfStageOnly)
{
    TestHost host;
    CCase& shown = host.Case();
    shown.m_nSelCalcRet = 2;
    host.manager.SetComid(0, 3);
    EXPECT_EQ(shown.m_nSelCalcRet, 2);
    host.manager.SetComid(1, 5);
    EXPECT_EQ(shown.m_nSelCalcRet, -1);
    shown.m_nSelCalcRet = 2;
    // Stage 1 is already set, so neither call is a change: the selection stays 2 although the
    // command becomes 9.
    host.manager.SetComid(1, 9);
    host.manager.SetStage(1);
    EXPECT_EQ(shown.m_nSelCalcRet, 2);

    host.manager.SetCasePtr(nullptr);
    host.manager.SetStage(3);
    EXPECT_EQ(shown.m_nSelCalcRet, 2);
    EXPECT_EQ(host.manager.GetComid(), 9);
}

TEST(StageBase, Round45)
{
    // Halves go away from zero, as 0.125 to 0.13. In binary 0.15 is slightly less than its
    // decimal, so it gives 0.1. Negative decimals and NO_VALUE leave the value as it is.
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {{2.345, 2, 2.35}, {0.125, 2, 0.13},   {2.5, 0, 3},       {7.0, -1, 7},
                 {0.15, 1, 0.1},   {-2.345, 2, -2.35}, {5.0e9, 3, 5.0e9}, {NO_VALUE, 2, NO_VALUE}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CStageBase::Round45(c.value, c.decimals, false), c.rounded) << c.value;
    EXPECT_EQ(CStageBase::Round45(NO_VALUE_POS, 2, false), NO_VALUE_POS);
    EXPECT_DOUBLE_EQ(CStageBase::Round45(1.23456, 62, true), 1.235);
    EXPECT_EQ(CStageBase::AdjustPointNum45(1.0e30, 4, 0, false).size(), 31);
}

TEST(StageBase, FormatsWithOneDecimalMoreThanItRoundsToAndLeavesTheBlankEmpty)
{
    // A unit code rounds to its decimals and shows one more.
    EXPECT_EQ(CStageBase::AdjustPointNum45(1.23456, 8, 62, true), "1.2350");
    EXPECT_EQ(CStageBase::AdjustPointNumFloor(1.23456, 8, 62, true), "1.2345");
    EXPECT_EQ(CStageBase::AdjustPointNum45(12.0, 4, 0, false), "12");
    EXPECT_EQ(CStageBase::AdjustPointNum45(0.15, 4, 1, false), "0.1");
    for (const double blank : {NO_VALUE, NO_VALUE_POS, 5.0}) {
        EXPECT_EQ(CStageBase::AdjustPointNumBlank45(blank, 6, 62, blank, true), "") << blank;
        EXPECT_EQ(CStageBase::AdjustPointNumBlankFloor(blank, 6, 62, blank, true), "") << blank;
    }
    EXPECT_EQ(CStageBase::AdjustPointNumBlank45(5.0, 6, 2, NO_VALUE, false), "5.00");
}

TEST(GridCells, KeepEmptyApartFromZeroAndNeverRoundAFactorUp)
{
    CSpreadSheet grid({NumberColumn("a"), NumberColumn("b")}, 2);
    SpreadSetDouble(grid, 1, 1, NO_VALUE, 2);
    SpreadSetDouble(grid, 2, 1, 12.66, 1);
    // The -1 is the fallback handed in by the caller, which an empty cell returns in place of
    // zero.
    EXPECT_EQ(SpreadGetDouble(grid, 1, 1, -1), -1);
    EXPECT_EQ(SpreadGetText(grid, 2, 1), "12.7");
    // Reading as an integer cuts the fraction off, while the text of the same cell is rounded.
    EXPECT_EQ(SpreadGetInt(grid, 2, 1), 12);
    EXPECT_EQ(FactorCell(1.499, 1).text, "1.4");

    // From the last cell of the 2 by 2 grid the next one wraps to the first.
    grid.SetActiveCell(2, 2);
    Spread60MoveNextCell(grid, true);
    EXPECT_EQ(QPoint(grid.GetActiveCol(), grid.GetActiveRow()), QPoint(1, 1));
}
