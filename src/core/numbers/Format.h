// Numbers as text, for dialogs and reports. A missing value is an empty text in every format, and no text is "-0".
#pragma once

#include "platform/base/NoValue.h"

#include <QString>

// Rounded half up to a number of decimals.
QString AdjPtNum(double value, int decimals);
QString AdjPtNumBk(double value, int decimals, double blank = NO_VALUE);

// An entered value, which a design file may give more decimals than its field shows: with `decimals`, or with as
// many as it holds up to kMostEnteredDecimals, so that a formula that uses it leads to the printed result.
inline constexpr int kMostEnteredDecimals = 4;
int HeldDecimals(double value, int decimals);
QString EnteredNum(double value, int decimals);
// A dimension of a wall, entered or derived from the others (a crib's B1 = W1·√(1 + N1²)): an entered one as
// EnteredNum gives it, a derived one, which holds more decimals than a file keeps, rounded to `decimals`. The tables
// and the sketches beside them label a dimension so, alike.
QString DimensionNum(double value, int decimals);

// An angle of the trial wedges: whole degrees, or the decimals that a design file gave it (a range from 40.5° tries
// 46.5°). Every page and figure that shows such an angle prints it so, as the calculation took it.
QString AngleText(double angle);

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
