// The whole calculation of one candidate, from plain values.
#pragma once

#include "core/wall/CalcRet.h"
#include "core/wall/WallInput.h"

// Where a trial puts a wall.
struct WallPosition {
    double x = NO_VALUE;
    double y = NO_VALUE;       // of the base; none: h1 below the ground
    bool xIsCrestBack = false; // otherwise x is the toe
};

// Everything but the cost. While stability is OUT the wall is strengthened as the repeat conditions say; the first
// stable wall is the candidate, else the last one tried. The fence height is NO_VALUE without a fence.
std::unique_ptr<CCalcRet> CalcCandidate(const std::shared_ptr<const WallInput>& pInput, const CForm& wall,
                                        const WallPosition& position, double fenceHeight);

// The values through which the chosen dimension steps, from the wall's own.
Steps StrengtheningSteps(const CRepeat& repeat, const CForm& wall);
