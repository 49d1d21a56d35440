/*
 * Draws lines and shapes at once and labels last, each at the best free place near its point. What
 * is drawn leaves its segments in m_lines and its boxes in m_boxes, while Label and the dimension
 * methods queue notes in m_notes. DrawLabels then sends the notes through Place in the order of
 * their arrival, which weighs positions with Crowding and adds the chosen box, so earlier labels
 * have the first choice. DrawSketch serves drawings without given bounds: it draws into an Extent
 * until the scale fits, then once more for real.
 */
#include "core/drawing/Sketch.h"

#include "core/numbers/Angle.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kTextSize = 12;
constexpr double kLeaderGap = 10; // pixels; a label farther from its point gets a leader
constexpr CPen kDimensionPen{kDimensionColour, 0.8};
constexpr CPen kExtensionPen{RGB(200, 130, 130), 0.6};

QPointF ToQt(const CDPoint& point)
{
    return {point.x, point.y};
}

CDPoint Direction(double degrees)
{
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Narrows the part of the line, from 0 to 1, that lies within the box's width and then its height;
// if anything remains, they meet. From (0, 0) to (10, 0), a box with x from 4 to 6 leaves 0.4 to
// 0.6. A line parallel to an axis has no step to divide by and is compared directly.
bool Crosses(const QLineF& line, const QRectF& box)
{
    double enter = 0;
    double leave = 1;
    const auto narrow = [&](double start, double step, double low, double high) {
        if (step == 0)
            return start >= low && start <= high;
        const double a = (low - start) / step;
        const double b = (high - start) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        return enter <= leave;
    };
    return narrow(line.x1(), line.dx(), box.left(), box.right()) &&
           narrow(line.y1(), line.dy(), box.top(), box.bottom());
}

// Takes a drawing only to learn how far it reaches.
class Extent : public WorldCanvas
{
public:
    QRectF Bounds() const { return m_points.boundingRect(); }

    void SetLayer(const QString&) override {}

    void Path(const Points& points, bool, const CPen&, const CBrush&) override
    {
        for (const CDPoint& point : points)
            m_points << ToQt(point);
    }

    void Text(const CDPoint& at, const QString& text, double height, const TextStyle& style) override
    {
        const double width = TextWidth(text, height);
        const int across = style.align & TA_CENTER;
        const int down = style.align & (TA_BASELINE | TA_MIDDLE);
        // Works with y upward: text aligned to its bottom or baseline reaches up from the point,
        // text aligned to its top hangs down from it. The box is then turned about the point, as
        // the text is.
        const double left = across == TA_CENTER ? -width / 2 : across == TA_RIGHT ? -width : 0;
        const double bottom = down == TA_MIDDLE ? -height / 2 : down == TA_TOP ? -height : 0;
        m_points += QTransform().translate(at.x, at.y).rotate(style.angle).map(QRectF(left, bottom, width, height));
    }

private:
    QPolygonF m_points;
};

} // namespace

QRectF BoundsOf(const Points& points)
{
    QPolygonF set;
    for (const CDPoint& point : points)
        if (point.IsSet())
            set << ToQt(point);
    return set.boundingRect();
}

double TextWidth(const QString& text, double size)
{
    // Measures without a device. The width comes in the unit of the given size, pixels in Place
    // and world units in Extent.
    CDC ruler;
    ruler.SelectObject(CFont{size});
    return ruler.GetTextWidth(text);
}

void Sketch::Avoid(const Points& line)
{
    // A point that is not set interrupts the line, so no segment is remembered across the gap.
    for (std::size_t i = 1; i < line.size(); ++i)
        if (line[i - 1].IsSet() && line[i].IsSet())
            m_lines.emplace_back(ToQt(line[i - 1]), ToQt(line[i]));
}

void Sketch::Polyline(const Points& points, const CPen& pen)
{
    m_vif.Polyline(points, pen);
    Avoid(points);
}

void Sketch::Polygon(const Points& points, const CBrush& fill, const CPen& pen)
{
    m_vif.Polygon(points, fill, pen);
    // A shape without an outline may have labels on it. For the others the closing edge is added
    // separately, since the points do not repeat the first one.
    if (points.empty() || pen.style == PS_NULL)
        return;
    Avoid(points);
    Avoid({points.back(), points.front()});
}

