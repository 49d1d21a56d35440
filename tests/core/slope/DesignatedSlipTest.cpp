// The factor of a designated slip surface, its slices, and the back-calculation.
#include "Slopes.h"
#include "core/numbers/Verdict.h"

using testing::HasSubstr;

namespace {

// The flag 1 on the first slip point starts an arc that goes through the second point and ends at
// the third.
TestSection FredlundKrahn()
{
    return {.ground = {{0, 18.288}, {18.288, 18.288}, {42.672, 6.096}, {54.864, 6.096}},
            .soils = {{18.8505, 28.728, 20}},
            .slip = {{13.9714, 18.288, 1}, {31.1761, 3.6534}, {48.3809, 6.096}}};
}

// A triangle of 50 m² on a base that rises 10 m in 20 m.
TestSection Wedge(TestSoil soil = {20, 10, 30})
{
    return {.ground = {{-5, 0}, {0, 0}, {10, 10}, {30, 10}}, .soils = {soil}, .slip = {{0, 0}, {20, 10}}};
}

// The section is taken by value, so the caller's stays as it was. A mirror of -1 turns x round
// before the shift; the points keep their order and flags, so mirrored lines run from right to
// left. The bottom is a height and takes the vertical shift alone.
TestSection Moved(TestSection section, double mirror, CDPoint shift)
{
    const auto move = [&](Points& line) {
        for (CDPoint& point : line)
            point = {mirror * point.x + shift.x, point.y + shift.y, point.flag};
    };
    move(section.ground);
    move(section.water);
    move(section.slip);
    std::ranges::for_each(section.stratumLines, move);
    section.bottom += shift.y;
    return section;
}

} // namespace

TEST(DesignatedSlip, GivesThePublishedFactors)
{
    TestSection wet = FredlundKrahn();
    wet.water = {{0, 12.192}, {42.672, 6.096}, {54.864, 6.096}};
    for (const auto& [section, published] : {std::pair(FredlundKrahn(), 1.928), std::pair(wet, 1.693)}) {
        SlopeDesign design(section);
        // The published factors are compared without cutting negative normal forces off at zero.
        design.m_Slicing.clampNormal = false;
        ASSERT_TRUE(design.slope.CalcSiteiSuberi());
        EXPECT_NEAR(design.slope.GetVFs(1), published, 0.001);
    }
}

TEST(DesignatedSlip, AgreesWithAWedgeWorkedByHand)
{
    const double length = std::hypot(20, 10), sine = 10 / length, cosine = 20 / length, tanPhi = std::tan(Radians(30));
    // With the water at the ground, ∫u·dx is γw times the area.
    const double uplift = 9.8 * 50;
    const struct {
        const char* name;
        int situation, formula;
        bool wet;
        double weight, kh, u;
    } rows[] = {
        {"normal, with 4 m of its surcharge", kCompleted, 0, false, 1000 + 4 * 10, 0, 0},
        {"earthquake, with its own surcharge", kEarthquake, 0, false, 1000 + 2 * 5, 0.15, 0},
        {"u·l", kCompleted, 0, true, 1040, 0, uplift / cosine},
        {"u·b·cosα", kCompleted, 1, true, 1040, 0, uplift * cosine},
        {"u·b", kCompleted, 2, true, 1040, 0, uplift},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestSection section = Wedge();
        // The typed line lies above the ground, whose top is at 10. The expected uplift counts
        // pressure from the ground down, so the water standing above must add nothing.
        if (row.wet)
            section.water = {{-5, 12}, {30, 12}};
        SlopeDesign design(section);
        design.slope.SetKeisanSiki(row.formula);
        design.slope.m_bKentou[kEarthquake] = true;
        // The mass ends at x = 20, so 4 m of the load from 16 to 25 rest on it. The second load
        // has no name and is missing from the expected weight: it must not count, although it
        // covers the whole mass.
        design.slope.m_KajuCond[0].m_TopKaju = {{{"雪", 16, 25, 10}, {"", 0, 30, 99}}};
        design.slope.m_KajuCond[1].m_TopKaju[0] = {"雪", 11.3, 13.3, 5};
        ASSERT_TRUE(design.slope.CalcSiteiSuberi());

        // Resistance is cohesion times length plus friction on the net normal force. In the first
        // row s = 223.6 + 930.2 · 0.577 = 760.7 and t = 1040 · 0.447 = 465.1, a factor of 1.636.
        const double s = 10 * length + (row.weight * (cosine - row.kh * sine) - row.u) * tanPhi;
        const double t = row.weight * (sine + row.kh * cosine);
        const CRepMeshPoint& result = *design.slope.GetSlopeResult(row.situation);
        EXPECT_NEAR(result.m_dFs[row.situation], s / t, 1e-9);
        // The greatest vertical depth is at the crest, x = 10, where the ground is at 10 and the
        // base at 5.
        EXPECT_NEAR(result.m_dDepth[row.situation], 5, 1e-9);
        // For a factor of 2 the first row lacks 2 · 465.1 - 760.7 = 169.5 of resistance. With the
        // flag set the driving force is reduced instead, by half as much. Where the factor asked
        // for is already exceeded, the result is zero and not negative.
        EXPECT_NEAR(result.GetPr(row.situation, 2, false), 2 * t - s, 1e-6);
        EXPECT_NEAR(result.GetPr(row.situation, 2, true), t - s / 2, 1e-6);
        EXPECT_EQ(result.GetPr(row.situation, 0.5, false), 0);
    }
}

