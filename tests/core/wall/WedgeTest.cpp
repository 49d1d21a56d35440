// The trial wedges against closed forms and hand calculations.
#include "core/numbers/Angle.h"
#include "core/wall/EarthPressure.h"

#include <gtest/gtest.h>

namespace {

// Together they give γH²/2 = 20 × 25 / 2 = 250, the force that belongs to a coefficient of 1.
constexpr double kHeight = 5.0;
constexpr double kGamma = 20.0;

double Tan(double degrees)
{
    return std::tan(Radians(degrees));
}

Thrust Search(Backfill soil, double alpha, const Steps& angles = {1, 89, 0.1})
{
    // The soil lies toward positive x. A positive alpha moves the top of the back away from it, so
    // the soil rests on the wall; a negative one leans the back over the soil.
    const Points back = {{0, 0}, {-kHeight * Tan(alpha), kHeight}};
    soil.gamma = kGamma;
    // A single point at the top of the back stands for level ground.
    if (soil.surface.empty())
        soil.surface = {back[1]};
    return GoverningWedge(soil, PlaneBehind(back, back[0], kHeight), angles);
}

} // namespace

TEST(TrialWedge, GivesThePublishedCoefficients)
{
    const struct {
        const char* name;
        double phi, delta, alpha, kh, beta, coefficient;
    } cases[] = {{"Rankine", 30, 0, 0, 0, 0, 1.0 / 3.0},
                 {"Coulomb", 30, 20, 0, 0, 0, 0.2973},
                 {"Coulomb, battered", 32, 21.33, 15, 0, 0, 0.4023},
                 {"Coulomb, leaning", 30, 20, -20, 0, 0, 0.1743},
                 {"Coulomb, sloping fill", 30, 20, 0, 0, 20, 0.4142},
                 {"Mononobe-Okabe", 30, 15, 0, 0.2, 0, 0.4520}};
    for (const auto& [name, phi, delta, alpha, kh, beta, coefficient] : cases) {
        const CDPoint top(-kHeight * Tan(alpha), kHeight);
        const Backfill soil{.surface = {top, top + CDPoint(1.0, Tan(beta)) * 100.0},
                            .phi = phi,
                            .delta = delta,
                            .theta = Degrees(std::atan(kh))};
        const Thrust thrust = Search(soil, alpha);
        // The search steps by 0.1° and may miss the exact peak by a little, hence the tolerance.
        EXPECT_NEAR(thrust.force / (kGamma * kHeight * kHeight / 2.0), coefficient, 2e-4) << name;
        EXPECT_FALSE(thrust.omegaAtEnd) << name;
    }
}

TEST(TrialWedge, SurchargeWaterAndCohesionFollowRankine)
{
    const double ka = 1.0 / 3.0;
    const double dry = ka * kGamma * kHeight * kHeight / 2.0;
    const double crack = CrackDepth(10, kGamma, 30);
    // Dry, the force is 250 / 3 = 83.3. Water takes 9 off the weight over its 2 m, which is 6
    // less. With a cohesion of 30 the crack is 2 × 30 × √3 / 20 = 5.2 deep, more than the wall is
    // high; the force is then 0, which still counts as computed.
    const struct {
        const char* name;
        Backfill soil;
        double force;
    } cases[] = {
        {"surcharge", {.surcharges = {{{-3, 100, 10}}}, .phi = 30}, dry + ka * 10 * kHeight},
        {"water 2 m high", {.water = {{0, 2}}, .deduction = 9, .phi = 30}, dry - ka * 9 * 2 * 2 / 2},
        {"cohesion", {.phi = 30, .cohesion = 10}, dry - 2 * 10 * kHeight * std::sqrt(ka)},
        {"crack", {.phi = 30, .cohesion = 10, .crackDepth = crack}, ka * kGamma * std::pow(kHeight - crack, 2) / 2},
        {"crack to the base", {.phi = 30, .cohesion = 30, .crackDepth = CrackDepth(30, kGamma, 30)}, 0.0}};
    for (const auto& [name, soil, force] : cases) {
        const Thrust thrust = Search(soil, 0);
        EXPECT_TRUE(thrust.computed) << name;
        EXPECT_NEAR(thrust.force, force, 1e-3) << name;
    }
}

// At 45° the slip line meets the cut at (2, 2), follows it to (3, 4), and runs on over the flat to (4, 5).
TEST(TrialWedge, ACutBendsTheSlipLineIntoTwoOrThreeBlocks)
{
    Backfill soil{.ground = {{0, 0}, {1, 0}, {3, 4}, {9, 4}}, .phi = 30, .delta = 20, .deltaGround = 25};
    // The lower block is 8 in area, the soil above y = x from x = 0 to 2. The angles are 45 − 30 =
    // 15 and 15 − 20 = −5.
    const auto lower = [](double push) {
        return (8.0 * kGamma * std::sin(Radians(15)) + push * std::cos(Radians(15))) / std::cos(Radians(-5));
    };

    const Thrust two = Search(soil, 0, {45});
    ASSERT_EQ(two.blocks.size(), 2u);
    EXPECT_NEAR(two.epsilon[0], 56.310, 1e-3);
    // Two blocks replace the bend by the chord from (2, 2) to (4, 5), at atan(3/2) = 56.31°, but
    // weigh only the soil above the bent line, 2 + 0.5 = 2.5.
    EXPECT_NEAR(two.force, lower(2.5 * kGamma * Tan(56.30993 - 25)), 1e-4);

    soil.threeBlocks = true;
    const Thrust three = Search(soil, 0, {45});
    ASSERT_EQ(three.blocks.size(), 3u);
    EXPECT_NEAR(three.push[1], 0.5 * kGamma * Tan(45 - 25), 1e-6);
    EXPECT_NEAR(three.force, lower(2.0 * kGamma * Tan(63.43495 - 25) + three.push[1]), 1e-4);
}

TEST(TrialWedge, SaysWhenTheRangeMissesThePeakOrHoldsNoWedge)
{
    // The peak for φ = 30 lies at 45 + 15 = 60°, beyond the end at 50°. A back at −30 rises at
    // 60°, so wedges from 65° up find no soil. At −65 it rises at 25°, flatter than φ.
    EXPECT_TRUE(Search({.phi = 30}, 0, {35, 50, 1}).omegaAtEnd);
    EXPECT_FALSE(Search({.phi = 30}, -30, {65, 80, 1}).computed) << "all are steeper than the wall's back";
    EXPECT_TRUE(Search({.phi = 30}, -65, {30, 80, 1}).computed) << "soil stands by itself on so flat a back";
}
