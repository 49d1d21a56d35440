// Angles are held in degrees.
#pragma once

inline constexpr double kPi = 3.141592654;

constexpr double Radians(double degrees)
{
    return degrees / 180.0 * kPi;
}

constexpr double Degrees(double radians)
{
    return radians / kPi * 180.0;
}
