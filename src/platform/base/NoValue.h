// The marks for a number that was not entered or could not be computed.
#pragma once

inline constexpr double NO_VALUE = -9.0e32;
// The report's blank; it is treated like NO_VALUE everywhere.
inline constexpr double NO_VALUE_POS = 9.0e32;

// False for both marks, and for NaN and infinity.
constexpr bool HasValue(double value)
{
    return value > NO_VALUE && value < NO_VALUE_POS;
}

template <typename... Values>
constexpr bool HasValues(Values... values)
{
    return (HasValue(values) && ...);
}

constexpr double ValueOr(double value, double fallback)
{
    return HasValue(value) ? value : fallback;
}
