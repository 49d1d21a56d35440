// Profiles: lines that run from left to right, may step vertically, and continue level beyond their ends.
#pragma once

#include "core/geometry/Point.h"

#include <optional>

// Lengths that differ by less are taken as equal, so that rounding never decides a case.
inline constexpr double kTiny = 1.0e-9;

// Appends a vertex. A repeated one is dropped, and one that continues the last segment replaces its end.
void Extend(Points& line, const CDPoint& point);
void Extend(Points& line, const Points& more);
// Without repeated and collinear vertices.
Points Simplified(const Points& line);

// The height just left and just right of x; they differ at a vertical step.
double HeightBefore(const Points& profile, double x);
double HeightAfter(const Points& profile, double x);

// The stretch between two x.
Points Between(const Points& profile, double from, double to);
// The profile up to a point that lies on it, and from such a point on.
Points UpTo(const Points& profile, const CDPoint& point);
Points OnFrom(const Points& profile, const CDPoint& point);

// The first point of a segment, which runs rightward or straight up, that is not below the profile.
std::optional<CDPoint> FirstEmergence(const Points& profile, const CDPoint& from, const CDPoint& to);
// Where the profile first rises above the line that runs rightward from a point at a gradient.
std::optional<CDPoint> FirstRiseAbove(const Points& profile, const CDPoint& from, double gradient);

// A face runs upward, may step level, and continues vertically beyond its ends. At a step its x is that below it.
double XAtHeight(const Points& face, double y);
Points FaceBetween(const Points& face, double low, double high);

struct PolygonMeasure {
    double area = 0.0;
    CDPoint centroid;
};
PolygonMeasure MeasurePolygon(const Points& polygon);
// The polygon between two lines that both run the same way; empty when it has no area.
Points Enclosed(const Points& lower, const Points& upper);
