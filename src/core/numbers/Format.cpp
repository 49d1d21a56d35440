/*
 * Turns numbers into text in two steps: a value is first rounded, cut or raised to a decimal step,
 * then printed with matching decimals. Most formats end in Text, which handles missing values and
 * the sign of zero; the amounts with commas go through QLocale instead. The Blank variants first
 * turn the caller's own blank value into NO_VALUE.
 */
#include "core/numbers/Format.h"

#include "core/numbers/Rounding.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

QString Text(double rounded, int decimals)
{
    // Adding 0.0 turns -0.0 into 0.0. This works only on a value already rounded: -0.001 at two
    // decimals must have become -0.0 before it gets here.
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

QString DimensionNum(double value, int decimals)
{
    return AdjPtNum(value, ShownDecimals(value, decimals));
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
    // Safety factors are cut even in this rounding format, so that none reads higher than it is.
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
    // Cuts toward zero by working on the magnitude: -1.29 to one decimal gives -1.2, not -1.3.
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

BesideLimit FactorAgainstLimit(double factor, double limit, int decimals)
{
    // The limit sets the decimals of both texts: with 1.35 and `decimals` 1 both show two, and a
    // factor of 1.349 reads 1.34.
    const int shown = HeldDecimals(limit, decimals);
    return {.value = AdjustPointNumFloor(factor, 0, shown, false), .limit = EnteredNum(limit, decimals)};
}

BesideLimit ValueUnderLimit(double value, double limit, int decimals)
{
    const int shown = HeldDecimals(limit, decimals);
    // Rounded up by the step, less the noise of binary arithmetic, so that an exact 300 stays 300.
    const double step = DecimalStep(shown);
    // The allowance is a billionth of a step, so 300.4 in whole steps still becomes 301.
    const double up = HasValue(value) ? std::ceil(value / step - 1.0e-9) * step : NO_VALUE;
    return {.value = Text(up, shown), .limit = EnteredNum(limit, decimals)};
}

QString EnteredAmount(double amount)
{
    if (!HasValue(amount))
        return "";
    const int held = HeldDecimals(amount, 0);
    return QLocale(QLocale::Japanese).toString(f8_45(amount, DecimalStep(held)) + 0.0, 'f', held);
}

QString StressText(double stress)
{
    QString text = AdjPtNum(stress, 3);
    // Drops at most one zero, which leaves two decimals: 6.750 becomes 6.75 and 4.500 becomes
    // 4.50, while 6.755 stays.
    if (text.endsWith('0') && text.contains('.'))
        text.chop(1);
    return text;
}