TEST(DesignatedSlip, MirroredAndShiftedSectionsAgree)
{
    const auto slices = [](const TestSection& section) {
        SlopeDesign design(section);
        return design.slope.SliceDesignated(kEarthquake);
    };
    const CSliceList original = slices(Hillside());
    // The far shifts cost digits in the coordinates, hence the tolerance on the factor. The number
    // of slices must not change at all, so no edge may be gained or lost through rounding.
    for (const auto& [mirror, shift] : {std::pair(-1, CDPoint(0, 0)), {1, {-700, -300}}, {-1, {9000, 2000}}}) {
        const CSliceList moved = slices(Moved(Hillside(), mirror, shift));
        EXPECT_EQ(moved.GetSize(), original.GetSize());
        EXPECT_NEAR(moved.GetFs(), original.GetFs(), 1e-8);
    }
}

TEST(DesignatedSlip, SlicesFollowTheRuleAndTheirPartsAddUp)
{
    TestSection section = Hillside();
    // Six points make a surface of five, since the point at x = 20 shapes the arc without being a
    // corner. The last leg is vertical at x = 31 and has no width to slice.
    section.slip = {{4, 0}, {7, -3, 1}, {20, -1}, {29.5, 10}, {31, 13}, {31, 15.6}};
    SlopeDesign design(section);
    design.slope.m_KajuCond[0].m_TopKaju[0] = {"雪", 12.2, 40, 3.5};
    for (const int widthMode : {Slicing::kAnyWidth, Slicing::kLimitOnArcs, Slicing::kLimitEverywhere}) {
        design.m_Slicing.widthMode = widthMode;
        const CSliceList slices = design.slope.SliceDesignated(kCompleted);
        ASSERT_EQ(slices.GetSlipSurface().GetSize(), 5);
        std::vector<double> edges = {4};
        double widest[2] = {}; // straight, arc
        for (const CSlice& slice : slices) {
            // Exact equality: each slice starts at the very number where the one before it ended,
            // so there is neither gap nor overlap.
            EXPECT_EQ(slice.GetLeftX(), edges.back());
            edges.push_back(slice.GetRightX());
            const double width = slice.GetRightX() - slice.GetLeftX();
            widest[slice.m_bEnko] = std::max(widest[slice.m_bEnko], width);

            // The load starts at 12.2, which has to be a slice edge. The centre of a slice then
            // decides for its whole width.
            double weight = slice.GetCenterX() > 12.2 ? 3.5 * width : 0;
            for (int j = 0; j < slice.GetDEVYsize(); ++j)
                weight += slice.GetWeight(nullptr, j);
            EXPECT_NEAR(slice.m_dW, weight, 1e-6);

            int first, last;
            bool isArc;
            CArc arc;
            ASSERT_TRUE(slices.GetKukanInfo(slice.m_nKukan, first, last, nullptr, nullptr, isArc, &arc));
            EXPECT_EQ(isArc, slice.m_bEnko);
            // On an arc a slice's base spans at most 5° of it in every mode; the small excess
            // allows for rounding.
            EXPECT_TRUE(!isArc || slice.m_dL <= arc.m_dRadius * Radians(5.0001));
        }
        // Each comparison works both ways: where the mode sets the limit of 0.5 m no slice may
        // exceed it, and where it does not, some slice must, or the mode would have had no effect.
        EXPECT_EQ(widest[0] <= 0.500001, widthMode == Slicing::kLimitEverywhere);
        EXPECT_EQ(widest[1] <= 0.500001, widthMode != Slicing::kAnyWidth);
        for (const double vertex : {7.0, 9.0, 10.0, 11.0, 12.2, 14.0, 16.0, 18.0, 20.0, 27.0, 28.0, 29.0, 29.5, 31.0})
            EXPECT_THAT(edges, testing::Contains(testing::DoubleNear(vertex, 1e-9)));
    }
}

