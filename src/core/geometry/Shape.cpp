/*
 * Measures a chain of vertices by extremes, heights, nearest points and ray crossings, and words
 * the reasons for which entered points are refused. Its edge loops go through EdgeCount and
 * EdgeEnd, so that the same code serves open lines and closed polygons. A measure that finds
 * nothing gives NO_VALUE or an unset point, which callers must test before they calculate with it.
 */
#include "core/geometry/Shape.h"

#include "core/geometry/Polyline.h"
#include "core/numbers/Format.h"

#include <algorithm>

QString TooManyPoints(std::size_t count)
{
    if (count <= std::size_t(CShape::kMostPoints))
        return {};
    return QString("点が %1 点あります。1本の線は %2 点までです。")
        .arg(WithCommas(double(count)), WithCommas(CShape::kMostPoints));
}

void CShape::SetAtGrow(int i, CDPoint point)
{
    // Never shrinks the shape. Growing by more than one leaves unset points in the gap, which the
    // caller has to fill.
    SetSize(std::max(GetSize(), i + 1));
    SetAt(i, point);
}

double CShape::Left() const
{
    return IsEmptyShape() ? NO_VALUE : std::ranges::min(m_Points, {}, &CDPoint::x).x;
}

double CShape::Right() const
{
    return IsEmptyShape() ? NO_VALUE : std::ranges::max(m_Points, {}, &CDPoint::x).x;
}

double CShape::Bottom() const
{
    return IsEmptyShape() ? NO_VALUE : std::ranges::min(m_Points, {}, &CDPoint::y).y;
}

double CShape::Top() const
{
    return IsEmptyShape() ? NO_VALUE : std::ranges::max(m_Points, {}, &CDPoint::y).y;
}

double CShape::GetY(double x) const
{
    return LineHeight(m_Points, x);
}

double CShape::GetX(double y) const
{
    double leftmost = NO_VALUE_POS;
    for (int i = 0; i < EdgeCount(); ++i) {
        const CDPoint a = GetAt(i);
        const CDPoint b = EdgeEnd(i);
        // A level edge would divide by zero, so its left end counts. Otherwise x is interpolated:
        // on the edge (0, 0) to (10, 5), y = 2 lies 2/5 of the way along, at x = 4.
        if (y >= std::min(a.y, b.y) && y <= std::max(a.y, b.y))
            leftmost =
                std::min(leftmost, a.y == b.y ? std::min(a.x, b.x) : std::lerp(a.x, b.x, (y - a.y) / (b.y - a.y)));
    }
    return ValueOr(leftmost, NO_VALUE);
}

CDPoint CShape::GetOnlineNear(CDPoint point, double& distance, int& index) const
{
    // The nearest vertex is the value to beat, so it wins a tie with its edges. On an open line it
    // can be the last vertex, which has no edge after it.
    CDPoint nearest = FindNearPoint(point, distance, index);
    for (int i = 0; index >= 0 && i < EdgeCount(); ++i) {
        const CDPoint onEdge = NearestOnSegment(GetAt(i), EdgeEnd(i), point);
        if (onEdge.DistanceTo(point) < distance) {
            nearest = onEdge;
            distance = onEdge.DistanceTo(point);
            index = i;
        }
    }
    return {nearest.x, nearest.y};
}

CDPoint CShape::GetOnlineNear(CDPoint point) const
{
    double distance;
    int index;
    return GetOnlineNear(point, distance, index);
}

CDPoint CShape::FindNearPoint(CDPoint point, double& distance, int& index) const
{
    distance = NO_VALUE;
    index = -1;
    if (IsEmptyShape() || !point.IsSet())
        return {};
    const auto nearest =
        std::ranges::min_element(m_Points, {}, [&](CDPoint vertex) { return vertex.DistanceTo(point); });
    distance = nearest->DistanceTo(point);
    index = int(nearest - m_Points.begin());
    return *nearest;
}

CDPoint CShape::GetCrossPoint(CDPoint from, double radians, double beyond) const
{
    constexpr double kSlack = 1.0e-9; // so that a ray through a vertex misses neither of its edges
    const CDPoint ray(std::cos(radians), std::sin(radians));
    double nearest = NO_VALUE_POS;
    for (int i = 0; from.IsSet() && i < EdgeCount(); ++i) {
        const CDPoint start = GetAt(i) - from;
        const CDPoint edge = EdgeEnd(i) - GetAt(i);
        const double cross = Cross(ray, edge);
        if (std::abs(cross) < kSlack)
            continue;
        // Both solve from + ray · alongRay = GetAt(i) + edge · alongEdge. From (0, 0) at 0
        // radians, the edge (5, −1) to (5, 3) gives cross = 4, alongRay = 20/4 = 5 and alongEdge =
        // 1/4: a hit at (5, 0).
        const double alongRay = Cross(start, edge) / cross;
        const double alongEdge = Cross(start, ray) / cross;
        if (alongEdge >= -kSlack && alongEdge <= 1 + kSlack && alongRay > std::max(beyond, 0.001))
            nearest = std::min(nearest, alongRay);
    }
    return HasValue(nearest) ? from + ray * nearest : CDPoint();
}

bool CShape::IsRightUpper() const
{
    if (IsEmptyShape())
        return true;
    // The product does not depend on the direction of entry: (10, 5) to (0, 0) gives −10 · −5 =
    // 50, which rises to the right.
    const CDPoint run = m_Points.back() - m_Points.front();
    return run.x * run.y >= 0;
}

bool CShape::IsOverhang() const
{
    return !std::ranges::is_sorted(m_Points, {}, &CDPoint::x) &&
           !std::ranges::is_sorted(m_Points, std::greater(), &CDPoint::x);
}

QString SectionLineProblem(const Points& points, int* turn)
{
    const CShape line(points);
    if (points.empty())
        return {};
    if (line.Right() <= line.Left())
        return "Ｘ座標の異なる点を2点以上入力してください。";
    if (!line.IsOverhang())
        return {};
    if (turn) {
        double direction = 0; // of the first step that moves in x
        for (int i = 1; i < int(points.size()); ++i) {
            const double step = points[i].x - points[i - 1].x;
            // Vertical steps give 0 and are passed over: x values 0, 5, 5, 3 set `turn` to 3.
            if (step * direction < 0) {
                *turn = i;
                break;
            }
            direction = direction == 0 ? step : direction;
        }
    }
    return "Ｘ座標が途中で戻っています。";
}

QString OutlineProblem(const Points& points)
{
    if (points.empty())
        return {};
    if (PolygonCrossesItself(points))
        return "辺が交差しています。土塊の周りを一方向にたどって入力してください。";
    return points.size() < 3 || PolygonArea(points) <= 0 ? "3点以上で土塊を囲んでください。" : "";
}

void CShape::Reverse()
{
    // The mark of a three-point arc stays on the point at which the arc begins.
    const Points old = m_Points;
    const int last = GetSize() - 1;
    // An arc over old points j to j + 2 now begins at old j + 2, so that point takes the mark of
    // old j. With five points and the mark on 1, the new point 1 (old 3) gets it.
    for (int i = 0; i <= last; ++i)
        m_Points[i] = CDPoint(old[last - i].x, old[last - i].y, i + 2 <= last ? old[last - i - 2].flag : 0);
}

void CShape::LeftToRight()
{
    if (!IsEmptyShape() && m_Points.back().x < m_Points.front().x)
        Reverse();
}
