/*
 * Checks the quantities and subtotals of a wall against hand calculation, against the areas of the
 * drawn polygons, and after changes of the price table. The candidates come from prepared designs
 * with their costs already worked out. Price edits take effect through DropStaleResults(), which
 * redoes the costs within the same candidate objects.
 */
#include "core/cost/Cost.h"

#include "core/geometry/Polyline.h"
#include "core/wall/CalcRet.h"
#include "support/Drawings.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Rounds to one decimal, so that the results can be compared with plain literals.
std::vector<double> QuantitiesOf(const auto& rows)
{
    std::vector<double> quantities;
    for (const PRICE_ROW& row : rows)
        quantities.push_back(std::round(row.m_dSuryo * 10) / 10);
    return quantities;
}

} // namespace

// A gravity wall 3 m high on level ground, 0.6 m deep, with the pocket floor 0.9 m above the ground.
TEST(Cost, OfAWallWorkedOutByHand)
{
    const auto design = ExampleDesign("catch-wall");
    const CCalcRet& wall = *design->m_Cases.GetCase(0)->GetCalcRet(0);
    EXPECT_THAT(QuantitiesOf(wall.m_PriceDoko), ElementsAre(18.6, 0, 0, 0, 0, 29.4, 0));
    EXPECT_THAT(QuantitiesOf(wall.m_PriceNorimen), ElementsAre(0, 0, 0, 0));
    // The section has a base of 2.1, a top of 0.6 and a height of 3, and quantities are for a
    // length of 10 m. The volume is 4.05 × 10 = 40.5, the two faces give (3.354 + 3) × 10 = 63.5,
    // and the base gives 21.
    EXPECT_THAT(QuantitiesOf(wall.m_PriceYoheki), ElementsAre(40.5, 63.5, 0, 21));
    EXPECT_EQ(wall.m_PriceFence[0].m_strKikaku, "柵高2.00m");
    // Subtotals are cut to thousands here; in yen the first one is 95820, as the last test shows.
    EXPECT_THAT(wall.GetSubtotals(), ElementsAre(95000, 0, 1673000, 490000));
}

TEST(Cost, ACutThroughTwoStrataIsDividedBetweenThem)
{
    const auto design = CribOnLeftSlope();
    const CCase& source = *design->m_Cases.GetCase(0);
    const CCalcRet& wall = *source.GetExam();

    // The polygons of the drawing give the same areas by another way.
    const CShapeArray planned = source.CreatePlanShape(1, &wall);
    // What the plan takes from stratum i, as the difference of its areas before and after, times
    // the length of 10 m.
    const auto dug = [&](int i) {
        return 10 *
               (PolygonArea(source.GetTisoPolyArray()->GetAt(i)->m_Points) - PolygonArea(planned.GetAt(i)->m_Points));
    };
    // Makes sure that the cut really reaches the second stratum; otherwise the division would not
    // be tested.
    ASSERT_GT(dug(1), 10);
    // The margins fit quantities kept to one decimal: 0.05 for each, so 0.06 for a single one and
    // 0.11 for a sum of two.
    EXPECT_NEAR(wall.m_PriceDoko[0].m_dSuryo, dug(0), 0.06);
    EXPECT_NEAR(wall.m_PriceDoko[3].m_dSuryo, dug(1), 0.06);
    EXPECT_NEAR(wall.m_PriceDoko[5].m_dSuryo + wall.m_PriceDoko[6].m_dSuryo, wall.m_dDigVol, 0.11);

    const std::vector<double> slope = QuantitiesOf(wall.m_PriceNorimen);
    EXPECT_EQ(slope[0], 10.4); // h3 = 1 m at 1:0.3
    EXPECT_TRUE(slope[1] > 0 && slope[2] > 0);
    EXPECT_NEAR(slope[0] + slope[1] + slope[2], slope[3], 0.16);
    EXPECT_EQ(wall.m_PriceNorimen[2].m_strSyubetu, "コンクリート吹付工");
    EXPECT_NEAR(wall.m_PriceYoheki[0].m_dSuryo, wall.m_dConcVol, 0.06);
    // A block of 2.8 × 1.566 and a triangle of 1.5 × 0.45 / 2 make 4.722, or 47.2 over 10 m.
    EXPECT_NEAR(wall.m_PriceYoheki[2].m_dSuryo, 10 * (2.8 * 1.566 + 1.5 * 0.45 / 2), 0.06);
}

TEST(Cost, FollowsAChangeOfPricesAndIsNeverUnderstated)
{
    const auto design = ExampleDesign("catch-wall");
    const CCalcRet& wall = *design->m_Cases.GetCase(0)->GetCalcRet(0);
    // A reference into the design's own table, so the edits below change the prices that the
    // design uses.
    std::vector<CSyubetuArray>& wallKinds = design->m_Price.m_Kousyu[2].m_Syubetu;

    wallKinds[0].m_Standards[0].m_dTanka = 28001;
    wallKinds[2].m_Standards[0].m_dTanka = NO_VALUE; // of a crib, which this wall does not need
    design->m_Price.m_nSubtotalMode = CPrice::kYen;
    // False, because prices are no input of the results. The costs are redone all the same, and
    // `wall` still refers to a living candidate.
    ASSERT_FALSE(design->DropStaleResults());
    EXPECT_THAT(wall.GetSubtotals(), ElementsAre(95820, 0, 1673540, 490000));
    EXPECT_FALSE(design->m_Cases.GetCase(0)->m_bMarume1000);

    // Removes a kind that this wall needs. The sum must then have no value, since leaving the item
    // out would show too low a total.
    wallKinds.pop_back();
    ASSERT_FALSE(design->DropStaleResults());
    EXPECT_FALSE(HasValue(wall.m_dSumYoheki) || HasValue(wall.CalcPriceSum()) || HasValue(wall.CalcPriceSum1000()));
}