TEST(DesignatedSlip, ASurfaceTypedAlongTheBedrockHasTheStrengthOfTheSoilAbove)
{
    // The inner points lie 0.0004 below -2, 2.5 and 11, as heights typed with a few decimals may.
    // Without a tolerance such a base would fall into the bedrock and take its strength.
    TestSection section = Hillside();
    section.slip = {{8, 0}, {11, -2.0004}, {18, 2.4996}, {29, 10.9996}, {31, 15.6}};
    SlopeDesign design(section);
    EXPECT_TRUE(design.slope.SliceDesignated(kExistingSlope).HasUniformStrength());
}

TEST(DesignatedSlip, ABackCalculatedStrengthGivesTheFactorAskedFor)
{
    // Target 0 gives the friction angle, 25, and solves for the cohesion; target 1 gives the
    // cohesion, 8, and solves for the angle.
    for (const int target : {0, 1}) {
        SlopeDesign design(Hillside());
        CCase& slope = design.slope;
        slope.m_nSiteiMode = 0;
        slope.SetVFs(1.05, 0);
        target == 0 ? slope.SetF(25, 0) : slope.SetC(8, 0);
        ASSERT_TRUE(slope.CalcSiteiSuberi());
        EXPECT_EQ(slope.m_nGyakuTarget, target);
        EXPECT_NEAR(slope.m_SiteiRes[0].m_dFs[kCompleted], 1.05, 0.003); // from the strength as it is printed

        // SolveStrength returns the unrounded answer. It goes into both soils because one strength
        // was solved for the whole surface. The ordinary calculation, mode 1, then has to come
        // back to 1.05 far more closely than the printed strength does.
        const double exact = slope.SolveStrength(target);
        for (int i = 0; i < 2; ++i) {
            slope.GetTisoProp(i)->m_dC = target == 0 ? exact : 8;
            slope.GetTisoProp(i)->m_dFai = target == 0 ? 25 : exact;
        }
        slope.m_nSiteiMode = 1;
        ASSERT_TRUE(slope.CalcSiteiSuberi());
        EXPECT_NEAR(slope.GetVFs(1), 1.05, 1e-8);

        // A negative answer is none, and the strength of the earlier calculation does not stand in for it.
        slope.m_nSiteiMode = 0;
        // At so low a factor the given angle or cohesion alone holds more than is asked for, so
        // the other part would have to be negative.
        slope.SetVFs(0.05, 0);
        ASSERT_TRUE(slope.CalcSiteiSuberi());
        EXPECT_EQ(target == 0 ? slope.GetC(0) : slope.GetF(0), NO_VALUE);
        EXPECT_EQ(slope.JudgeSlope(kCompleted), HANTEI_NONE);
    }
}

TEST(DesignatedSlip, ABackCalculatedStrengthDoesNotOutliveItsGround)
{
    SlopeDesign design(Hillside());
    CCase& slope = design.slope;
    slope.m_nSiteiMode = 0;
    slope.SetVFs(1.05, 0);
    slope.SetF(25, 0);
    ASSERT_TRUE(slope.CalcSiteiSuberi());
    const double c = slope.GetC(0);
    EXPECT_FALSE(slope.DropStaleResults());

    // The solved cohesion belongs to the weight it was solved with. Once the weight changes it
    // must be cleared, not just recalculated on request, or it would be shown beside ground it
    // does not fit.
    slope.GetTisoProp(0)->m_dGanma = 14;
    EXPECT_TRUE(slope.DropStaleResults());
    EXPECT_EQ(slope.GetC(0), NO_VALUE);
    ASSERT_TRUE(slope.CalcSiteiSuberi());
    EXPECT_NE(slope.GetC(0), c);
    EXPECT_NEAR(slope.m_SiteiRes[0].m_dFs[kCompleted], 1.05, 0.003);
}

