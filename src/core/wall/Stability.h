// The checks of a wall or of a section, once the forces on it are known.
#pragma once

#include "core/model/Ouryoku.h"
#include "core/wall/Antei.h"
#include "core/wall/Form.h"

// What the base stands on.
struct Foundation {
    double mu = 0.0;
    double adhesion = 0.0;
    double qa = 0.0; // under normal conditions
};

// Fills the parts of the self weight and their total; kh is 0 without earthquake.
void AddSelfWeight(CAntei& result, const CForm& form, const CProperty& constants, double kh);
// Fills the totals from the rows of forces.
void SumForces(CAntei& result);

// What a load case allows of the eccentricity, as B divided by this, and of the ground reaction, as qa times this.
int EccentricityDivisor(int kase);
double BearingFactor(int kase);
// What a load case allows: it is known also when the forces cannot be computed.
void SetLimits(CAntei& result, const CForm& wall, const Foundation& foundation, int kase);
// Sliding, overturning and bearing, from the totals and the limits.
void CheckStability(CAntei& result, const CForm& wall, double requiredFs);

// The stresses of a stem section from the totals. `increase` is the factor on the allowable stresses.
void CheckStem(CAntei& result, double width, const COuryoku& allowable, double increase);
// Those of the cantilever in front of a toe section, from its self weight and the ground reaction of the whole wall.
void CheckToe(CAntei& result, const CForm& cantilever, const CAntei& wholeWall, double baseWidth,
              const COuryoku& allowable, double increase);
// A toe section that cannot carry anything: it lies beyond the slab, or the wall has no ground reaction.
void FailToe(CAntei& result);
