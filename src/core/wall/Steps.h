// The values of a range that is entered as from, to and pitch.
#pragma once

#include "platform/base/NoValue.h"

#include <algorithm>
#include <cmath>

// They run from `from` toward `to`, upward or downward. An empty end or pitch means one value.
struct Steps {
    double from = NO_VALUE;
    double to = NO_VALUE;
    double pitch = NO_VALUE;

    bool HasRange() const { return HasValues(to, pitch); }
    bool HasZeroPitch() const { return HasRange() && pitch <= 0.0; }

    int Count() const
    {
        constexpr double kMost = 1.0e9;
        if (!HasRange() || HasZeroPitch())
            return 1;
        return int(std::min(std::abs(to - from) / pitch + 1.0e-6, kMost)) + 1;
    }

    // Rounded, so that 0.1 + 2 × 0.1 is the 0.3 that a person would have entered.
    double operator[](int i) const
    {
        return i == 0 ? from : std::round((from + std::copysign(pitch, to - from) * i) * 1.0e9) / 1.0e9;
    }

    double Last() const { return (*this)[Count() - 1]; }
};
