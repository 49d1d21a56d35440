// The shapes of a section, and the strata that are recognised between its lines.
#include "core/geometry/Polyline.h"
#include "core/model/Design.h"
#include "core/model/Problem.h"

#include <gmock/gmock.h>

namespace {
// The area is 300 below y = 0, 50 under the slope and 100 under the upper level.
const Points kSlope{{0, 0}, {10, 0}, {20, 10}, {30, 10}}; // 450 m² above y = −10

// Sets the bottom before the shapes. The strata are left for the caller to recognise with
// CreateTisoPolyProc(), which can then be checked for success or refusal.
CCase Section(const Points& ground, const std::vector<Points>& lines)
{
    CCase section;
    section.SetAreaBottom(-10);
    section.SetShapePoints(SHAPE_GROUND, ground);
    section.SetTisoLines(lines);
    return section;
}

std::vector<double> Areas(const CShapeArray& polygons)
{
    std::vector<double> areas;
    for (const auto& polygon : polygons)
        areas.push_back(PolygonArea(polygon->m_Points));
    return areas;
}

// Pointwise also fails when the lengths differ, so the number of strata is checked along with
// their areas.
auto AreasNear(const std::vector<double>& expected)
{
    return testing::Pointwise(testing::DoubleNear(1e-9), expected);
}
} // namespace

TEST(Strata, DivideTheSection)
{
    // Areas run from the top stratum down and add up to the whole section. Where lines cross, the
    // upper line prevails: the one falling to -7 lies under the level one at -4 only up to x = 15,
    // so the middle stratum is a triangle of 15 × 3 / 2 = 22.5. The line at y = 5 meets the slope
    // at x = 15 and leaves 12.5 + 50 = 62.5 above it.
    const struct {
        const char* what;
        Points ground;
        std::vector<Points> lines;
        std::vector<double> areas;
    } cases[] = {
        {"no line", kSlope, {}, {450}},
        {"a short line continues level", kSlope, {{{12, -2}, {14, -2}}}, {210, 240}},
        {"a line that crops out", kSlope, {{{0, 5}, {30, 5}}}, {62.5, 387.5}},
        {"lines that cross", kSlope, {{{0, -4}, {30, -4}}, {{0, -7}, {30, -1}}}, {270, 22.5, 157.5}},
        {"a line that leaves by the bottom", kSlope, {{{0, -15}, {30, -5}}}, {412.5, 37.5}},
        {"entered from the right", {kSlope.rbegin(), kSlope.rend()}, {{{30, -2}, {0, -2}}}, {210, 240}},
        {"steps and repeats",
         {{0, 0}, {5, 0}, {5, 0}, {5, 4}, {10, 4}},
         {{{0, -2}, {5, -2}, {5, 1}, {9, 1}}},
         {25, 95}},
        {"an overhang", {{0, 0}, {6, 0}, {4, 4}, {10, 4}}, {{{0, 2}, {10, 2}}}, {11, 109}},
    };
    for (const auto& each : cases) {
        CCase section = Section(each.ground, each.lines);
        ASSERT_TRUE(section.CreateTisoPolyProc()) << each.what;
        EXPECT_THAT(Areas(*section.GetTisoPolyArray()), AreasNear(each.areas)) << each.what;
    }
}

TEST(Strata, AreRefusedWithAReason)
{
    // Each text is a fragment of the expected reason. In order: no ground, ground below the
    // bottom, a line wholly above the ground, a second line above the first, and a line that runs
    // back from x = 20 to x = 10.
    const std::pair<CCase, const char*> cases[] = {
        {Section({}, {}), "地形線"},
        {Section({{0, -12}, {10, 0}}, {}), "下端"},
        {Section(kSlope, {{{0, 20}, {30, 20}}}), "地層1に厚さ"},
        {Section(kSlope, {{{0, -5}, {30, -5}}, {{0, -2}, {30, -2}}}), "地層2に厚さ"},
        {Section(kSlope, {{{0, -2}, {20, -2}, {10, -4}, {30, -4}}}), "地層線1"},
    };
    // Taken by value, because recognition changes the section and the table is const.
    for (auto [section, expected] : cases) {
        QString reason;
        // Declared after `reason`, so the sink is gone before the string that it writes to.
        const ProblemSink sink([&](const QString& text) { reason = text; });
        EXPECT_FALSE(section.CreateTisoPolyProc() || section.IsTisoNinsiki()) << expected;
        EXPECT_TRUE(reason.contains(expected)) << qPrintable(reason);
    }
}