void Sketch::Dot(const CDPoint& at, COLORREF colour)
{
    const double radius = Pixels(2);
    m_vif.Circle(at, radius, kNoPen, colour);
    // The dot counts as a box like that of a label, so covering it costs as much as covering
    // another label.
    if (at.IsSet())
        m_boxes.emplace_back(at.x - radius, at.y - radius, 2 * radius, 2 * radius);
}

void Sketch::Label(const CDPoint& at, const QString& text, const CDPoint& toward, COLORREF colour)
{
    m_notes.push_back({at, text, toward, colour});
}

void Sketch::DimensionLine(const CDPoint& a, const CDPoint& b)
{
    Polyline({a, b}, kDimensionPen);
    const double length = a.DistanceTo(b);
    // Two equal points would make the length 0, by which the next step divides.
    if (a == b)
        return;
    // A head is 5 pixels long, but at most 40 % of the line, so the two heads on a short line
    // never meet.
    const CDPoint head = (b - a) * (std::min(Pixels(5), length / 2.5) / length);
    const CDPoint barb(-head.y / 3, head.x / 3);
    m_vif.Polygon({a, a + head + barb, a + head - barb}, kDimensionColour, kNoPen);
    m_vif.Polygon({b, b - head + barb, b - head - barb}, kDimensionColour, kNoPen);
}

void Sketch::Width(const CDPoint& a, const CDPoint& b, double y, const QString& text)
{
    if (!a.IsSet() || !b.IsSet() || !HasValue(y))
        return;
    // A line below both points has its text beneath it, any other has it above. The extension
    // lines run one pixel past the line on that same side.
    const CDPoint side = y < std::min(a.y, b.y) ? kDownward : kUpward;
    for (const CDPoint& end : {a, b})
        Polyline({end, CDPoint(end.x, y) + side * Pixels(1)}, kExtensionPen);
    DimensionLine({a.x, y}, {b.x, y});
    Label({(a.x + b.x) / 2, y}, text, side, kDimensionColour);
}

void Sketch::Height(const CDPoint& a, const CDPoint& b, double x, const QString& text)
{
    if (!a.IsSet() || !b.IsSet() || !HasValue(x))
        return;
    const CDPoint side = x < std::min(a.x, b.x) ? kLeftward : kRightward;
    for (const CDPoint& end : {a, b})
        Polyline({end, CDPoint(x, end.y) + side * Pixels(1)}, kExtensionPen);
    DimensionLine({x, a.y}, {x, b.y});
    // A long text runs along its line where it can, which leaves more of the width to the drawing.
    const double width = TextWidth(text, kTextSize);
    // Turns the text when it is wider than 36 pixels and less than twice as long as the line: 50
    // pixels of text need a line of more than 25.
    const bool upright = width > 3 * kTextSize && Pixels(width) < 2 * std::abs(a.y - b.y);
    m_notes.push_back({{x, (a.y + b.y) / 2}, text, side, kDimensionColour, upright});
}

void Sketch::Distance(const CDPoint& a, const CDPoint& b, const QString& text)
{
    if (!a.IsSet() || !b.IsSet())
        return;
    DimensionLine(a, b);
    Label(b, text, b - a, kDimensionColour);
}

void Sketch::Force(const CDPoint& at, const CDPoint& direction, const QString& text, COLORREF colour, double pixels)
{
    const double length = std::hypot(direction.x, direction.y);
    if (!at.IsSet() || !direction.IsSet() || length == 0)
        return;
    // The arrow ends at the point, and its length is the given number of pixels whatever the size
    // of the direction: for (3, 4) and 50 pixels the tail lies 30 and 40 pixels back.
    const CDPoint tail = at - direction * (Pixels(pixels) / length);
    m_vif.Arrow(tail, at, {colour, 1.6});
    Avoid({tail, at});
    Label(tail, text, tail - at, colour);
}

