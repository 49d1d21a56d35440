// How many decimals a number holds: an entered value, which a design file may give more decimals than its field
// shows, is shown and printed with all of them, so that what is read is what is used.
#pragma once

#include "platform/base/NoValue.h"

#include <algorithm>
#include <cmath>

inline constexpr int kMostEnteredDecimals = 4;

// Whether the value is a whole number of steps of that many decimals.
inline bool HoldsNoMoreDecimals(double value, int decimals)
{
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    // The noise that binary arithmetic leaves in a decimal such as 28.728 is far below a step.
    const double steps = value / (1.0 / scale);
    return std::abs(steps - std::round(steps)) <= 1.0e-6 + std::abs(steps) * 1.0e-13;
}

// At least `decimals`; more where the value holds them, up to kMostEnteredDecimals.
inline int HeldDecimals(double value, int decimals)
{
    if (!HasValue(value))
        return decimals;
    for (int held = std::max(decimals, 0); held < kMostEnteredDecimals; ++held)
        if (HoldsNoMoreDecimals(value, held))
            return held;
    return std::max(decimals, kMostEnteredDecimals);
}

// An entered value with the decimals that it holds; one of more than a file keeps, which was calculated, with
// `decimals`.
inline int ShownDecimals(double value, int decimals)
{
    const int held = HeldDecimals(value, decimals);
    return HasValue(value) && HoldsNoMoreDecimals(value, held) ? held : decimals;
}
