#include "core/geometry/Polyline.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {
constexpr double kTiny = 1.0e-9;

double HeightOnSegment(CDPoint a, CDPoint b, double x)
{
    return x == b.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// Appends a vertex, and drops the one before it when that only lies on the way.
void Extend(Points& line, CDPoint point)
{
    if (!line.empty() && line.back().DistanceTo(point) < kTiny)
        return;
    const std::size_t n = line.size();
    if (n >= 2 && NearestOnSegment(line[n - 2], point, line[n - 1]).DistanceTo(line[n - 1]) < kTiny)
        line.pop_back();
    line.emplace_back(point.x, point.y);
}

// The ceiling's heights at x1 and x2, between which it has no vertex; so a step at either end is seen from within.
std::pair<double, double> CeilingOver(const Points& ceiling, double x1, double x2)
{
    const auto next = std::ranges::upper_bound(ceiling, (x1 + x2) / 2, {}, &CDPoint::x);
    if (next == ceiling.begin() || next == ceiling.end()) {
        const double level = (next == ceiling.begin() ? ceiling.front() : ceiling.back()).y;
        return {level, level};
    }
    return {HeightOnSegment(next[-1], *next, x1), HeightOnSegment(next[-1], *next, x2)};
}

void PressPiece(Points& pressed, CDPoint a, CDPoint b, const Points& ceiling)
{
    const auto [limitA, limitB] = CeilingOver(ceiling, a.x, b.x);
    const double overA = a.y - limitA;
    const double overB = b.y - limitB;
    Extend(pressed, {a.x, std::min(a.y, limitA)});
    if (overA * overB < 0)
        Extend(pressed, a + (b - a) * (overA / (overA - overB)));
    Extend(pressed, {b.x, std::min(b.y, limitB)});
}

// Takes out the vertices at which the outline turns back on itself, until none is left.
void RemoveSpikes(Points& polygon)
{
    for (bool removed = true; removed;) {
        removed = false;
        for (std::size_t i = 0; i < polygon.size() && polygon.size() >= 3;) {
            const std::size_t n = polygon.size();
            const CDPoint in = polygon[i] - polygon[(i + n - 1) % n];
            const CDPoint out = polygon[(i + 1) % n] - polygon[i];
            if (std::abs(Cross(in, out)) < kTiny && in.x * out.x + in.y * out.y < kTiny * kTiny) {
                polygon.erase(polygon.begin() + i);
                removed = true;
            } else {
                ++i;
            }
        }
    }
    if (polygon.size() < 3)
        polygon.clear();
}
} // namespace

double LineHeight(const Points& line, double x)
{
    double height = NO_VALUE;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const CDPoint a = line[i - 1];
        const CDPoint b = line[i];
        if (x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x))
            height = std::max(height, a.x == b.x ? std::max(a.y, b.y) : HeightOnSegment(a, b, x));
    }
    return height;
}

// The segments that hold x lie together, from the first that ends at or beyond it.
double OrderedLineHeight(const Points& line, double x)
{
    double height = NO_VALUE;
    if (line.size() < 2)
        return height;
    const auto first = std::ranges::lower_bound(line, x, {}, &CDPoint::x);
    for (auto b = std::max(first, line.begin() + 1); b < line.end() && (b - 1)->x <= x; ++b) {
        const CDPoint a = *(b - 1);
        if (x <= b->x)
            height = std::max(height, a.x == b->x ? std::max(a.y, b->y) : HeightOnSegment(a, *b, x));
    }
    return height;
}

double PolygonArea(const Points& polygon)
{
    double twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return std::abs(twice) / 2;
}

bool PolygonContains(const Points& polygon, CDPoint point)
{
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CDPoint a = polygon[i];
        const CDPoint b = polygon[(i + 1) % polygon.size()];
        if ((a.x > point.x) != (b.x > point.x) && HeightOnSegment(a, b, point.x) > point.y)
            inside = !inside;
    }
    return inside;
}

bool PolygonCrossesItself(const Points& polygon)
{
    const auto straddles = [](CDPoint a, CDPoint b, CDPoint c, CDPoint d) {
        return Cross(b - a, c - a) * Cross(b - a, d - a) < -kTiny;
    };
    const std::size_t n = polygon.size();
    const auto from = [&](std::size_t edge) { return polygon[edge]; };
    const auto to = [&](std::size_t edge) { return polygon[(edge + 1) % n]; };
    const auto left = [&](std::size_t edge) { return std::min(from(edge).x, to(edge).x); };
    const auto right = [&](std::size_t edge) { return std::max(from(edge).x, to(edge).x); };
    // Two edges that cross share some x, so each edge is tried only against those that it meets in a sweep from the
    // left: a long outline costs in proportion to its edges, not to their square.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::ranges::sort(order, {}, left);
    std::vector<std::size_t> open;
    for (const std::size_t edge : order) {
        std::erase_if(open, [&](std::size_t other) { return right(other) < left(edge); });
        for (const std::size_t other : open) {
            const auto [i, j] = std::minmax(edge, other);
            // Neighbours share a vertex; the last edge closes the outline onto the first.
            if (j < i + 2 || i + 2 >= n)
                continue;
            if (straddles(from(i), to(i), from(j), to(j)) && straddles(from(j), to(j), from(i), to(i)))
                return true;
        }
        open.push_back(edge);
    }
    return false;
}