void Sketch::Angle(const CDPoint& vertex, double from, double to, const QString& text, double pixels)
{
    if (!vertex.IsSet() || !HasValues(from, to))
        return;
    // Twelve chords stand for the arc. From 0° to 90° they are 7.5° each, and the label goes
    // outward from the middle point at 45°.
    constexpr int kSteps = 12;
    Points arc;
    for (int i = 0; i <= kSteps; ++i)
        arc.push_back(vertex + Direction(from + (to - from) * i / kSteps) * Pixels(pixels));
    Polyline(arc, kDimensionPen);
    Label(arc[kSteps / 2], text, Direction((from + to) / 2), kDimensionColour);
}

// How bad a place is, in the pixels of detour that avoiding it is worth.
double Sketch::Crowding(const QRectF& box, const QRectF& within) const
{
    const auto labels = std::ranges::count_if(m_boxes, [&](const QRectF& other) { return other.intersects(box); });
    const auto lines = std::ranges::count_if(m_lines, [&](const QLineF& line) { return Crosses(line, box); });
    const bool outside = within.isValid() && !within.contains(box);
    // Lines count up to four, at most 280 together, so one covered label or a box outside the
    // frame is worse than any number of lines. One label and five lines give 1280.
    return 1000.0 * (labels + outside) + 70.0 * std::min<double>(lines, 4);
}

void Sketch::Place(const Note& note, const QRectF& within)
{
    QSizeF size(Pixels(TextWidth(note.text, kTextSize) + 2), Pixels(kTextSize + 1));
    if (note.upright)
        size.transpose();
    const auto boxAround = [&](const CDPoint& centre) {
        return QRectF(QPointF(centre.x - size.width() / 2, centre.y - size.height() / 2), size);
    };

    const bool centred = note.toward.x == 0 && note.toward.y == 0;
    const double wanted = Degrees(std::atan2(note.toward.y, note.toward.x));
    QRectF best = boxAround(note.at);
    // A centred note first tries the point itself, and if nothing is in the way its cost of 0 ends
    // each row of the search at once. Other notes start with the largest number, so that the first
    // position tried is taken in any case.
    double bestCost = centred ? Crowding(best, within) : std::numeric_limits<double>::max();
    double bestGap = 0;
    for (const double gap : {2.5, 7.0, 14.0, 24.0, 36.0, 52.0}) {
        for (const double turn : {0, 20, -20, 45, -45, 70, -70, 90, -90, 135, -135, 180}) {
            // The turns are sorted by size, so the detour never falls within a row and the row can
            // end once it reaches the best cost. A gap of 7 with a turn of 45° is a detour of 12.
            const double detour = gap + (centred ? 0 : std::abs(turn) / 9);
            if (detour >= bestCost)
                break;
            // The box slides round the point, and stands corner to it on the diagonals.
            const CDPoint way = Direction(wanted + turn);
            // Half the box's size, shifted so that its edge and not its centre keeps the gap.
            // Straight to the right the factors are 1 and 0; at 20° they are 1 and about 0.51; at
            // 45° both are held at 1.
            const CDPoint reach(std::clamp(way.x * 1.5, -1.0, 1.0) * size.width() / 2,
                                std::clamp(way.y * 1.5, -1.0, 1.0) * size.height() / 2);
            const QRectF box = boxAround(note.at + way * Pixels(gap) + reach);
            // Starts 4 pixels away, outside the dot of 2 pixels radius that often marks the point
            // and would count as struck.
            const QLineF leader(ToQt(note.at + way * Pixels(4)), ToQt(note.at + way * Pixels(gap)));
            const bool struck = gap > 4 && std::ranges::any_of(m_boxes, [&](auto& b) { return Crosses(leader, b); });
            // Counts the lines between the point and the label. The start half a pixel away keeps
            // the line on which the point lies from counting as crossed.
            const auto crossed = std::ranges::count_if(m_lines, [&](const QLineF& line) {
                return QLineF(ToQt(note.at + way * Pixels(0.5)), box.center()).intersects(line) ==
                       QLineF::BoundedIntersection;
            });
            // The name of an area needs a leader as soon as it leaves that area.
            if (centred && gap < kLeaderGap && crossed > 0)
                continue;
            // At a gap of 7 without a turn, one line through the box and one crossed on the way
            // cost 7 + 70 + 6 = 83, so a free place with a gap of 52 is preferred.
            const double cost = detour + Crowding(box, within) + (struck ? 70 : 0) + 6 * std::min<double>(crossed, 3);
            if (cost < bestCost) {
                best = box;
                bestCost = cost;
                bestGap = gap;
            }
        }
    }

    // Even the best place may overlap something, as a label is never dropped here. Later labels
    // see its box from now on.
    m_boxes.push_back(best);
    if (bestGap > kLeaderGap) {
        // The leader ends at the point of the box nearest to the note's point. It is drawn through
        // Polyline, so the labels that follow keep clear of it too.
        const CDPoint nearest(std::clamp(note.at.x, best.left(), best.right()),
                              std::clamp(note.at.y, best.top(), best.bottom()));
        Polyline({note.at, nearest}, {note.colour, 0.5});
    }
    m_vif.Text({best.center().x(), best.center().y()}, note.text,
               {TA_CENTER | TA_MIDDLE, note.colour, {}, kTextSize, note.upright ? 90.0 : 0.0});
}

