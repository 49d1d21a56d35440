/*
 * Draws shapes and text given in logical units through a QPainter, and keeps what is drawn in
 * R2_NOTXORPEN apart as a list of marks. Polylines, polygons, rectangles and ellipses all end in
 * Draw, which maps the path to the painter's units and then either toggles it as a mark or strokes
 * and fills it. Text goes its own way, through the script functions. The current settings form one
 * state, which SaveDC and RestoreDC stack in step with the painter's own save and restore, so
 * other code must balance its saves on the same painter.
 */
#include "platform/graphics/DC.h"

#include "platform/graphics/Script.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

// Text is set at one size and scaled, so that it has the same proportions on every device.
constexpr int kNominalHeight = 100;
// A line as wide as a screen pixel looks heavy on paper.
constexpr double kPaperLineWeight = 0.65;

QFont NominalFont()
{
    QFont font("IPAPGothic");
    font.setPixelSize(kNominalHeight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Qt::PenStyle ToQt(PenStyle style)
{
    constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::NoPen};
    // The table follows the order of PenStyle, whose values index it: PS_NULL is 4 and gives
    // Qt::NoPen.
    return styles[style];
}

// A mark that has been moved with its view differs by rounding from the same mark drawn anew.
bool Coincide(const QPainterPath& a, const QPainterPath& b)
{
    bool same = a.elementCount() == b.elementCount();
    // Elements are compared in order, so the same outline begun at another point counts as another
    // mark.
    for (int i = 0; same && i < a.elementCount(); ++i)
        same = (QPointF(a.elementAt(i)) - QPointF(b.elementAt(i))).manhattanLength() < 1e-3;
    return same;
}

} // namespace

void XorMarks::Toggle(const QPainterPath& mark)
{
    // The number of marks erased tells the two cases apart: zero means that this one is new and
    // has to be added.
    if (std::erase_if(m_marks, [&](const QPainterPath& other) { return Coincide(mark, other); }) == 0)
        m_marks.push_back(mark);
    if (onChanged)
        onChanged();
}

void XorMarks::Transform(const QTransform& change)
{
    for (QPainterPath& mark : m_marks)
        mark = change.map(mark);
}

void XorMarks::Paint(QPainter& painter) const
{
    for (const QPainterPath& mark : m_marks)
        painter.strokePath(mark, QPen(Qt::black, 1));
}

