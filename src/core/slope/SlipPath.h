// A slip surface as the calculation sees it: straight and circular pieces, left to right.
#pragma once

#include "core/geometry/Point.h"

#include <algorithm>
#include <array>
#include <optional>

// A straight line that is not vertical.
struct SlopeLine {
    double x0 = 0.0;
    double y0 = 0.0;
    double slope = 0.0;

    static SlopeLine Through(const CDPoint& a, const CDPoint& b) { return {a.x, a.y, (b.y - a.y) / (b.x - a.x)}; }
    double At(double x) const { return y0 + slope * (x - x0); }
};

struct SlipCircle {
    double x = 0.0;
    double y = 0.0;
    double r = 0.0;

    // How far the circle lies above and below its centre at an x.
    double HalfChord(double at) const { return std::sqrt(std::max(0.0, (r - (at - x)) * (r + (at - x)))); }
};

// One section (kukan) of a slip surface.
struct SlipPiece {
    double left = 0.0;
    double right = 0.0;
    int bend = 0;      // 0 straight; 1 on the lower half of the circle; -1 on the upper half
    SlipCircle circle; // when it bends
    SlopeLine line;    // when it is straight

    static SlipPiece LowerHalf(const SlipCircle& circle)
    {
        return {circle.x - circle.r, circle.x + circle.r, 1, circle, {}};
    }

    double At(double x) const { return bend ? circle.y - bend * circle.HalfChord(x) : line.At(x); }
    double Lowest() const { return bend > 0 ? At(std::clamp(circle.x, left, right)) : std::min(At(left), At(right)); }

    // The x, ascending, at which the piece meets a line, whatever its own ends; NO_VALUE_POS for each that is missing.
    std::array<double, 2> Crossings(const SlopeLine& other) const;
};

using SlipPath = std::vector<SlipPiece>;

// The pieces between the points of a polyline that runs either way, in which a flagged point begins a three-point arc.
// Vertical stretches at the two ends (cracks) are left out. None when it turns back on itself or has no width.
std::optional<SlipPath> PathThrough(const Points& points);

// Whether the section from point i to the next is the first half of a three-point arc.
bool BeginsArc(const Points& points, int i);

// The polyline with each arc divided finely enough to be drawn, in the order of its points.
Points Flatten(const Points& points);
Points Flatten(const SlipPath& path);

inline std::array<double, 2> SlipPiece::Crossings(const SlopeLine& other) const
{
    std::array<double, 2> xs = {NO_VALUE_POS, NO_VALUE_POS};
    if (!bend) {
        if (line.slope != other.slope)
            xs[0] = left + (other.At(left) - line.At(left)) / (line.slope - other.slope);
        return xs;
    }
    // With the centre as origin the line is y = m·x + h.
    const double m = other.slope;
    const double h = other.At(circle.x) - circle.y;
    const double k = 1.0 + m * m;
    const double discriminant = k * circle.r * circle.r - h * h;
    if (discriminant <= 0.0)
        return xs;
    const double root = std::sqrt(discriminant);
    int found = 0;
    for (const double x : {(-m * h - root) / k, (-m * h + root) / k}) {
        if (bend * (m * x + h) <= 0.0)
            xs[found++] = circle.x + x;
    }
    return xs;
}