void Sketch::DrawLabels(const QRectF& within)
{
    m_vif.SetLayer("文字");
    // One pixel of tolerance, so that rounding does not cost a point on the frame its label.
    // Without a valid frame no label is left out for its position.
    const double slack = Pixels(1);
    const QRectF shown = within.adjusted(-slack, -slack, slack, slack);
    for (const Note& note : m_notes)
        if (note.at.IsSet() && !note.text.isEmpty() && (!within.isValid() || shown.contains(ToQt(note.at))))
            Place(note, within);
    // A second call does not repeat these labels, but the boxes and lines remain and are still
    // avoided.
    m_notes.clear();
}

void DrawSketch(CDC& dc, const CRect& rect, const std::function<void(Sketch&)>& draw)
{
    ViewInf vif;
    vif.m_bPrinting = dc.GetMapMode() != MM_TEXT;
    vif.m_dMargin = 3;
    const auto show = [&](const QRectF& world) {
        // The rectangle's top is the lower edge of the world, as y grows upward there.
        vif.m_dLeft = world.left();
        vif.m_dRight = world.right();
        vif.m_dBottom = world.top();
        vif.m_dTop = world.bottom();
        vif.Fit(&dc, rect);
    };
    // Each run starts with a new sketch and calls draw again, up to 17 times in all, so draw must
    // give the same drawing every time.
    const auto run = [&](WorldCanvas* canvas) {
        vif.m_pCanvas = canvas;
        Sketch sketch(vif);
        draw(sketch);
        sketch.DrawLabels();
    };
    const auto measure = [&] {
        Extent extent;
        run(&extent);
        return extent.Bounds();
    };

    // Labels keep their size while the drawing shrinks, so the scale is approached from above until everything fits.
    const double margins = 2 * vif.m_dMargin * dc.Pixel() * vif.GetFontMultiple();
    const QSizeF room = rect.Normalized().size() - QSizeF(margins, margins);
    // An empty room would also give a world without width or height, by which the passes divide.
    if (room.isEmpty())
        return;
    // Begins with a world whose longer side is 0.01, in the proportions of the room.
    QRectF world(QPointF(), room.scaled(0.01, 0.01, Qt::KeepAspectRatio));
    for (int pass = 0; pass < 16; ++pass) {
        show(world);
        const QRectF needed = measure();
        const double excess = std::max(needed.width() / world.width(), needed.height() / world.height());
        // Grows by the excess and a supplement that rises from 0 to 6 % over the passes, since
        // labels take more of the world at the new scale and would otherwise keep it just too
        // small.
        if (excess > 1)
            world.setSize(world.size() * excess * (1 + 0.004 * pass));
        // Centres on what was measured in the last pass as well. If 16 passes do not suffice, the
        // drawing is made with the world reached by then.
        world.moveCenter(needed.center());
        if (excess <= 1)
            break;
    }
    show(world);
    run(nullptr);
}
