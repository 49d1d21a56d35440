// The path of falling rock: the existing ground offset along its normal by the jump height.
#pragma once

#include "core/geometry/Point.h"

// Its height at an x within the ground line. It rounds a convex corner of the ground.
double JumpHeightAt(const Points& ground, double jump, double x);
// The whole path, from left to right.
Points JumpLine(const Points& ground, double jump);
