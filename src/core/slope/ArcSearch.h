// The search for the critical arc, from plain values to the mesh of trials.
#pragma once

#include "core/slope/RepMesh.h"
#include "core/slope/Slicer.h"

inline constexpr int kMostTrials = 2'000'000;

// All that decides the factor of a slip surface in one situation.
struct SlopeModel {
    SlopeSection section;
    SlopeFormula formula;
    SliceRule rule;
};

struct SearchSetup {
    std::array<std::optional<SlopeModel>, kSituations> situations; // those that are studied
    Points existingGround;
    double leftLimit = NO_VALUE;
    double rightLimit = NO_VALUE;
    CArcNotLine notLine;
};

// Every trial of an arc set, on all threads. None when it is cancelled, or refused with a reason.
std::shared_ptr<CRepMesh> SearchArcs(const CArcSetRadius& arcs, const SearchSetup& setup);
