// From a case to the ground of a situation: the one place where the slope calculations read their inputs.
#pragma once

#include "core/geometry/GroundLine.h"
#include "core/model/Problem.h"
#include "core/slope/ArcSearch.h"

class CCase;

struct SituationGround {
    std::shared_ptr<CSpTikei> line; // its polygon i is made of the section's soil i
    SlopeModel model;
};

// Why the ground of a case cannot be sliced, for the user; empty when it can. Keyed by the input that holds it.
KeyedProblem SlopeInputProblem(const CCase& source);
QString SlopeDataProblem(const CCase& source);

// None while there is such a problem. Without an examined candidate every situation has the existing ground.
std::optional<SituationGround> BuildSituation(const CCase& source, int situation);
