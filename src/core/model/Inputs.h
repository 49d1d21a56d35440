// The fingerprints of results: copies of the inputs that each kind of result depends on. What no result depends on
// (names, colours, values that a dialog only derives) is blanked, so that two copies are equal exactly when a new
// calculation would give the same.
#pragma once

#include "core/model/Design.h"

struct SectionInputs {
    Points ground;
    Points water;
    std::vector<Points> stratumLines;
    std::vector<CTisoProp> strata;
    double bottom;

    explicit SectionInputs(const CCase& source);
    bool operator==(const SectionInputs&) const = default;
};

struct WallInputs {
    SectionInputs section;
    CProperty constants;
    bool deposit;
    bool quake;
    CForm form;
    CDigShave excavation;
    CCalcCond earthPressure;
    std::array<CKajuCond, 2> loads;
    CImpact impact;
    CDanmenCond stress;

    explicit WallInputs(const CCase& source);
    bool operator==(const WallInputs&) const = default;
};

// A change of these only makes the costs of the candidates be worked out again.
struct CostInputs {
    std::vector<CKousyuArray> prices;
    int subtotalMode;
    std::array<int, 3> protection;
    std::vector<int> costClasses;

    explicit CostInputs(const CCase& source);
    bool operator==(const CostInputs&) const = default;
};

// What the designated slip surface and the search have in common. New candidates drop both outright. The planned
// factors are no part of it: verdicts and restraint forces are worked out when they are shown.
struct SlopeInputs {
    SectionInputs section;
    Slicing slicing;
    double kh;
    std::array<std::array<TOP_KAJU, CKajuCond::kCount>, 2> surcharges;
    int formula;
    std::array<bool, 5> studied;
    int examined; // by its place in the trial, which sorting does not change; −1 none

    explicit SlopeInputs(const CCase& source);
    bool operator==(const SlopeInputs&) const = default;
};

struct SlipInputs {
    SlopeInputs slope;
    Points surface;
    std::vector<int> arcMarks;
    std::vector<double> backCalculation; // Fs, C and φ; empty with the strength of the strata
    std::array<double, 2> strength{};    // C and φ, where they are not the strata's

    explicit SlipInputs(const CCase& source);
    bool operator==(const SlipInputs&) const = default;
};

struct SearchInputs {
    SlopeInputs slope;
    std::vector<double> settings;
    std::vector<bool> noPassStrata;

    explicit SearchInputs(const CCase& source);
    bool operator==(const SearchInputs&) const = default;
};