TEST(DesignatedSlip, TheDriverGivesTheFactorsOfTheCase)
{
    SlopeDesign design(Hillside());
    design.slope.m_bKentou[kEarthquake] = true;
    design.slope.m_KajuCond[0].m_TopKaju[0] = {"雪", 12, 40, 30};
    ASSERT_TRUE(design.slope.CalcSiteiSuberi());
    const CRepMeshPoint& result = design.slope.m_SiteiRes[1];

    CCalcDriver driver;
    driver.CreateCalc(&design.slope);
    driver.CreateSliceList(design.engine.m_CalcLineArray[0].get(), 1);
    double fs, fsQuake, pr, prQuake;
    // The last argument is the factor asked for under earthquake; prQuake is checked against GetPr
    // with the same 2.
    driver.KeisanFsPr(&fs, &fsQuake, &pr, &prQuake, 3, 2);
    EXPECT_EQ(fs, result.m_dFs[kCompleted]);
    EXPECT_NEAR(fsQuake, result.m_dFs[kEarthquake], 1e-9);
    EXPECT_NEAR(prQuake, result.GetPr(kEarthquake, 2, false), 1e-6);
}

TEST(DesignatedSlip, ASlopeThatNothingHoldsIsOut)
{
    // With no cohesion the resistance is friction alone. The weight presses on the base with 500 ·
    // 0.894 = 447, while the uplift as u·l is 490 / 0.894 = 548. The net force is negative:
    // clamped it gives a resistance of zero, unclamped one below zero, and both must be judged as
    // out.
    TestSection buoyant = Wedge({10, 0, 30});
    buoyant.water = buoyant.ground;
    for (const bool clamp : {true, false}) {
        SlopeDesign design(buoyant);
        design.m_Slicing.clampNormal = clamp;
        ASSERT_TRUE(design.slope.CalcSiteiSuberi());
        EXPECT_EQ(design.slope.SliceSituation(kCompleted).GetTotalS() == 0, clamp);
        EXPECT_EQ(design.slope.JudgeSlope(kCompleted), HANTEI_OUT);
    }
}

TEST(DesignatedSlip, ABadSurfaceIsRefusedWithItsReason)
{
    // The ground of the wedge is level at y = 10 from x = 10 to 30. An end at (20, 11) hangs 1 m
    // in the air, one at (15, 7) lies 3 m deep, and x = 35 is beyond the section. The sixth row is
    // an arc that ends to the left of its middle point.
    const std::pair<Points, const char*> rows[] = {
        {{}, "入力されていません"},
        {{{0, 0}, {20, 11}}, "空中"},
        {{{0, 0}, {15, 7}}, "地中にあります"},
        {{{0, 0}, {35, 10}}, "範囲外"},
        {{{0, 0}, {15, 2}, {12, 5}, {20, 10}}, "折り返して"},
        {{{0, 0, 1}, {14, 2}, {13, 10}}, "折り返して"},
        {{{-4, 0}, {5, 5}}, "地中を通っていません"},
        {{{-4, 0}, {5, 12}, {20, 9.98}}, "地中を通っていません"}, // below the ground by a hair at its end
        {{{-4, 0}, {-2, -1}, {2, 3}, {8, 4}, {20, 10}}, "途中で"},
        // Through the air from one end before it goes into the ground: the soil below would seem to be held.
        {{{-4, 0}, {2, 1}, {20, 10}}, "X = 0.000 で地表面より上"},
        {{{-4, 0}, {-4, 0}, {20, 10}}, "地表面より上"},
        {{{0, 0}, {15, 10.5}, {20, 10}}, "X = 15.000 で地表面より上"},
        {{{0, 0}, {10, -11}, {20, 10}}, "範囲の外"},
    };
    for (const auto& [points, reason] : rows) {
        SlopeDesign design(Wedge());
        // A good calculation comes first, so that there is a result to lose. After the refusal it
        // must be gone, since it belongs to another surface.
        ASSERT_TRUE(design.slope.CalcSiteiSuberi());
        design.slope.SetShapePoints(SHAPE_SLIP, points);
        EXPECT_FALSE(design.slope.CalcSiteiSuberi()) << reason;
        EXPECT_THAT(design.reasons.toStdString(), HasSubstr(reason));
        EXPECT_EQ(design.slope.GetSlopeResult(kCompleted), nullptr);
    }
}
