/*
 * Maps an area in metres onto a rectangle of a device context and draws lines, shapes and text
 * there in world coordinates. Fit and ZoomTo set the zoom and scroll, and CalcScale turns area,
 * device and zoom into the one scale that the conversions and Pixels share. The shapes all end in
 * Path, which hands metres to the canvas if there is one and otherwise converts them for the
 * device; Text makes the same choice for itself.
 */
#include "core/drawing/ViewInf.h"

#include "core/drawing/MakeAvi.h"
#include "core/numbers/Angle.h"

#include <algorithm>

bool ViewInf::HasArea() const
{
    // Strict comparisons, because CalcScale divides by both extents.
    return HasValues(m_dLeft, m_dRight, m_dTop, m_dBottom) && m_dLeft < m_dRight && m_dBottom < m_dTop;
}

void ViewInf::Fit(CDC* dc, const CRect& rect)
{
    m_pDC = dc;
    m_DeviceSize = rect.Normalized().size();
    m_DeviceCenter = rect.CenterPoint();
    m_dZoom = 1;
    m_Scroll = CDPoint(0, 0);
    CalcScale();
}

void ViewInf::ZoomTo(const QRectF& world)
{
    // CalcScale comes first because the new zoom is worked out from the present m_dScale, which
    // must be up to date.
    if (!world.isValid() || !CalcScale())
        return;
    const double margins = 2 * m_dMargin * DevicePixel();
    const double scale =
        std::min((m_DeviceSize.width() - margins) / world.width(), (m_DeviceSize.height() - margins) / world.height());
    // Margins wider than the device leave no room, and the view stays as it was.
    if (scale <= 0)
        return;
    // The scale is the zoom times that of the whole area, so the ratio carries over: at zoom 2 and
    // scale 100, a wanted scale of 250 gives zoom 5.
    m_dZoom *= scale / m_dScale;
    // Middle() already contains the old scroll; adding the difference makes the rectangle's centre
    // the new middle.
    m_Scroll = m_Scroll + CDPoint(world.center().x(), world.center().y()) - Middle();
    CalcScale();
}

bool ViewInf::CalcScale()
{
    m_dYDir = m_pDC ? m_pDC->YDir() : 1.0;
    if (!HasArea())
        return false;
    const double margins = 2 * m_dMargin * DevicePixel();
    // At least one unit, so that the scale stays above zero for DPtoLP and Pixels, which divide by
    // it.
    const double width = std::max(m_DeviceSize.width() - margins, 1.0);
    const double height = std::max(m_DeviceSize.height() - margins, 1.0);
    // The tighter direction decides: 10 m by 5 m in 800 by 300 free units gives min(80, 60) = 60
    // units to the metre at zoom 1.
    m_dScale = m_dZoom * std::min(width / (m_dRight - m_dLeft), height / (m_dTop - m_dBottom));
    return true;
}

CDPoint ViewInf::Middle() const
{
    return HasArea() ? CDPoint(m_dLeft + m_dRight, m_dBottom + m_dTop) / 2 + m_Scroll : m_Scroll;
}

double ViewInf::DevicePixel() const
{
    return (m_pDC ? m_pDC->Pixel() : 1.0) * GetFontMultiple();
}

QPointF ViewInf::LPtoDP(const CDPoint& point) const
{
    const CDPoint away = (point - Middle()) * m_dScale;
    // World y points up; the minus suits a device whose y grows downward, and m_dYDir turns it
    // round for the other kind.
    return m_DeviceCenter + QPointF(away.x, -away.y * m_dYDir);
}

CDPoint ViewInf::DPtoLP(QPointF point) const
{
    const QPointF away = (point - m_DeviceCenter) / m_dScale;
    // Multiplying by m_dYDir undoes LPtoDP just as dividing would, since it is a sign, 1 or -1.
    return Middle() + CDPoint(away.x(), -away.y() * m_dYDir);
}

double ViewInf::Pixels(double count) const
{
    // Holds for the present scale only: at 60 units to the metre and one unit to the pixel, 9
    // pixels are 0.15 m, and half that at twice the zoom.
    return count * DevicePixel() / m_dScale;
}

CMakeAvi* ViewInf::CreateMovieObject()
{
    // The view keeps ownership; the pointer returned is for use, not for deletion.
    m_pMovie = std::make_shared<CMakeAvi>();
    return m_pMovie.get();
}

