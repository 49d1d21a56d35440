// Slope stability on the ground that the examined wall leaves.
#include "Slopes.h"
#include "core/drawing/ViewInf.h"
#include "core/geometry/Polyline.h"
#include "core/numbers/Verdict.h"
#include "core/wall/CalcRet.h"
#include "support/Designs.h"
#include "support/Paths.h"

#include <QImage>
#include <QPainter>

TEST(PlannedGround, GivesTheFactorsThatWereComputedApart)
{
    // One factor for each situation, in the order of their numbers. kNoFactor marks a situation
    // that must have no result at all, which is checked before the pointer is used.
    const std::pair<const char*, std::array<double, kSituations>> rows[] = {
        {"catch-wall", {1.3556, 1.2899, kNoFactor, 1.0552, 1.3891}},
        {"two-plans", {1.8999, 1.7331, 1.9317, 1.494, kNoFactor}},
    };
    for (const auto& [example, factors] : rows) {
        const auto design = ExampleDesign(example);
        const CCase& slope = *design->m_Cases.GetCase(0);
        for (int situation = 0; situation < kSituations; ++situation) {
            SCOPED_TRACE(example + std::to_string(situation));
            const CRepMeshPoint* result = slope.GetSlopeResult(situation);
            ASSERT_EQ(result != nullptr, factors[situation] != kNoFactor);
            if (!result)
                continue;
            EXPECT_NEAR(result->m_dFs[situation], factors[situation], 0.003);
            // The slices made again on demand must give the stored factor almost to the last
            // digit. The looser tolerance above is for the figures computed apart.
            EXPECT_NEAR(slope.SliceSituation(situation).GetFs(), result->m_dFs[situation], 1e-10);
        }
    }
}

TEST(PlannedGround, AMirroredDesignGivesTheSameTrials)
{
    const auto design = ExampleDesign("catch-wall");
    // Each x changes its sign, so the lines are listed from the other end to keep x rising. The
    // ranges change ends too: a search from 4 to 14 becomes one from -14 to -4.
    const auto mirrored = ExampleDesign(
        "catch-wall", {{"cases.0.area", R"({"left": -45, "right": 5, "bottom": -10, "top": 25})"},
                       {"cases.0.ground", "[[-45, 17], [-32, 16], [-27, 14], [-16, 4.5], [-10, 0], [5, 0]]"},
                       {"cases.0.stratum_lines", "[[[-45, 14], [-29, 11], [-18, 2.5], [-11, -2], [5, -2]]]"},
                       {"cases.0.water", "[[-45, 11], [-28, 8], [-14, 0.5], [-9, -1], [5, -1.5]]"},
                       {"cases.0.impact.top", "[-27, 14]"},
                       {"cases.0.trial.x", "-7"},
                       {"cases.0.examine", "3"},
                       {"cases.0.slope.search.x", "[-14, -4, 2]"}});
    const CRepMesh& left = *mirrored->m_Cases.GetCase(0)->m_Stg1Engine.GetResultMesh();
    const CRepMesh& right = *design->m_Cases.GetCase(0)->m_Stg1Engine.GetResultMesh();
    const int inColumn = right.GetTrialCount() / right.Columns();
    for (const CRepMeshPoint& trial : right.Trials()) {
        // Trials are numbered column by column, and a mirrored mesh has its columns in reverse.
        // With six columns, a trial in column 0 at x = 4 has its twin in column 5 at x = -4, at
        // the same place within the column.
        const int twin = (right.Columns() - 1 - trial.m_nId / inColumn) * inColumn + trial.m_nId % inColumn;
        EXPECT_THAT(left.Trials()[twin].m_dFs, testing::Pointwise(testing::DoubleNear(1e-8), trial.m_dFs));
    }
}

TEST(PlannedGround, AMassCarriesTheWholeWallOrNoneOfIt)
{
    const char* walls[] = {
        R"({"number": 4, "B1": 1.2, "B3": 0.5, "B4": 0.2, "H1": 5, "H2": 0.8, "H3": 1.2, "N1": 0.55, "N2": 0.2})",
        R"({"number": 6, "W1": 0.5, "B3": 0.3, "H1": 5, "H2": 0.6, "N1": 0.4})",
        R"({"number": 10, "W1": 1.2, "B3": 0.3, "B5": 0.2, "H1": 5, "H2": 0.8, "H4": 0.3, "N1": 0.3, "N2": 0.2})",
    };
    for (const char* wall : walls) {
        SCOPED_TRACE(wall);
        const auto design = ExampleDesign("two-plans", {{"cases.0.wall", wall}, {"cases.0.stress", "null"}});
        const CCase& slope = *design->m_Cases.GetCase(0);
        const WallGeometry& geometry = slope.GetExam()->m_Geometry;
        // Adds up the layers that are marked as wall in all slices. The factor is checked first,
        // because slices with a fault would make the weight meaningless.
        const auto weightOfWall = [](const CSliceList& slices) {
            EXPECT_GT(slices.GetFs(), 0);
            double weight = 0;
            for (const CSlice& slice : slices) {
                for (int j = 0; j < slice.GetTisoCount(); ++j)
                    weight += slice.SearchDevyStratum(j)->GetSouKubun() == SOU_WALL ? slice.GetWeight(nullptr, j) : 0;
            }
            return weight;
        };
        // The expected weight comes straight from the drawn parts, 18 per unit of area for a crib
        // body and 23 for the others, and so does not depend on the slicing.
        double weight = 0;
        for (const WallPart& part : geometry.parts)
            weight += PolygonArea(part.polygon) * (part.material == WallPart::kCribBody ? 18 : 23);
        EXPECT_NEAR(weightOfWall(slope.SliceSituation(kCompleted)), weight, 1e-4);
        EXPECT_NEAR(weightOfWall(slope.SliceSituation(kDeposited)), weight, 1e-4);

        // This one comes out of the pocket floor under the leaning back.
        const CDPoint floor = geometry.pocketBack + CDPoint(0.05, 0);
        // The wall leans over the start of this surface, so a vertical slice there would cut a
        // piece off it. That piece must be left out entirely, not counted in part.
        EXPECT_EQ(weightOfWall(CSliceList(slope, kCompleted, CSpSuberi({floor, {18, 2}, {31, 15.6}}))), 0);
    }
}

