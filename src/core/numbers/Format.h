// Numbers as text, for dialogs and reports. A missing value is an empty text in every format, and no text is "-0".
#pragma once

#include "platform/base/Decimals.h"
#include "platform/base/NoValue.h"

#include <QString>

// Rounded half up to a number of decimals.
QString AdjPtNum(double value, int decimals);
QString AdjPtNumBk(double value, int decimals, double blank = NO_VALUE);

// An entered value, which a design file may give more decimals than its field shows: with `decimals`, or with as
// many as it holds up to kMostEnteredDecimals, so that a formula that uses it leads to the printed result.
QString EnteredNum(double value, int decimals);
// A dimension of a wall, entered or derived from the others (a crib's B1 = W1·√(1 + N1²)): an entered one as
// EnteredNum gives it, a derived one, which holds more decimals than a file keeps, rounded to `decimals`. The tables
// and the sketches beside them label a dimension so, alike.
QString DimensionNum(double value, int decimals);

// An angle of the trial wedges: whole degrees, or the decimals that a design file gave it (a range from 40.5° tries
// 46.5°). Every page and figure that shows such an angle prints it so, as the calculation took it.
QString AngleText(double angle);

// A safety factor beside the limit that its verdict took: the limit as entered, with at least `decimals`, and the
// factor cut to as many decimals, so that a factor of 1.34 never reads 1.3 beside a limit of 1.35 that shows 1.4.
struct BesideLimit {
    QString value;
    QString limit;
};
BesideLimit FactorAgainstLimit(double factor, double limit, int decimals);
// The same for a value that must not exceed its limit, such as a ground reaction: the value rounded up, so that one
// of 300.4 never reads 300 beside an allowed 300.
BesideLimit ValueUnderLimit(double value, double limit, int decimals);

// Rounded half up. With bUnit, `unit` is a unit code of CUnitFilter; without it, the number of decimals.
// `width` is the room that the caller has planned. Tables align their own cells, so the text is neither padded nor cut.
QString AdjustPointNum45(double value, int width, int unit, bool bUnit);
QString AdjustPointNumBlank45(double value, int width, int unit, double blank, bool bUnit);

// The same with the digits beyond the decimals cut off.
QString AdjustPointNumFloor(double value, int width, int unit, bool bUnit);
QString AdjustPointNumBlankFloor(double value, int width, int unit, double blank, bool bUnit);

// A stress to two decimals, or three where the third counts, so that an allowable 4.5 × 1.5 shows as 6.75 and not as
// 6.8, and no stress stands beside a limit that the verdict did not use.
QString StressText(double stress);

// A whole amount with commas between the thousands.
QString WithCommas(double amount);
// An entered amount, such as a unit price, with commas and the decimals that it holds: 1,200.5.
QString EnteredAmount(double amount);