void ViewInf::DestroyMovieObject()
{
    // Closed explicitly, since a copy of this view shares the recorder and would keep it alive
    // after the reset.
    if (m_pMovie)
        m_pMovie->Close();
    m_pMovie.reset();
}

void ViewInf::SetLayer(const QString& name) const
{
    if (m_pCanvas)
        m_pCanvas->SetLayer(name);
}

void ViewInf::Path(const Points& points, bool closed, const CPen& pen, const CBrush& fill) const
{
    // One unset point drops the whole shape, not just the segments next to it.
    if (points.size() < 2 || !std::ranges::all_of(points, &CDPoint::IsSet))
        return;
    if (m_pCanvas)
        return m_pCanvas->Path(points, closed, pen, fill);
    if (!m_pDC)
        return;
    QPolygonF logical;
    for (const CDPoint& point : points)
        logical << LPtoDP(point);
    const CPen oldPen = m_pDC->SelectObject(pen);
    const CBrush oldBrush = m_pDC->SelectBrush(fill);
    closed ? m_pDC->Polygon(logical) : m_pDC->Polyline(logical);
    m_pDC->SelectBrush(oldBrush);
    m_pDC->SelectObject(oldPen);
}

void ViewInf::Line(const CDPoint& from, const CDPoint& to, const CPen& pen) const
{
    Path({from, to}, false, pen, {});
}

void ViewInf::Polyline(const Points& points, const CPen& pen) const
{
    Path(points, false, pen, {});
}

void ViewInf::Polygon(const Points& points, const CBrush& fill, const CPen& pen) const
{
    Path(points, true, pen, fill);
}

void ViewInf::Rectangle(const CDPoint& corner, const CDPoint& opposite, const CPen& pen, const CBrush& fill) const
{
    Path({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}}, true, pen, fill);
}

void ViewInf::Circle(const CDPoint& centre, double radius, const CPen& pen, const CBrush& fill) const
{
    if (!centre.IsSet() || !HasValue(radius))
        return;
    // A polygon stands in for the circle: 18 corners below a radius of 10 pixels, 180 from there
    // on.
    const int step = radius < Pixels(10) ? 20 : 2;
    Points points;
    for (int degrees = 0; degrees < 360; degrees += step)
        points.push_back(centre + CDPoint(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * radius);
    Path(points, true, pen, fill);
}

void ViewInf::Text(const CDPoint& at, const QString& text, const TextStyle& style) const
{
    if (!at.IsSet() || text.isEmpty())
        return;
    // The offset counts y downward and the world upward, hence the minus.
    const CDPoint anchor = at + CDPoint(Pixels(style.offset.x()), -Pixels(style.offset.y()));
    if (m_pCanvas)
        return m_pCanvas->Text(anchor, text, Pixels(style.size), style);
    if (!m_pDC)
        return;
    // Saving the whole state lets one RestoreDC undo font, alignment and colour together.
    const int saved = m_pDC->SaveDC();
    m_pDC->SelectObject(CFont{style.size * DevicePixel(), style.angle});
    m_pDC->SetTextAlign(style.align);
    m_pDC->SetTextColor(style.colour);
    m_pDC->TextOut(LPtoDP(anchor), text);
    m_pDC->RestoreDC(saved);
}

void ViewInf::Cross(const CDPoint& at, double half, const CPen& pen) const
{
    const double size = Pixels(half);
    Line(at - CDPoint(size, 0), at + CDPoint(size, 0), pen);
    Line(at - CDPoint(0, size), at + CDPoint(0, size), pen);
}

void ViewInf::Square(const CDPoint& at, double half, const CPen& pen, const CBrush& fill) const
{
    const CDPoint corner(Pixels(half), Pixels(half));
    Rectangle(at - corner, at + corner, pen, fill);
}

void ViewInf::Arrow(const CDPoint& from, const CDPoint& to, const CPen& pen) const
{
    if (!from.IsSet() || !to.IsSet() || from == to)
        return;
    const double length = from.DistanceTo(to);
    // The head is 5 pixels plus twice the pen width long, but never longer than the arrow itself.
    // Equal ends were turned away above, as the length is a divisor here.
    const CDPoint head = (to - from) * (std::min(Pixels(5 + 2 * pen.width), length) / length);
    const CDPoint barb(-head.y / 3, head.x / 3);
    // Stops halfway into the head, so that a thick line does not blunt the tip.
    Line(from, to - head / 2, pen);
    Polygon({to, to - head + barb, to - head - barb}, pen.colour, {pen.colour, 0.5});
}
