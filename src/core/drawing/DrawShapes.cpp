// How each kind of shape looks.
#include "core/drawing/Axes.h"
#include "core/drawing/Palette.h"
#include "core/drawing/Sketch.h"
#include "core/geometry/GroundLine.h"
#include "core/geometry/PocketLine.h"

#include <algorithm>

namespace {

// A factor on a shape's own pen width, not a width: a wall's 1.3 becomes 1.69 when bold.
constexpr double kBoldWidth = 1.3;

// An empty name means that the shape gets no label, even when names are switched on.
struct Look {
    const char* layer;
    COLORREF fill;
    QString name;
};

Look LookOf(const CSpTisoPoly& polygon)
{
    const COLORREF own = ToColorRef(polygon.GetPropColor());
    // Deposited and collapsed soil share a layer and differ in colour and name. Kinds without a
    // case of their own keep the colour and name stored in the polygon.
    switch (polygon.GetSouKubun()) {
    case SOU_WALL: // concrete, unless it was given a colour
        return {"擁壁", own == kWhite ? kConcreteColour : own, {}};
    case SOU_BACKFILL:
    case SOU_FRONT_BACKFILL:
        return {"埋戻し", kBackfillColour, {}};
    case SOU_DEPOSIT:
        return {"堆積土砂", kDepositColour, "堆積土砂"};
    case SOU_COLLAPSED:
        return {"堆積土砂", kCollapsedColour, "崩壊土砂"};
    default:
        return {"地層", own, polygon.GetPropString(0)};
    }
}

// A point well inside the visible part of a polygon, where a name has the most room; not set when none is visible.
CDPoint RoomiestPoint(const Points& polygon, const ViewInf& vif)
{
    // Tries 23 vertical lines across the visible width. The room at a place is the least of the
    // stretch's height and the distances to both sides, so a high stretch at the edge loses:
    // between 0 and 24, a height of 10 at x = 1 has room 1, a height of 6 at x = 12 has room 6.
    constexpr int kColumns = 24;
    const CShape shape(polygon);
    const QRectF visible = VisibleWorld(vif);
    const double left = std::max(shape.Left(), visible.left());
    const double right = std::min(shape.Right(), visible.right());
    CDPoint best;
    double bestRoom = 0;
    for (int column = 1; column < kColumns && left < right; ++column) {
        const double x = left + (right - left) * column / kColumns;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const CDPoint& a = polygon[i];
            const CDPoint& b = polygon[(i + 1) % polygon.size()];
            // Counting a vertex on the line as lying to its right keeps the number of crossings
            // even, so that they pair up into inside stretches. It also leaves out vertical edges,
            // for which the division below would be by zero.
            if ((a.x < x) != (b.x < x))
                crossings.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // World y grows upward, so the rectangle's top() is its lowest y and bottom() its
            // highest.
            const double low = std::max(crossings[i], visible.top());
            const double high = std::min(crossings[i + 1], visible.bottom());
            const double room = std::min({high - low, x - left, right - x});
            if (room > bestRoom) {
                bestRoom = room;
                best = CDPoint(x, (low + high) / 2);
            }
        }
    }
    return best;
}

// Indices outside the shape are skipped, so a caller can pass a negative one to mark nothing.
void MarkVertices(const ViewInf& vif, const CShape& shape, std::initializer_list<int> indices)
{
    for (const int index : indices)
        if (index >= 0 && index < shape.GetSize())
            vif.Square(shape.GetAt(index), 3, {kRed}, kRed);
}

} // namespace

void CShape::Draw(ViewInf* pVif, int bBold, int point1, int point2) const
{
    // The shape gets a sketch of its own, so its labels keep clear of this shape's lines and not
    // of what the view already holds. The vertex marks come last and lie on top.
    Sketch sketch(*pVif);
    DrawOn(sketch, bBold ? kBoldWidth : 1);
    sketch.DrawLabels(AxesFrame(*pVif));
    MarkVertices(*pVif, *this, {point1, point2});
}

void CShapeArray::Draw(ViewInf* pVif, int bBold, int point1, int point2) const
{
    Sketch sketch(*pVif);
    DrawOn(sketch, bBold ? kBoldWidth : 1);
    sketch.DrawLabels(AxesFrame(*pVif));
    if (const CShape* active = GetActiveShape())
        MarkVertices(*pVif, *active, {point1, point2});
}

