#include "core/numbers/Format.h"

#include "core/numbers/Rounding.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

QString Text(double rounded, int decimals)
{
    return HasValue(rounded) ? QString::number(rounded + 0.0, 'f', std::clamp(decimals, 0, 15)) : QString("");
}

} // namespace

QString AdjPtNum(double value, int decimals)
{
    return Text(f8_45(value, DecimalStep(decimals)), decimals);
}

QString AdjPtNumBk(double value, int decimals, double blank)
{
    return AdjPtNum(value == blank ? NO_VALUE : value, decimals);
}

namespace {

bool Holds(double value, int decimals)
{
    // The noise that binary arithmetic leaves in a decimal such as 28.728 is far below a step.
    const double steps = value / DecimalStep(decimals);
    return std::abs(steps - std::round(steps)) <= 1.0e-6 + std::abs(steps) * 1.0e-13;
}

} // namespace

int HeldDecimals(double value, int decimals)
{
    if (!HasValue(value))
        return decimals;
    for (int held = std::max(decimals, 0); held < kMostEnteredDecimals; ++held) {
        if (Holds(value, held))
            return held;
    }
    return std::max(decimals, kMostEnteredDecimals);
}

QString DimensionNum(double value, int decimals)
{
    return HasValue(value) && !Holds(value, std::max(decimals, kMostEnteredDecimals)) ? AdjPtNum(value, decimals)
                                                                                      : EnteredNum(value, decimals);
}

QString EnteredNum(double value, int decimals)
{
    return AdjPtNum(value, HeldDecimals(value, decimals));
}

QString AngleText(double angle)
{
    return EnteredNum(angle, 0);
}

QString AdjustPointNum45(double value, int width, int unit, bool bUnit)
{
    if (bUnit && unit == CUnitFilter::kSafetyFactor)
        return AdjustPointNumFloor(value, width, unit, bUnit);
    return AdjPtNum(value, bUnit ? CUnitFilter::ValidDigit(unit) : unit);
}

QString AdjustPointNumBlank45(double value, int width, int unit, double blank, bool bUnit)
{
    return AdjustPointNum45(value == blank ? NO_VALUE : value, width, unit, bUnit);
}

QString AdjustPointNumFloor(double value, int /*width*/, int unit, bool bUnit)
{
    const int decimals = bUnit ? CUnitFilter::ValidDigit(unit) : unit;
    return Text(std::copysign(RoundDown(std::abs(value), DecimalStep(decimals)), value), decimals);
}

QString AdjustPointNumBlankFloor(double value, int width, int unit, double blank, bool bUnit)
{
    return AdjustPointNumFloor(value == blank ? NO_VALUE : value, width, unit, bUnit);
}

QString WithCommas(double amount)
{
    return HasValue(amount) ? QLocale(QLocale::Japanese).toString(f8_45(amount, 1.0), 'f', 0) : QString("");
}

QString StressText(double stress)
{
    QString text = AdjPtNum(stress, 3);
    if (text.endsWith('0') && text.contains('.'))
        text.chop(1);
    return text;
}
