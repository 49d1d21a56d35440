// What building a placed wall takes, for the length of wall that the estimate is made for.
#pragma once

#include "core/cost/PriceItems.h"
#include "core/wall/WallGeometry.h"

#include <array>

inline constexpr double kEstimateLength = 10.0; // m

// The ground in which the wall is built.
struct CostSite {
    const Points& ground;
    std::vector<Points> stratumLines; // top down
    std::vector<int> soilClasses;     // of each stratum: one more than there are lines
};

struct Quantities {
    // m³
    std::array<double, PriceItem::kSoilClasses> excavation{};
    double backfill = 0;
    double surplus = 0; // what is dug and not filled back
    double concrete = 0;
    double cribBody = 0;
    // m²
    std::array<double, 3> protection{}; // the exposed 1:n1 face, and the cut above it in each of two strata
    double trimming = 0;                // all three
    double formwork = 0;
    double bedding = 0;
};

// `ground` is the one that the wall was placed on, from which its geometry gives its lines and fills.
Quantities MeasureWorks(const CForm& form, const WallGeometry& geometry, const Points& ground, const CostSite& site);
