// A point of the section, in metres: x to the right, y up.
#pragma once

#include "platform/base/NoValue.h"

#include <QPoint>
#include <cmath>
#include <vector>

class CDPoint
{
public:
    double x = NO_VALUE;
    double y = NO_VALUE;
    int flag = 0; // on a slip surface: a three-point arc begins here

    constexpr CDPoint() = default;
    constexpr CDPoint(double x, double y, int flag = 0) : x(x), y(y), flag(flag) {}
    CDPoint& operator=(const QPoint& point) { return *this = CDPoint(point.x(), point.y()); }

    int GetFlag() const { return flag; }
    void SetFlag(int value) { flag = value; }
    constexpr bool IsSet() const { return HasValues(x, y); }
    double DistanceTo(const CDPoint& other) const { return std::hypot(other.x - x, other.y - y); }

    // Points nearer than a tenth of a millimetre are the same point.
    bool operator==(const CDPoint& other) const { return DistanceTo(other) < 0.0001; }

    constexpr CDPoint operator+(const CDPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr CDPoint operator-(const CDPoint& other) const { return {x - other.x, y - other.y}; }
    constexpr CDPoint operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr CDPoint operator/(double divisor) const { return {x / divisor, y / divisor}; }
};

// The vertices of a polyline, or of a polygon without its first vertex repeated.
using Points = std::vector<CDPoint>;

// The cross product of two vectors: positive when b turns counter-clockwise from a, 0 when they are parallel.
constexpr double Cross(const CDPoint& a, const CDPoint& b)
{
    return a.x * b.y - a.y * b.x;
}
