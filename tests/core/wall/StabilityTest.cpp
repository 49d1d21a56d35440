// The checks of a wall and of its sections, from given forces.
#include "core/wall/Stability.h"
#include "Walls.h"

namespace {

// The wall under a resultant that crosses its base at a share of the width from the toe.
CAntei Checked(const CForm& wall, double share, double vertical = 100.0, double horizontal = 10.0)
{
    CAntei result;
    // The force acts at height 0, on the base itself, so the share is exactly where the resultant
    // crosses and the horizontal force adds no moment about the toe.
    result.m_Goukei = KAJU_SYUUKEI::At({share * wall.m_dB2, 0.0}, vertical, horizontal);
    // The limits go in before the check that compares against them. With friction of 0.6 and a
    // required safety of 1.5, the default 100 of vertical force holds 0.6 × 100 / 1.5 = 40
    // sideways, so the default 10 does not slide.
    SetLimits(result, wall, {0.6, 0.0, 1000.0}, LOADCASE_USUAL);
    CheckStability(result, wall, 1.5);
    return result;
}

} // namespace

TEST(WallStability, TheResultantsPlaceDecidesOverturningAndTheReaction)
{
    // Wall 0 may have its resultant B/6 from the middle. At 0.4 it is 0.1 B off and passes, and
    // the toe bears 1 + 6 × 0.1 = 1.6 times the mean. At 0.25 it fails, and the reaction shrinks
    // to a triangle 0.75 B long with a peak of 2 / 0.75 = 8/3.
    const struct {
        int wall;
        double share;
        int overturning;
        bool rearRule;
        int type;
        double peak; // q1 over ΣV/B
    } cases[] = {{0, 0.4, HANTEI_OK, false, 0, 1.6},        {0, 0.25, HANTEI_OUT, false, 1, 8.0 / 3},
                 {0, -0.1, HANTEI_OUT, false, 1, NO_VALUE}, {0, 0.75, HANTEI_OUT, false, 2, 8.0 / 3},
                 {1, 0.75, HANTEI_OK, true, 2, 8.0 / 3},    {1, 1.1, HANTEI_OUT, true, 3, 2.0},
                 {5, 4.0, HANTEI_OK, true, 3, 2.0},         {5, 5.0, HANTEI_OUT, true, 3, 2.0},
                 {9, 9.0, HANTEI_OK, false, 3, 2.0},        {9, 0.25, HANTEI_OUT, false, 1, 8.0 / 3}};
    for (const auto& [number, share, overturning, rearRule, type, peak] : cases) {
        SCOPED_TRACE(testing::Message() << "wall " << number << " at " << share);
        const CForm wall = SampleWall(number);
        const CAntei result = Checked(wall, share);
        EXPECT_EQ(result.m_nJudgeE, overturning);
        // The overall verdict can equal that of overturning because sliding and bearing have room
        // to spare under these forces.
        EXPECT_EQ(result.m_nJudge, overturning);
        EXPECT_EQ(HasValue(result.m_dEBack), rearRule);
        EXPECT_EQ(result.m_nQType, type);
        EXPECT_NEAR(result.m_dQ1, HasValue(peak) ? peak * 100.0 / wall.m_dB2 : NO_VALUE, 1e-9);
    }
}

TEST(WallStability, LoadCasesThatDoNotLastAllowMore)
{
    const struct {
        int kase;
        double eccentricity; // of B
        double bearing;      // of qa
    } cases[] = {{LOADCASE_USUAL, 1.0 / 6, 1.0},    {LOADCASE_USUAL_TAISEKI, 1.0 / 6, 1.0},
                 {LOADCASE_JISIN, 1.0 / 3, 1.5},    {LOADCASE_JISIN_TAISEKI, 1.0 / 3, 1.5},
                 {LOADCASE_SYOUGEKI, 1.0 / 3, 3.0}, {LOADCASE_HOUKAI_TAISEKI, 1.0 / 3, 1.5},
                 {LOADCASE_KOTEI, 1.0 / 6, 1.0}};
    const CForm wall = SampleWall(0);
    for (const auto& [kase, eccentricity, bearing] : cases) {
        SCOPED_TRACE(kase);
        CAntei result;
        SetLimits(result, wall, {0.6, 0.0, 200.0}, kase);
        EXPECT_DOUBLE_EQ(result.m_dEa, wall.m_dB2 * eccentricity);
        EXPECT_DOUBLE_EQ(result.m_dQa, 200.0 * bearing);
    }
}

