// The soil between two profiles, cut into vertical strips in which every boundary is straight.
#pragma once

#include "core/wall/Antei.h"

// Areas in the order of DOATU_BUBUN: soil above and below the groundwater line, collapsed soil above and below it.
using SoilAreas = std::array<double, 4>;

struct SoilBody {
    const Points* lower = nullptr;
    const Points* upper = nullptr;
    const Points* water = nullptr;          // none: all is dry
    const Points* collapsedAbove = nullptr; // none: there is no collapsed soil
};

// The areas between two x; nothing counts where the upper profile lies below the lower. The strips are appended to
// `strips` when that is given.
SoilAreas MeasureSoil(const SoilBody& body, double from, double to, std::vector<CArea>* strips = nullptr);
