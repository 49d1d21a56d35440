#include "core/numbers/Rounding.h"

#include "core/numbers/Angle.h"
#include "platform/base/NoValue.h"

#include <algorithm>
#include <cmath>

namespace {

thread_local int roundingOn = 1;
int siUnitsOn = 1;

// Counts the value in steps, lets `whole` choose the integer (it is given the count and the noise that binary
// arithmetic may have left in it), and goes back.
template <typename Whole>
double ToStep(double value, double step, Whole whole)
{
    if (!HasValue(value) || !(step > 0.0))
        return value;
    const double count = value / step;
    if (std::abs(count) > 1.0e14)
        return value;
    const double steps = whole(count, 1.0e-10 + std::abs(count) * 1.0e-15);
    // Dividing by 100 gives the double nearest to the decimal; multiplying by 0.01 does not always.
    const double perUnit = std::round(1.0 / step);
    const bool decimal = std::abs(perUnit * step - 1.0) < 1.0e-12;
    return (decimal ? steps / perUnit : steps * step) + 0.0; // adding zero turns -0 into 0
}

} // namespace

double f8_45(double value, double step)
{
    return ToStep(value, step, [](double n, double noise) { return std::round(n + std::copysign(noise, n)); });
}

double RoundUp(double value, double step)
{
    return ToStep(value, step, [](double n, double noise) { return std::ceil(n - noise); });
}

double RoundDown(double value, double step)
{
    return ToStep(value, step, [](double n, double noise) { return std::floor(n + noise); });
}

double DecimalStep(int decimals)
{
    double scale = 1.0;
    for (int i = std::min(decimals, 22); i > 0; --i)
        scale *= 10.0;
    return 1.0 / scale;
}

int CUnitFilter::ValidDigit(int unit)
{
    switch (unit) {
    case 61:
        return 0;
    case 3:
    case 10:
    case 25:
    case 60:
        return 1;
    case kSafetyFactor:
    case 63:
        return 2;
    case 11:
        return 6;
    default: // 5, 62
        return 3;
    }
}

double CUnitFilter::RoundUnit(double value, int unit)
{
    if (!roundingOn)
        return value;
    const double step = DecimalStep(ValidDigit(unit));
    return unit == kSafetyFactor ? RoundDown(value, step) : f8_45(value, step);
}

int CUnitFilter::EnableRoundValue(int on)
{
    const int previous = roundingOn;
    roundingOn = on;
    return previous;
}

int CUnitFilter::IsEnableSIUnit()
{
    return siUnitsOn;
}

void CUnitFilter::EnableSIUnit(int on)
{
    siUnitsOn = on;
}

double RoundedTan(double degrees)
{
    constexpr int kTanUnit = 11;
    return HasValue(degrees) ? f8_45(std::tan(Radians(degrees)), DecimalStep(CUnitFilter::ValidDigit(kTanUnit)))
                             : NO_VALUE;
}