TEST(Strata, FollowTheLinesAndKeepTheirConstants)
{
    CCase section = Section(kSlope, {{{0, -2}, {30, -2}}});
    ASSERT_TRUE(section.CreateTisoPolyProc());
    section.GetTisoProp(1)->m_dGanma = 21;

    // Setting the lines is enough here: the areas must follow without another call of
    // CreateTisoPolyProc(). The line at -4 leaves 150 + 120 above it and 30 × 6 below.
    section.SetTisoLines({{{0, -4}, {30, -4}}});
    EXPECT_THAT(Areas(*section.GetTisoPolyArray()), AreasNear({270, 180}));
    EXPECT_EQ(section.GetTisoProp(1)->m_dGanma, 21);

    // Without ground there are no strata, but the constants must wait for their return.
    section.SetShapePoints(SHAPE_GROUND, {});
    EXPECT_FALSE(section.IsTisoNinsiki());
    section.SetShapePoints(SHAPE_GROUND, kSlope);
    ASSERT_TRUE(section.CreateTisoPolyProc());
    EXPECT_EQ(section.GetTisoProp(1)->m_dGanma, 21);

    // The point lies under the line at -4 and so in the second stratum, whose index is 1. The next
    // point is in the air, and that miss must not clear the active index.
    EXPECT_TRUE(section.GetTisoPolyArray()->FindPolygon({15, -6}));
    EXPECT_FALSE(section.GetTisoPolyArray()->FindPolygon({5, 3}));
    EXPECT_EQ(section.GetTisoPolyArray()->GetActiveShapeId(), 1);
}

TEST(Strata, AreCutDownForAPlanWhoseGroundIsTheirOutline)
{
    CCase section = Section(kSlope, {{{0, -1}, {30, -1}}});
    ASSERT_TRUE(section.CreateTisoPolyProc());
    // The plan cuts a trench 2 wide down to y = -2. With the line at -1, it takes 2 × 1 from each
    // stratum: 180 becomes 178 and 270 becomes 268. The wall comes last with (2 + 1) / 2 × 5 =
    // 7.5.
    const PlanShape plan{{{0, 0}, {4, 0}, {4, -2}, {6, -2}, {6, 0}, {10, 0}, {20, 10}, {30, 10}},
                         {CSpTisoPoly({{4, -2}, {5, 3}, {6, 3}, {6, -2}}, {}, SOU_WALL)}};
    const CShapeArray planned = section.GetTisoPolyArray()->CreatePlanPolygon(plan);
    EXPECT_THAT(Areas(planned), AreasNear({178, 268, 7.5}));
    // The new ground climbs over the wall: down the trench side to (4, -2), up the front of the
    // wall, and down its back to (6, 0).
    EXPECT_EQ(planned.CreateTopoFromStratum()->m_Points,
              Points({{0, 0}, {4, 0}, {4, -2}, {5, 3}, {6, 3}, {6, 0}, {10, 0}, {20, 10}, {30, 10}}));
}

TEST(Shapes, TurnRoundWithTheirLabelsAndArcs)
{
    CCase section;
    // Points entered from right to left are stored from left to right. The label given to the
    // first point must therefore be found at index 2.
    section.SetShapePoints(SHAPE_GROUND, {{9, 5}, {4, 1}, {0, 0}}, {"法肩"});
    EXPECT_EQ(section.GetGround()->GetHataage(2), "法肩");
    // The arc flag sits on the first of the arc's three points. Once the order is reversed, that
    // is (3, -1) and no longer (9, 5).
    section.SetShapePoints(SHAPE_SLIP, {{9, 5, 1}, {7, 1}, {3, -1}, {0, 0}});
    EXPECT_TRUE(SameVertices(section.GetShapePoints(SHAPE_SLIP), {{0, 0}, {3, -1, 1}, {7, 1}, {9, 5}}));
}

TEST(Pocket, TheLineFromTheLowerEndCutsOffTheSoilAboveIt)
{
    // Mirrors the section, so slopes rising to either side are covered.
    for (const double side : {1.0, -1.0}) {
        CCase section = Section({{0, 0}, {side * 10, 0}, {side * 20, 10}, {side * 30, 10}}, {});
        // At 1:2 the line rises 6 to the upper level and so runs 12 sideways, from x = 14 to 26.
        // The soil above it is a triangle with a base of 6 and a height of 6, hence 18.
        CPocket pocket{.m_nMode = CPocket::kLowerEnd, .m_ptLower = {side * 14, 4}, .m_dN = 2};
        const CSpPocketLine soil = pocket.MakeLine(&section, nullptr);
        EXPECT_EQ(soil.m_Points, Points({{side * 14, 4}, {side * 26, 10}}));
        EXPECT_NEAR(soil.GetArea(), 18, 1e-6);
        pocket.m_dN = 0.5;
        EXPECT_FALSE(HasValue(pocket.MakeLine(&section, nullptr).GetArea())) << "steeper than the slope";
    }
    // An outline that crosses itself has no usable area. The polygon is given directly, so neither
    // a case nor a wall is passed.
    const CPocket bowTie{.m_Polygon = {{0, 0}, {2, 2}, {2, 0}, {0, 2}}};
    EXPECT_FALSE(HasValue(bowTie.MakeLine(nullptr, nullptr).GetArea()));
}
