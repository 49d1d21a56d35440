// Profiles: heights, pieces and crossings.
#include "core/wall/Profile.h"

#include <algorithm>

namespace {

double Interpolate(const CDPoint& left, const CDPoint& right, double x)
{
    // Both searches below leave the left vertex strictly left of the right one, so the division is
    // never by zero, even at a vertical step. The clamp holds an x that is off by the tolerance to
    // the heights of the ends.
    return left.y + (right.y - left.y) * std::clamp((x - left.x) / (right.x - left.x), 0.0, 1.0);
}

Points::const_iterator FirstAfter(const Points& profile, double x)
{
    // A vertex at x itself counts as passed, so at a step the height is read on the right side.
    return std::ranges::upper_bound(profile, x + kTiny, {}, &CDPoint::x);
}

Points::const_iterator FirstFrom(const Points& profile, double x)
{
    // A vertex at x itself counts as still ahead, so at a step the height is read on the left
    // side.
    return std::ranges::lower_bound(profile, x - kTiny, {}, &CDPoint::x);
}

double HeightAt(const Points& profile, Points::const_iterator next, double x)
{
    // The profile must have at least one vertex. Left of the first and right of the last it runs
    // on level. For a step from 1 to 3 at x = 2, HeightBefore gives 1 and HeightAfter 3.
    if (next == profile.begin())
        return profile.front().y;
    return next == profile.end() ? profile.back().y : Interpolate(next[-1], *next, x);
}

} // namespace

void Extend(Points& line, const CDPoint& point)
{
    if (!line.empty()) {
        const CDPoint step = point - line.back();
        const double length = std::abs(step.x) + std::abs(step.y);
        if (length <= kTiny)
            return;
        if (line.size() > 1) {
            const CDPoint last = line.back() - line[line.size() - 2];
            const double turn = Cross(last, step);
            // The tolerance grows with the lengths of both segments, so long ones are not kept
            // apart by rounding.
            if (std::abs(turn) <= kTiny * (length + std::abs(last.x) + std::abs(last.y))) {
                // Also a segment that doubles back, which would leave a spike without area.
                line.pop_back();
                // Starts over, because the point may now repeat the new end or continue the
                // segment before it: after (0, 0) and (2, 0), another (0, 0) leaves just one
                // vertex.
                return Extend(line, point);
            }
        }
    }
    line.emplace_back(point.x, point.y);
}

void Extend(Points& line, const Points& more)
{
    for (const CDPoint& point : more)
        Extend(line, point);
}

Points Simplified(const Points& line)
{
    Points simple;
    simple.reserve(line.size());
    Extend(simple, line);
    return simple;
}

double HeightBefore(const Points& profile, double x)
{
    return HeightAt(profile, FirstFrom(profile, x), x);
}

double HeightAfter(const Points& profile, double x)
{
    return HeightAt(profile, FirstAfter(profile, x), x);
}

Points Between(const Points& profile, double from, double to)
{
    // Steps at the two ends stay outside: the piece starts at the height right of the first x and
    // ends at the height left of the second. If the second x is not beyond the first, a single
    // point comes back.
    Points piece = {{from, HeightAfter(profile, from)}};
    for (auto vertex = FirstAfter(profile, from); vertex != profile.end() && vertex->x < to - kTiny; ++vertex)
        piece.push_back(*vertex);
    if (to > from + kTiny)
        piece.emplace_back(to, HeightBefore(profile, to));
    return piece;
}

Points UpTo(const Points& profile, const CDPoint& point)
{
    // The profile is followed to the height left of x, then vertically to the point, so a point
    // partway up a step keeps the lower part of that step.
    Points piece(profile.begin(), FirstFrom(profile, point.x));
    Extend(piece, CDPoint(point.x, HeightBefore(profile, point.x)));
    Extend(piece, point);
    return piece;
}

Points OnFrom(const Points& profile, const CDPoint& point)
{
    // The mirror of UpTo: from the point vertically to the height right of x, then along the
    // remaining vertices.
    Points piece = {point};
    Extend(piece, CDPoint(point.x, HeightAfter(profile, point.x)));
    for (auto vertex = FirstAfter(profile, point.x); vertex != profile.end(); ++vertex)
        Extend(piece, *vertex);
    return piece;
}

