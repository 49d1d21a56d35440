#include "core/slope/SlipPath.h"

#include "core/numbers/Angle.h"

namespace {

constexpr double kVertical = 1e-6;    // m; a section narrower than this is vertical
constexpr double kStraight = 1e-4;    // m; three points that bulge less than this form no arc
constexpr double kAboveCentre = 1e-3; // m; how far an end typed to the millimetre may overshoot a half-circle
constexpr double kDrawingStep = Radians(1.0);

std::optional<SlipCircle> CircleThrough(const CDPoint& a, const CDPoint& b, const CDPoint& c)
{
    const CDPoint u = b - a;
    const CDPoint v = c - a;
    const double cross = Cross(u, v);
    if (std::abs(cross) <= kStraight * a.DistanceTo(c))
        return std::nullopt;
    const double uu = u.x * u.x + u.y * u.y;
    const double vv = v.x * v.x + v.y * v.y;
    const CDPoint centre = CDPoint(v.y * uu - u.y * vv, u.x * vv - v.x * uu) / (2.0 * cross);
    return SlipCircle{a.x + centre.x, a.y + centre.y, std::hypot(centre.x, centre.y)};
}

// The arc that point i begins or halves, as the index of its first point; -1 for a straight section.
int ArcStart(const Points& points, int i)
{
    return BeginsArc(points, i) ? i : BeginsArc(points, i - 1) ? i - 1 : -1;
}

std::optional<SlipCircle> CircleAt(const Points& points, int start)
{
    return start < 0 ? std::nullopt : CircleThrough(points[start], points[start + 1], points[start + 2]);
}

// 1 when the arc from its first point runs counter-clockwise, else -1.
int Turn(const Points& points, int start)
{
    return Cross(points[start + 1] - points[start], points[start + 2] - points[start]) > 0.0 ? 1 : -1;
}

// Appends the points that lie strictly between a and b.
void AppendArc(Points& out, const SlipCircle& circle, const CDPoint& a, const CDPoint& b, int turn)
{
    const double from = std::atan2(a.y - circle.y, a.x - circle.x);
    double sweep = std::atan2(b.y - circle.y, b.x - circle.x) - from;
    if (sweep * turn < 0.0)
        sweep += turn * Radians(360.0);
    const int steps = int(std::ceil(std::abs(sweep) / kDrawingStep));
    for (int i = 1; i < steps; ++i) {
        const double angle = from + sweep * i / steps;
        out.emplace_back(circle.x + circle.r * std::cos(angle), circle.y + circle.r * std::sin(angle));
    }
}

} // namespace

bool BeginsArc(const Points& points, int i)
{
    // The middle point of an arc cannot begin another, so in a row of flags every second one counts.
    int flags = 0;
    for (int j = i; j >= 0 && i + 2 < int(points.size()) && points[j].flag; --j)
        ++flags;
    return flags % 2 == 1;
}

std::optional<SlipPath> PathThrough(const Points& points)
{
    if (points.size() < 2)
        return std::nullopt;
    const int way = points.back().x > points.front().x ? 1 : -1;
    const int sections = int(points.size()) - 1;
    SlipPath path;
    for (int i = 0; i < sections; ++i) {
        const CDPoint& left = points[way > 0 ? i : i + 1];
        const CDPoint& right = points[way > 0 ? i + 1 : i];
        const int start = ArcStart(points, i);
        const auto circle = CircleAt(points, start);
        if (right.x - left.x < kVertical) {
            const bool crack = !circle && right.x - left.x > -kVertical && (i == 0 || i == sections - 1);
            if (!crack && left != right)
                return std::nullopt;
        } else if (circle) {
            const int bend = Turn(points, start) * way;
            if (std::max(bend * (left.y - circle->y), bend * (right.y - circle->y)) > kAboveCentre)
                return std::nullopt;
            path.push_back({left.x, right.x, bend, *circle, {}});
        } else {
            path.push_back({left.x, right.x, 0, {}, SlopeLine::Through(left, right)});
        }
    }
    if (way < 0)
        std::ranges::reverse(path);
    return path.empty() ? std::nullopt : std::optional(path);
}

Points Flatten(const Points& points)
{
    Points out;
    for (int i = 0; i < int(points.size()); ++i) {
        out.emplace_back(points[i].x, points[i].y);
        const int start = ArcStart(points, i);
        if (const auto circle = CircleAt(points, start))
            AppendArc(out, *circle, points[i], points[i + 1], Turn(points, start));
    }
    return out;
}

Points Flatten(const SlipPath& path)
{
    Points out;
    for (const SlipPiece& piece : path) {
        const CDPoint left(piece.left, piece.At(piece.left));
        const CDPoint right(piece.right, piece.At(piece.right));
        if (out.empty())
            out.push_back(left);
        if (piece.bend)
            AppendArc(out, piece.circle, left, right, piece.bend);
        out.push_back(right);
    }
    return out;
}
