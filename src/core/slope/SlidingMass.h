// Which stretch of a slip surface carries soil: the uppermost one that lies below the ground.
#pragma once

#include "core/slope/SlopeSection.h"

// Why a slip surface has no factor.
enum class SlipFault { kNone, kMissesGround, kLeavesSection, kThroughWall, kThroughNoPass, kNotDriven };

struct SlidingMass {
    SlipFault fault = SlipFault::kMissesGround;
    double left = 0.0;
    double right = 0.0;
    double leftCrack = 0.0; // the height of the vertical that closes an end which stays below the ground
    double rightCrack = 0.0;
    int stretches = 0; // of the whole surface, below the ground
};

SlidingMass FindMass(const SlopeSection& section, std::span<const SlipPiece> path);

// The pieces of a path that lie under a mass, cut off at its ends.
SlipPath PathUnder(const SlidingMass& mass, std::span<const SlipPiece> path);

// Whether the slip surface of a mass on a circle, with its cracks, crosses the line from a to b.
bool CrossesLine(const SlidingMass& mass, const SlipCircle& circle, const CDPoint& a, const CDPoint& b);
