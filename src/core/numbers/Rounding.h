// Rounding to a step. It works on the decimal value that a person would write: 1.2 cut to two decimals stays 1.20 and
// 2.345 rounds to 2.35, although neither has an exact binary form. A missing value passes unchanged.
#pragma once

// To the nearest multiple of the step; a half goes away from zero.
double f8_45(double value, double step);
// To the next multiple of the step toward plus infinity.
double RoundUp(double value, double step);
// To the next multiple of the step toward minus infinity.
double RoundDown(double value, double step);

// The step of a number of decimals: 0.01 for 2, and 1 for 0 or fewer.
double DecimalStep(int decimals);

// Unit codes, which say to how many decimals a quantity is shown.
class CUnitFilter
{
public:
    static constexpr int kSafetyFactor = 13; // always rounded down

    static int ValidDigit(int unit);
    // The value at the decimals of its unit, or unchanged while rounding is switched off.
    static double RoundUnit(double value, int unit);
    // Switches RoundUnit for the calling thread (it starts on) and returns the previous state.
    static int EnableRoundValue(int on);

    static int IsEnableSIUnit();
    static void EnableSIUnit(int on);
};

// tan φ of an angle in degrees, at the decimals of its unit whether or not RoundUnit is switched on: the value that is
// shown, printed and calculated on. A missing angle gives a missing value.
double RoundedTan(double degrees);
