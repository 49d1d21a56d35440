/*
 * Checks how numbers become text and how they are rounded to a step. Tables of values are run
 * through the rounding, cutting and entry formatters, and the texts are compared exactly. Values
 * that mean "no value", and NaN, must give an empty text.
 */
#include "core/numbers/Format.h"
#include "core/numbers/Rounding.h"

#include <gtest/gtest.h>
#include <limits>

TEST(Numbers, RoundsAndCutsTheDecimalValue)
{
    // The decimal value as written counts, not its binary neighbour: 1.005 is stored slightly too
    // low but still rounds to 1.01. Halves round away from zero, cutting goes towards zero (-2.345
    // gives -2.35 and -2.34), and a zero result has no minus sign.
    const struct {
        double value;
        int decimals;
        const char *rounded, *cut;
    } cases[] = {
        {1.2, 2, "1.20", "1.20"},
        {2.345, 2, "2.35", "2.34"},
        {-2.345, 2, "-2.35", "-2.34"},
        {1.005, 2, "1.01", "1.00"},
        {1.485, 1, "1.5", "1.4"},
        {1.4999999, 2, "1.50", "1.49"},
        {-0.0004, 3, "0.000", "0.000"},
        {12.5, 0, "13", "12"},
        {4.0e12, 2, "4000000000000.00", "4000000000000.00"},
        {NO_VALUE, 2, "", ""},
        {NO_VALUE_POS, 2, "", ""},
        {std::numeric_limits<double>::quiet_NaN(), 2, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdjustPointNum45(c.value, 3, c.decimals, false).toStdString(), c.rounded);
        EXPECT_EQ(AdjustPointNumFloor(c.value, 3, c.decimals, false).toStdString(), c.cut);
    }
    // 1.19 is already a multiple of 0.01, so an error in the division must not lift it to 1.20.
    EXPECT_EQ(RoundUp(1.19, 0.01), 1.19);
    EXPECT_EQ(RoundDown(123999.0, 1000.0), 123000.0);
    EXPECT_EQ(f8_45(NO_VALUE, 0.001), NO_VALUE);
}

TEST(Numbers, ASafetyFactorIsNeverRoundedUp)
{
    // Ordinary rounding to two decimals would give 1.20 and overstate the safety.
    EXPECT_EQ(AdjustPointNum45(1.199, 6, CUnitFilter::kSafetyFactor, true), "1.19");
    EXPECT_EQ(CUnitFilter::RoundUnit(1.199, CUnitFilter::kSafetyFactor), 1.19);
}

TEST(Numbers, AnEnteredValueShowsTheDecimalsThatItHolds)
{
    // The number of decimals is a minimum: 20 becomes "20.0", while 28.728 keeps all three. Digits
    // beyond the fourth are rounded off unless more are asked for, so 1.23456 becomes "1.2346" and
    // 0.1 + 0.2 shows as "0.3".
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {28.728, 1, "28.728"},     {28.7, 1, "28.7"},     {20, 1, "20.0"},
        {18.8505, 1, "18.8505"},   {0.1 + 0.2, 1, "0.3"}, {1.23456, 3, "1.2346"},
        {0.123456, 6, "0.123456"}, {-4.25, 0, "-4.25"},   {NO_VALUE, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnteredNum(c.value, c.decimals).toStdString(), c.text) << c.value;
}