CDC::CDC(QPainter* painter, double dpi, XorMarks* marks) : m_painter(painter), m_dpi(dpi), m_marks(marks)
{
    if (m_painter)
        m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

int CDC::SetMapMode(int mode)
{
    return std::exchange(m_state.mapMode, mode);
}

int CDC::SetROP2(int mode)
{
    return std::exchange(m_state.rasterMode, mode);
}

int CDC::SetTextAlign(int align)
{
    return std::exchange(m_state.textAlign, align);
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    return std::exchange(m_state.textColour, colour);
}

CPen CDC::SelectObject(const CPen& pen)
{
    return std::exchange(m_state.pen, pen);
}

CFont CDC::SelectObject(const CFont& font)
{
    return std::exchange(m_state.font, font);
}

CBrush CDC::SelectBrush(const CBrush& brush)
{
    return std::exchange(m_state.brush, brush);
}

int CDC::SaveDC()
{
    if (m_painter)
        m_painter->save();
    m_saved.push_back(m_state);
    // The answer is the depth after the push, 1 for the first, and undoes this save when it is
    // handed to RestoreDC.
    return int(m_saved.size());
}

void CDC::RestoreDC(int saved)
{
    // With three states saved, RestoreDC(2) takes off the third and the second and leaves one. A
    // number below 1 counts as 1, so that everything is undone but an empty stack is never popped.
    while (int(m_saved.size()) >= std::max(saved, 1)) {
        if (m_painter)
            m_painter->restore();
        m_state = m_saved.back();
        m_saved.pop_back();
    }
}

void CDC::IntersectClipRect(const CRect& rect)
{
    // The first rectangle sets the clip, as there is none yet to intersect with; later ones can
    // only narrow it.
    if (m_painter)
        m_painter->setClipRect(LPtoDP(rect).Normalized(),
                               m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

double CDC::Scale() const
{
    // The painter's units in one logical unit. An inch is 254 tenths of a millimetre, so
    // MM_LOMETRIC at 96 dpi gives 96 / 254, about 0.378.
    return m_state.mapMode == MM_LOMETRIC ? m_dpi / 254 : m_state.mapMode == MM_TWIPS ? m_dpi / 1440 : 1.0;
}

QPointF CDC::LPtoDP(QPointF point) const
{
    return QPointF(point.x(), point.y() * YDir()) * Scale();
}

QPointF CDC::DPtoLP(QPointF point) const
{
    return QPointF(point.x(), point.y() * YDir()) / Scale();
}

CRect CDC::LPtoDP(const CRect& rect) const
{
    return CRect::From({LPtoDP(QPointF(rect.left, rect.top)), LPtoDP(QPointF(rect.right, rect.bottom))});
}

CRect CDC::DPtoLP(const CRect& rect) const
{
    return CRect::From({DPtoLP(QPointF(rect.left, rect.top)), DPtoLP(QPointF(rect.right, rect.bottom))});
}

void CDC::Draw(const QPainterPath& logical, const CBrush& brush)
{
    // The path is mapped here and not by the painter's transform, so that the map mode does not
    // scale the pen along with it.
    const QPainterPath path = QTransform::fromScale(Scale(), Scale() * YDir()).map(logical);
    // This comes before the test for a painter, because a mark needs none. Only the path is kept;
    // pen and brush play no part.
    if (m_state.rasterMode == R2_NOTXORPEN) {
        if (m_marks)
            m_marks->Toggle(path);
        return;
    }
    if (!m_painter)
        return;
    const CPen& pen = m_state.pen;
    // At 600 dpi in MM_LOMETRIC a pen of width 1 becomes 600 / 96 * 0.65, about 4.06 units; in
    // MM_TEXT at 96 dpi it stays 1.
    const double width = pen.width * m_dpi / kScreenDpi * (m_state.mapMode == MM_TEXT ? 1.0 : kPaperLineWeight);
    m_painter->setPen(QPen(ToQColor(pen.colour), width, ToQt(pen.style), Qt::FlatCap, Qt::RoundJoin));
    m_painter->setBrush(brush ? QBrush(ToQColor(*brush)) : QBrush());
    m_painter->drawPath(path);
}

void CDC::Polyline(const QPolygonF& points)
{
    QPainterPath path;
    path.addPolygon(points);
    // The selected brush is left out on purpose of the shape: Qt would fill an open line as if it
    // were closed.
    Draw(path, {});
}

void CDC::Polygon(const QPolygonF& points)
{
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    Draw(path, m_state.brush);
}

void CDC::Rectangle(const CRect& rect)
{
    Polygon(rect.Normalized());
}

void CDC::Ellipse(const CRect& rect)
{
    QPainterPath path;
    path.addEllipse(rect.Normalized());
    Draw(path, m_state.brush);
}

void CDC::TextOut(QPointF point, const QString& text)
{
    if (!m_painter || m_state.rasterMode == R2_NOTXORPEN)
        return;
    const QFont font = NominalFont();
    const QFontMetricsF metrics(font);
    // TA_CENTER, 6, contains the bit of TA_RIGHT, 2, and TA_BASELINE that of TA_BOTTOM, so whole
    // fields are compared, not single bits. TA_CENTER | TA_BASELINE is 30, which gives 6 across
    // and 24 down.
    const int across = m_state.textAlign & TA_CENTER;
    const int down = m_state.textAlign & (TA_BASELINE | TA_MIDDLE);
    const double width = ScriptWidth(font, text);
    // Where the baseline starts, seen from the given point, in the units of the nominal font with
    // y down. With an ascent of 88 and a descent of 12, TA_MIDDLE puts it 38 below the point, and
    // the text reaches 50 to either side.
    const QPointF baseline(across == TA_CENTER  ? -width / 2
                           : across == TA_RIGHT ? -width
                                                : 0.0,
                           down == TA_BASELINE ? 0.0
                           : down == TA_BOTTOM ? -metrics.descent()
                           : down == TA_MIDDLE ? (metrics.ascent() - metrics.descent()) / 2
                                               : metrics.ascent());
    const double scale = m_state.font.height * Scale() / kNominalHeight;

    m_painter->save();
    // Qt applies the last of these first: the text is scaled, turned about the point and then
    // moved there. Positive angles turn clockwise in Qt, hence the minus.
    m_painter->translate(LPtoDP(point));
    m_painter->rotate(-m_state.font.angle);
    m_painter->scale(scale, scale);
    m_painter->setFont(font);
    m_painter->setPen(ToQColor(m_state.textColour));
    DrawScripts(*m_painter, baseline, text);
    m_painter->restore();
}

double CDC::GetTextWidth(const QString& text) const
{
    // Scale() is left out here, unlike in TextOut, so the width comes out in logical units.
    return ScriptWidth(NominalFont(), text) * m_state.font.height / kNominalHeight;
}
