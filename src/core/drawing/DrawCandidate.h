// What a candidate adds to the drawing of its section.
#pragma once

#include "core/drawing/Sketch.h"

#include <array>

class CCalcRet;

// The cut and the main dimensions of a placed wall; of one that cannot be placed, its outline and the reason.
void SketchCandidate(Sketch& sketch, const CCalcRet& candidate, bool withDimensions = true);
void SketchFence(Sketch& sketch, const CCalcRet& candidate, bool withJumpLine);

// The finished ground in front of a placed wall and behind it, in wall coordinates, from left to right.
std::array<Points, 2> FinishedGroundOf(const CCalcRet& candidate);

// The world rectangle round the wall, its earthworks and its fence; empty when the wall has no place.
QRectF Surroundings(const CCalcRet& candidate);