TEST(PlannedGround, ASurfaceThroughTheWallHasAFactorOnlyWhileTheTrenchIsOpen)
{
    const auto design = ExampleDesign("two-plans");
    CCase& slope = *design->m_Cases.GetCase(0);
    // The calculation as a whole succeeds even though the surface cuts the finished wall. The
    // fault is kept with the situation it concerns, which then has no verdict.
    slope.SetShapePoints(SHAPE_SLIP, {{6, 0}, {10, -0.5}, {20, 4}, {31, 15.6}});
    ASSERT_TRUE(slope.CalcSiteiSuberi());
    EXPECT_EQ(slope.SliceSituation(kCompleted).GetFault(), SlipFault::kThroughWall);
    EXPECT_EQ(slope.JudgeSlope(kCompleted), HANTEI_NONE);

    // The mass then begins in the face of the cut.
    const CDPoint start = slope.SliceSituation(kExcavated).GetSlipSurface().GetAt(0);
    EXPECT_GT(start.x, 12);
    EXPECT_NEAR(start.y, slope.m_Stg1Engine.m_CalcLineArray[kExcavated]->GetY(start.x), 1e-6);
    EXPECT_NE(slope.JudgeSlope(kExcavated), HANTEI_NONE);
}

TEST(PlannedGround, TheGroundwaterLineFollowsEveryCalculation)
{
    for (const char* example : {"two-plans", "catch-wall"}) {
        const auto design = ExampleDesign(example);
        CCase& slope = *design->m_Cases.GetCase(0);
        slope.SetShapePoints(SHAPE_WATER, {{-5, 1}, {45, 1}});
        // The two examples cover both ways of calculating, the search and the designated surface.
        // Each must derive its water lines anew from the changed input.
        ASSERT_TRUE(slope.IsRepeatCase() ? slope.m_Stg1Engine.CalcLoop(nullptr, &slope) : slope.CalcSiteiSuberi());
        // The typed level of 1 is cut down to 0 at x = 0 and kept at x = 30. In the open trench
        // the water stands no higher than the m_dY of the examined wall.
        EXPECT_NEAR(slope.m_GaitekiSuii.GetY(0), 0, 1e-9);
        EXPECT_NEAR(slope.m_GaitekiSuii.GetY(30), 1, 1e-9);
        EXPECT_NEAR(slope.GetSituationWater(kExcavated).GetY(9), slope.GetExam()->m_dY, 1e-9);
    }
}

TEST(PlannedGround, TheSearchDrawsItsContourAndTheCriticalArcWithItsSlices)
{
    const auto design = ExampleDesign("catch-wall");
    CCase& slope = *design->m_Cases.GetCase(0);
    slope.SetAreaTop(32);
    QImage picture(1100, 900, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    CDC dc(&painter);
    // The view is a copy, so fitting it to the picture leaves the case's own view alone. It is
    // taken after the area's top is raised, so that it covers the higher area.
    ViewInf view = slope.m_Vif;
    view.Fit(&dc, CRect(0, 0, picture.width(), picture.height()));
    slope.Draw(&view, 3);
    // Taken before the search results are drawn, this copy is what the finished picture is
    // compared with. A later copy would already hold the contour and the slices.
    const QImage section = picture.copy();
    slope.m_Stg1Engine.Draw(&view);
    slope.DrawSliceInfo(&view, 3, {});
    picture.save(PicturePath("slope-search.png"));

    const Points arc = slope.SliceSituation(kCompleted).GetSlipSurface().Outline();
    // One point is halfway along the critical arc, the other up among the centres, where the
    // contour is drawn. Squares of 5 by 5 pixels are compared, so a line may miss the exact pixel
    // by rounding.
    for (const CDPoint& point : {arc[arc.size() / 2], CDPoint(4, 22)}) {
        const QRect around(view.LPtoDP(point).toPoint() - QPoint(2, 2), QSize(5, 5));
        EXPECT_NE(picture.copy(around), section.copy(around));
    }
}
