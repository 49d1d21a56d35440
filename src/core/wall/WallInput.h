// Everything that the wall calculations read, as plain values that all threads may share.
#pragma once

#include "core/geometry/Point.h"
#include "core/geometry/TisoProp.h"
#include "core/model/CalcCond.h"
#include "core/model/DanmenCond.h"
#include "core/model/DigShave.h"
#include "core/model/Impact.h"
#include "core/model/KajuCond.h"
#include "core/model/Property.h"
#include "core/model/Repeat.h"
#include "core/wall/Steps.h"

#include <optional>

struct WallInput {
    // The section, from left to right
    double direction = 1.0; // −1 when the slope rises to the left
    double bottom = 0.0;
    Points ground;
    Points water; // empty when groundwater is not considered
    std::vector<Points> stratumLines;
    std::vector<CTisoProp> strata;
    Points jumpLine; // empty when the fence is not studied

    bool deposit = false;
    bool quake = false;
    CProperty constants;
    CDigShave dig;
    CCalcCond earth;
    std::array<CKajuCond, 2> loads;
    CImpact impact;
    CDanmenCond sections;
    CRepeat repeat;

    // Of a case whose checks have passed.
    static WallInput Of(const CCase& source, const CRepeat& repeat);
    // What its candidates were calculated with; none when that has changed since.
    static std::optional<WallInput> OfCandidates(const CCase& source);
};

// The trial angles of the earth pressure or of the collapsed soil.
Steps TrialAngles(const auto& conditions)
{
    return {conditions.m_dOmegaFrom, conditions.m_bFixAngle ? NO_VALUE : conditions.m_dOmegaTo,
            conditions.m_dOmegaStep};
}