std::optional<CDPoint> FirstEmergence(const Points& profile, const CDPoint& from, const CDPoint& to)
{
    // For a segment straight up the lower side of a step decides. A start already at or above that
    // height is itself the answer.
    if (to.x - from.x <= kTiny) {
        const double height = std::min(HeightBefore(profile, from.x), HeightAfter(profile, from.x));
        if (to.y < height - kTiny)
            return std::nullopt;
        return CDPoint(from.x, std::max(from.y, height));
    }

    const double gradient = (to.y - from.y) / (to.x - from.x);
    auto next = FirstAfter(profile, from.x);
    double x = from.x;
    // Depth is how far the segment lies below the profile. It changes linearly between vertices,
    // so a crossing can only lie in a piece where it runs out.
    double depth = HeightAt(profile, next, x) - from.y;
    if (depth <= kTiny)
        return from;
    for (;; ++next) {
        const bool last = next == profile.end() || next->x >= to.x;
        const double nextX = last ? to.x : next->x;
        // The height left of the end is taken, so a step exactly there does not count.
        const double nextY = last ? HeightBefore(profile, to.x) : next->y;
        const double nextDepth = nextY - (from.y + gradient * (nextX - from.x));
        if (nextDepth <= kTiny) {
            // With a depth of 2 at one end and -1 at the other, the crossing is 2/3 along. A
            // remaining depth within the tolerance would push the ratio past 1, hence the limit.
            // At a step x does not move.
            x += (nextX - x) * std::min(1.0, depth / (depth - nextDepth));
            return CDPoint(x, from.y + gradient * (x - from.x));
        }
        if (last)
            return std::nullopt;
        x = nextX;
        depth = nextDepth;
    }
}

std::optional<CDPoint> FirstRiseAbove(const Points& profile, const CDPoint& from, double gradient)
{
    auto next = FirstAfter(profile, from.x);
    double x = from.x;
    double rise = HeightAt(profile, next, x) - from.y;
    if (rise > kTiny)
        return from;
    for (; next != profile.end(); ++next) {
        const double nextRise = next->y - (from.y + gradient * (next->x - from.x));
        if (nextRise > kTiny) {
            // A rise of -1 followed by 3 puts the crossing at 1/4 of the piece. A start above the
            // line by less than the tolerance would give a negative ratio, hence the limit at 0.
            x += (next->x - x) * std::max(0.0, rise / (rise - nextRise));
            return CDPoint(x, from.y + gradient * (x - from.x));
        }
        x = next->x;
        rise = nextRise;
    }
    return std::nullopt;
}

double XAtHeight(const Points& face, double y)
{
    if (y <= face.front().y)
        return face.front().x;
    for (std::size_t i = 1; i < face.size(); ++i) {
        const CDPoint& low = face[i - 1];
        const CDPoint& high = face[i];
        // Level pieces are passed over, which also avoids dividing by zero; the piece below a step
        // is met first and gives its x.
        if (y <= high.y + kTiny && high.y > low.y)
            return low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y);
    }
    return face.back().x;
}

Points FaceBetween(const Points& face, double low, double high)
{
    Points piece = {{XAtHeight(face, low), low}};
    for (const CDPoint& vertex : face) {
        // A vertex at the low end is kept, so a step there belongs to the piece; one at the high
        // end is left out.
        if (vertex.y > low - kTiny && vertex.y < high - kTiny)
            Extend(piece, vertex);
    }
    Extend(piece, CDPoint(XAtHeight(face, high), high));
    return piece;
}

PolygonMeasure MeasurePolygon(const Points& polygon)
{
    if (polygon.empty())
        return {};
    // Triangles that fan out from the first vertex keep their digits far from the origin.
    const CDPoint origin = polygon.front();
    double twiceArea = 0.0;
    CDPoint moment(0.0, 0.0);
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const CDPoint a = polygon[i - 1] - origin;
        const CDPoint b = polygon[i] - origin;
        const double cross = Cross(a, b);
        twiceArea += cross;
        // Each triangle weighs its centroid (a + b) / 3 by its signed area, so notches subtract. A
        // unit square gives twice the area 2 and a moment of (3, 3), hence the centroid (0.5,
        // 0.5).
        moment = moment + (a + b) * cross;
    }
    // Without area there is nothing to divide by, so the first vertex stands in for the centroid.
    if (std::abs(twiceArea) <= kTiny * kTiny)
        return {0.0, origin};
    return {std::abs(twiceArea) / 2.0, origin + moment / (3.0 * twiceArea)};
}

Points Enclosed(const Points& lower, const Points& upper)
{
    Points polygon = Simplified(lower);
    // The upper line is walked backwards to close the ring; a last vertex equal to the first is
    // dropped after that.
    for (auto vertex = upper.rbegin(); vertex != upper.rend(); ++vertex)
        Extend(polygon, *vertex);
    if (polygon.size() > 1 && polygon.back() == polygon.front())
        polygon.pop_back();
    return MeasurePolygon(polygon).area > kTiny ? polygon : Points();
}
