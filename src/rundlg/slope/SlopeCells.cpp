/*
 * Turns factors and verdicts into grid cells; cutting down keeps 1.1999 from reading as 1.200.
 */
#include "rundlg/slope/SlopeCells.h"

#include "common/GridCells.h"
#include "core/model/Case.h"
#include "core/numbers/Rounding.h"

namespace {

constexpr int kFactorUnit = 13;

} // namespace

int FactorDecimals()
{
    return CUnitFilter::ValidDigit(kFactorUnit);
}

double ShownFactor(double fs)
{
    return HasValue(fs) ? RoundDown(fs, DecimalStep(FactorDecimals())) : fs;
}

GridCell SlopeFactorCell(double fs)
{
    if (fs == kNoFactor || !HasValue(fs))
        return DashCell();
    // A negative factor is raised to zero first, so -0.3 is displayed like 0.
    return FactorCell(std::max(fs, 0.0), FactorDecimals());
}

GridCell SlopeVerdictCell(const CCase& source, int situation)
{
    return VerdictCell(source.JudgeSlope(situation));
}
