// The whole calculation of one candidate, from plain values.
#pragma once

#include "core/wall/CalcRet.h"
#include "core/wall/WallInput.h"

#include <optional>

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

// What a design file keeps of the results that take a candidate its time: the wall in each load case and each section.
// A candidate is made again from them and from its inputs, without calculating those; everything else is calculated.
struct StoredCandidate {
    struct Section {
        std::array<std::optional<int>, LOADCASE_COUNT> verdicts; // none: not due in the load case
        std::array<std::array<double, 3>, LOADCASE_COUNT> stresses{};
    };

    int strengthened = 0; // the strengthening step of the wall that was kept; 0 is the wall as entered
    std::array<std::optional<StabilityFigures>, LOADCASE_COUNT> loadCases; // none: not due
    std::vector<Section> stem, toe;                                        // of the entered positions, in their order
};
// Of a trial, in the order of its grid.
using StoredTrial = std::vector<StoredCandidate>;

// The candidate that CalcCandidate gave, from what it stored. Figures that do not fit the candidate (a section too
// many, a load case that is not due) make one that differs, which the caller finds by comparing it with the file.
std::unique_ptr<CCalcRet> RestoreCandidate(const std::shared_ptr<const WallInput>& pInput, const CForm& wall,
                                           const WallPosition& position, double fenceHeight,
                                           const StoredCandidate& stored);

// The values through which the chosen dimension steps, from the wall's own.
Steps StrengtheningSteps(const CRepeat& repeat, const CForm& wall);