CDPoint NearestOnSegment(CDPoint a, CDPoint b, CDPoint point)
{
    const CDPoint along = b - a;
    const double square = along.x * along.x + along.y * along.y;
    const double share = square > 0 ? ((point.x - a.x) * along.x + (point.y - a.y) * along.y) / square : 0;
    return a + along * std::clamp(share, 0.0, 1.0);
}

Points PressedBelow(const Points& path, const Points& ceiling)
{
    if (ceiling.empty())
        return path;
    Points pressed;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const CDPoint a = path[i - 1];
        const CDPoint b = path[i];
        Points stops;
        for (auto corner = std::ranges::upper_bound(ceiling, std::min(a.x, b.x), {}, &CDPoint::x);
             corner != ceiling.end() && corner->x < std::max(a.x, b.x); ++corner) {
            if (stops.empty() || stops.back().x < corner->x)
                stops.emplace_back(corner->x, HeightOnSegment(a, b, corner->x));
        }
        if (b.x < a.x)
            std::ranges::reverse(stops);
        stops.push_back(b);

        CDPoint from = a;
        for (const CDPoint& to : stops)
            PressPiece(pressed, std::exchange(from, to), to, ceiling);
    }
    return pressed;
}

Points PolygonBelow(const Points& polygon, const Points& ceiling)
{
    if (polygon.empty())
        return {};
    Points closed = polygon;
    closed.push_back(polygon.front());
    Points rest = PressedBelow(closed, ceiling);
    RemoveSpikes(rest);
    return rest;
}

Points PolygonBetween(const Points& upper, const Points& lower)
{
    Points polygon = upper;
    polygon.insert(polygon.end(), lower.rbegin(), lower.rend());
    RemoveSpikes(polygon);
    return polygon;
}

Points UpperOutline(const std::vector<const Points*>& polygons)
{
    std::vector<double> xs;
    for (const Points* polygon : polygons) {
        for (const CDPoint& vertex : *polygon)
            xs.push_back(vertex.x);
    }
    std::ranges::sort(xs);
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < kTiny; }), xs.end());

    // Between two neighbouring vertices no edges cross, so the one that is highest in the middle is highest all along.
    // Each edge is offered to the gaps that it spans, in the order of the polygons, and the first of equals stays.
    std::vector<double> middles(xs.size() > 1 ? xs.size() - 1 : 0);
    for (std::size_t k = 0; k < middles.size(); ++k)
        middles[k] = (xs[k] + xs[k + 1]) / 2;
    std::vector<double> highest(middles.size(), NO_VALUE);
    std::vector<std::pair<CDPoint, CDPoint>> edgeOf(middles.size());
    for (const Points* polygon : polygons) {
        for (std::size_t i = 0; i < polygon->size(); ++i) {
            const CDPoint a = (*polygon)[i];
            const CDPoint b = (*polygon)[(i + 1) % polygon->size()];
            // The gaps whose middle m has (a.x > m) != (b.x > m).
            const auto first = std::ranges::lower_bound(middles, std::min(a.x, b.x));
            const auto end = std::ranges::lower_bound(middles, std::max(a.x, b.x));
            for (auto middle = first; middle != end; ++middle) {
                const std::size_t k = std::size_t(middle - middles.begin());
                if (const double height = HeightOnSegment(a, b, *middle); height > highest[k]) {
                    highest[k] = height;
                    edgeOf[k] = {a, b};
                }
            }
        }
    }
    Points outline;
    for (std::size_t k = 0; k < middles.size(); ++k) {
        if (HasValue(highest[k])) {
            const auto& [from, to] = edgeOf[k];
            Extend(outline, {xs[k], HeightOnSegment(from, to, xs[k])});
            Extend(outline, {xs[k + 1], HeightOnSegment(from, to, xs[k + 1])});
        }
    }
    return outline;
}

bool SameVertices(const Points& a, const Points& b)
{
    return a == b && std::ranges::equal(a, b, {}, &CDPoint::flag, &CDPoint::flag);
}