TEST(WallStability, EachCheckAloneFailsTheWall)
{
    const CForm wall = SampleWall(0);
    // The 41 is just over the 40 that friction holds, in either direction. A zero push gives the
    // sliding ratio no divisor, so it must pass by itself and still let overturning count. At 0.6
    // the heel bears 1.6 × 3000 / B but the toe 0.4 × 3000 / B, so a look at the toe alone would
    // miss it.
    const struct {
        const char* name;
        double share, vertical, horizontal;
        int verdict;
    } cases[] = {{"slides", 0.5, 100, 41, HANTEI_OUT},
                 {"slides backward", 0.5, 100, -41, HANTEI_OUT},
                 {"no horizontal force", 0.5, 100, 0, HANTEI_OK},
                 {"no horizontal force, but overturns", 0.1, 100, 0, HANTEI_OUT},
                 {"only the heel is overloaded", 0.6, 3000, 10, HANTEI_OUT},
                 {"lifted", 0.5, -5, 0, HANTEI_OUT}};
    for (const auto& [name, share, vertical, horizontal, verdict] : cases)
        EXPECT_EQ(Checked(wall, share, vertical, horizontal).m_nJudge, verdict) << name;
}

TEST(WallStress, TheToeCarriesThePartOfTheReactionThatLiesUnderIt)
{
    // A cantilever 1 m long and 0.5 m thick on a base of 3 m that carries 90 kN.
    CForm wall;
    wall.m_dB2 = 3.0;
    CForm cantilever;
    cantilever.m_dB1 = cantilever.m_dB2 = 1.0;
    cantilever.m_dH1 = 0.5;
    cantilever.m_dN1 = cantilever.m_dN2 = 0.0;
    // For d = 1.25 the reaction falls from 45 at the toe to 35 at the root, so the force is 40 and
    // the moment about the root 35/2 + 10/3 = 125/6. For d = 0.2 it is 0.6 m long and lies wholly
    // under the cantilever: 90 × (1 − 0.2) = 72.
    const struct {
        double d;
        int state;
        double force, moment;
    } cases[] = {{1.25, JIBAN_TRAPEZOID_FRONT, 40.0, 125.0 / 6}, {1.75, JIBAN_TRAPEZOID_REAR, 20.0, 55.0 / 6},
                 {0.5, JIBAN_FRONT_REACHES, 80.0, 140.0 / 3},    {0.2, JIBAN_FRONT_SHORT, 90.0, 72.0},
                 {2.2, JIBAN_REAR_REACHES, 2.5, 1.0 / 3},        {2.5, JIBAN_REAR_SHORT, 0.0, 0.0},
                 {-0.1, JIBAN_OUTSIDE, NO_VALUE, NO_VALUE},      {3.1, JIBAN_OUTSIDE, NO_VALUE, NO_VALUE}};
    for (const auto& [d, state, force, moment] : cases) {
        SCOPED_TRACE(d);
        CAntei toe;
        AddSelfWeight(toe, cantilever, {}, 0.0);
        CheckToe(toe, cantilever, Checked(wall, d / 3.0, 90.0), 3.0, COuryoku::OfStrength(18), 1.0);
        EXPECT_EQ(toe.m_nJibanState, state);
        EXPECT_NEAR(toe.m_dJibanV, force, 1e-9);
        EXPECT_NEAR(toe.m_dJibanVX, moment, 1e-9);
        // Its own weight bends it back by 5.75 kN·m; 0.225 N/mm² is reached at 9.375 kN·m.
        EXPECT_EQ(toe.m_nJudge, VerdictOf(std::abs(moment - 5.75) <= 9.375));
    }
}

TEST(WallStress, AStemInTensionIsHeldAgainstTheTensileLimit)
{
    // On a width of 1 m, x = 0.2 is 0.3 off the middle, so one face gets 0.3 × (1 − 6 × 0.3) =
    // −0.24 N/mm². That exceeds the 0.225 allowed, but not 1.5 × 0.225 = 0.3375.
    const struct {
        double vertical, x, increase;
        int verdict;
    } cases[] = {{300, 0.5, 1.0, HANTEI_OK},    // 0.3 of compression
                 {300, 0.2, 1.0, HANTEI_OUT},   // 0.24 of tension
                 {300, 0.8, 1.0, HANTEI_OUT},   // on the other face
                 {300, 0.2, 1.5, HANTEI_OK},    // allowed under earthquake
                 {-300, 0.5, 1.0, HANTEI_OUT}}; // pulled apart
    for (const auto& [vertical, x, increase, verdict] : cases) {
        CAntei stem;
        stem.m_Goukei = KAJU_SYUUKEI::At({x, 0.0}, vertical, 0.0);
        CheckStem(stem, 1.0, COuryoku::OfStrength(18), increase);
        EXPECT_EQ(stem.m_nJudge, verdict) << vertical << " at " << x;
    }
}
