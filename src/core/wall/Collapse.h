// The collapse of the slope: the force of the moving soil on the wall, and whether the pocket catches it.
#pragma once

#include "core/wall/ImpactRet.h"
#include "core/wall/Site.h"

// From the slope that `result` describes (H, θu, θd, Xb) it fills a, bu, bd, Fsm, Vs and the force on the wall:
// Fsm = ρm·g·hsm·[bu/a·(1 − exp(−2aH/(hsm·sinθu)))·cos²(θu − θd)·exp(−2a·Xb/hsm) + bd/a·(1 − exp(−2a·Xb/hsm))]
void CalcMovingForce(CImpactRet& result, const CImpact& debris, double g);

// All of it for a placed wall. The fence height is NO_VALUE without a fence.
CImpactRet StudyCollapse(const WallInput& input, const Site& site, double fenceHeight);
