// The cells of a safety factor of the slope and of its verdict, shared by the search and the designated slip surface.
#pragma once

#include "platform/widgets/GridCell.h"

class CCase;

inline constexpr COLORREF kCriticalColour = 0xFF00FF; // magenta: the row of a situation's least factor

// "－" without a factor, "0.00" where nothing resists, else the factor cut down to the decimals of its unit.
GridCell SlopeFactorCell(double fs);
// That of a situation against its planned factor (CCase::JudgeSlope): "－" when either is missing.
GridCell SlopeVerdictCell(const CCase& source, int situation);
// The decimals of a safety factor, and a factor as it is shown: cut down to them.
int FactorDecimals();
double ShownFactor(double fs);