void CShapeArray::DrawOn(Sketch& sketch, double lineWidth) const
{
    for (const auto& shape : m_Shapes)
        shape->DrawOn(sketch, lineWidth);
}

void CShape::DrawOn(Sketch& sketch, double lineWidth) const
{
    const CPen pen{RGB(70, 70, 70), lineWidth};
    IsClosed() ? sketch.Polygon(m_Points, {}, pen) : sketch.Polyline(m_Points, pen);
}

void CSpGenkyoLine::DrawOn(Sketch& sketch, double lineWidth) const
{
    // The strata go first, so that the thicker ground line covers their upper edges instead of
    // being covered by their fills.
    GetPolyArray()->DrawOn(sketch, lineWidth);
    sketch.View().SetLayer("現況地形");
    sketch.Polyline(m_Points, {kBlack, 1.5 * lineWidth});
    DrawHataage(sketch);
}

void CSpGenkyoLine::DrawHataage(Sketch& sketch) const
{
    sketch.View().SetLayer("文字");
    for (int i = 0; i < GetSize(); ++i) {
        if (GetHataage(i).isEmpty())
            continue;
        // The pole is 22 pixels high at any scale, since Pixels turns them into world units for
        // the current view.
        const CDPoint flag = GetAt(i) + kUpward * sketch.Pixels(22);
        sketch.Dot(GetAt(i));
        sketch.Polyline({GetAt(i), flag}, {kBlack, 0.6});
        sketch.Label(flag, GetHataage(i));
    }
}

void CSpTisoPoly::DrawOn(Sketch& sketch, double lineWidth) const
{
    // Fewer than three points enclose no area, so neither a fill nor a name is drawn.
    if (GetSize() < 3)
        return;
    const Look look = LookOf(*this);
    const CPen pen = m_nSouKubun == SOU_WALL ? CPen{kBlack, 1.3 * lineWidth} : CPen{RGB(90, 90, 90), 0.8 * lineWidth};
    sketch.View().SetLayer(look.layer);
    sketch.Polygon(m_Points, look.fill, pen);
    if (IsShowTisoName() && !look.name.isEmpty())
        sketch.Label(RoomiestPoint(m_Points, sketch.View()), look.name, kOnThePoint);
}

void CSpSuiiLine::DrawOn(Sketch& sketch, double lineWidth) const
{
    if (GetSize() < 2)
        return;
    sketch.View().SetLayer("地下水位");
    sketch.Polyline(m_Points, {kWaterColour, lineWidth, PS_DASHDOT});

    // The level's mark stands toward the uphill end, away from the wall.
    const QRectF visible = VisibleWorld(sketch.View());
    const double left = std::max(Left(), visible.left());
    const double right = std::min(Right(), visible.right());
    // With 0 to 50 visible the mark stands at x = 44 or x = 6. When the line lies wholly beside
    // the view, left exceeds right and x falls outside the view, which the test below catches.
    const double x = left + (right - left) * (IsRightUpper() ? 0.88 : 0.12);
    const CDPoint tip(x, GetY(x));
    if (!tip.IsSet() || !visible.contains(tip.x, tip.y))
        return;
    // The triangle stands on its tip at the water level, 9 pixels wide and 7.65 high.
    const double size = sketch.Pixels(4.5);
    sketch.Polygon({tip, tip + CDPoint(-size, 1.7 * size), tip + CDPoint(size, 1.7 * size)}, {}, {kWaterColour});
    sketch.Label(tip + CDPoint(0, 1.7 * size), "地下水位", kUpward, kWaterColour);
}

void CSpPocketLine::DrawOn(Sketch& sketch, double lineWidth) const
{
    if (!IsShowDlg())
        return;
    const CPen pen{RGB(200, 0, 0), 1.2 * lineWidth};
    sketch.View().SetLayer("不安定土砂");
    // The closed area is filled first and the line itself drawn over it. The name needs an area,
    // hence the test for three points, while the line is drawn without one.
    sketch.Polygon(m_Polygon, kPocketSoilColour, pen);
    sketch.Polyline(m_Points, pen);
    if (m_Polygon.size() >= 3)
        sketch.Label(RoomiestPoint(m_Polygon, sketch.View()), "不安定土砂", kOnThePoint, pen.colour);
}
