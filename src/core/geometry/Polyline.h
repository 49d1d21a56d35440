// Measures of polylines and polygons given as plain vertices.
#pragma once

#include "core/geometry/Point.h"

// The height of a line at x; NO_VALUE beyond its ends. At a vertical step or an overhang it is the highest one.
double LineHeight(const Points& line, double x);
// The same for a line whose x never goes back, found by halving.
double OrderedLineHeight(const Points& line, double x);

// The area of a polygon, whichever way round it runs.
double PolygonArea(const Points& polygon);
bool PolygonContains(const Points& polygon, CDPoint point);
// Whether two edges of the polygon pass through each other, so that it encloses no single area.
bool PolygonCrossesItself(const Points& polygon);

// The point of the segment from a to b that is nearest to `point`.
CDPoint NearestOnSegment(CDPoint a, CDPoint b, CDPoint point);

// `path` with every stretch that rises above `ceiling` pressed down on to it. The path may run in any direction; the
// ceiling runs left to right and continues level beyond its ends.
Points PressedBelow(const Points& path, const Points& ceiling);
// The same for a polygon: what is left of it below the ceiling.
Points PolygonBelow(const Points& polygon, const Points& ceiling);
// The polygon between two lines that run the same way, without the ends along which they coincide.
Points PolygonBetween(const Points& upper, const Points& lower);
// The outline, left to right, that polygons which do not overlap show from above.
Points UpperOutline(const std::vector<const Points*>& polygons);

// Whether both have the same vertices with the same marks of arcs.
bool SameVertices(const Points& a, const Points& b);
