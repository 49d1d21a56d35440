// The rows of the report's table of entered coordinates (zahyo).
#pragma once

#include "platform/base/NoValue.h"

#include <array>
#include <vector>

struct CInpZahyoRow {
    double x = NO_VALUE;
    std::array<double, 4> y{NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
    std::array<int, 3> pointNo{-1, -1, -1};
};

using CInpZahyoList = std::vector<CInpZahyoRow>;
