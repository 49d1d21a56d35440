/*
 * Draws the cross section of a wall with its dimensions, check positions and forces, and supplies
 * typical proportions for a form that is not valid. DrawWall passes SketchWall to DrawSketch as a
 * callback, and SketchWall lays down the body, the dimensions, the cuts and the forces in turn.
 * The callback runs several times while the scale is being found, so nothing in it, including the
 * caller's own `behind` and `over`, may depend on being run once. Sizes taken from Sketch::Pixels
 * belong to the pass in which they were asked for.
 */
#include "core/drawing/WallFigure.h"

#include "core/drawing/Palette.h"
#include "core/numbers/Format.h"
#include "core/wall/Form.h"
#include "core/wall/Profile.h"

#include <algorithm>

namespace {

constexpr CPen kOutlinePen{kBlack, 1.3};
constexpr CPen kJointPen{kBlack, 0.7};
constexpr CPen kCutPen{kRed, 1.3, PS_DASHDOT};

// Places the dimension lines and gradient labels of one form. The gap is converted to metres on
// construction, so an object serves a single pass at a single scale; it keeps references to the
// sketch and the form, which must outlive it.
class Dimensioner
{
public:
    Dimensioner(Sketch& sketch, const CForm& form, bool values)
        : m_sketch(sketch), m_form(form), m_values(values), m_gap(sketch.Pixels(9)), m_crest(form.CrestBack()),
          m_heel(form.m_dB2, 0)
    {
    }

    void Draw()
    {
        const bool crib = m_form.GetActiveYohekiKind() == YOHEKI_CRIB;
        m_sketch.Width(m_form.CrestFront(), m_crest, m_crest.y + m_gap, Length("B1", m_form.m_dB1));
        // For a crib, Crib puts B4 directly under the base, so B2 moves another 22 pixels down.
        m_sketch.Width({0, 0}, m_heel, -m_gap - (crib ? m_sketch.Pixels(22) : 0), Length("B2", m_form.m_dB2));
        m_sketch.Height({0, 0}, m_form.CrestFront(), -RoomInFront(), Length("H1", m_form.m_dH1));
        if (m_form.SlabHeight() > 0)
            Slab(crib);
        if (m_form.IsToubu())
            Head();
        if (crib)
            Crib();
        Faces();
    }

private:
    QString Length(const QString& symbol, double value) const
    {
        return m_values ? symbol + "=" + DimensionNum(value, 3) : symbol;
    }

    QString Gradient(const QString& symbol, double value) const
    {
        // A gradient is the horizontal run for a rise of one.
        return "1:" + (m_values ? DimensionNum(value, 2) : symbol);
    }

    bool HasBatteredFoundation() const { return m_form.GetYohekiNum() == 10; }

    // The height of the middle of the sloping front face.
    double FaceMiddle() const { return (m_form.SlabHeight() + m_form.m_dH1 - m_form.HeadHeight()) / 2; }

    // From the toe to the line of H1, which must clear the labels of the front.
    double RoomInFront() const
    {
        // The space the gradient label takes up in front of the face, in metres: its text at 12
        // pixels plus 12 pixels of clearance.
        const double label = m_sketch.Pixels(TextWidth(Gradient("N1", m_form.m_dN1), 12) + 12);
        // The label starts at the face, which may lie well behind the toe: a label of 0.9 m at x =
        // 0.6 reaches only 0.3 m in front of it. The result can be negative, which the last line
        // makes up for.
        double room = label - m_form.FrontX(HasBatteredFoundation() ? m_form.m_dH2 / 2 : FaceMiddle());
        // The B3 text may be longer than the slab is wide; the excess needs room too.
        if (m_form.SlabHeight() > 0)
            room = std::max(room, m_sketch.Pixels(TextWidth(Length("B3", m_form.m_dB3), 12) + 8) - m_form.m_dB3);
        return std::max(room, 1.5 * m_gap);
    }

    void Slab(bool crib)
    {
        const Points front = m_form.FrontFace();
        m_sketch.Width(front[1], front[2], m_form.m_dH2 + m_gap, Length("B3", m_form.m_dB3));
        // H2 stands clear of whichever reaches further back, the heel or the back face at the top
        // of the slab. A crib shows H2 in its own column instead.
        const CDPoint back(m_form.BackX(m_form.m_dH2), m_form.m_dH2);
        if (!crib)
            m_sketch.Height(m_heel, back, std::max(m_heel.x, back.x) + m_gap, Length("H2", m_form.m_dH2));
    }

    void Head()
    {
        // The symbols shift with the slab: without one the head takes H2 and B3, otherwise those
        // belong to the slab and the head takes H3 and B4. TypicalForm fills the fields by the
        // same rule.
        const bool alone = m_form.SlabHeight() <= 0;
        const CDPoint corner = m_crest - CDPoint(0, m_form.HeadHeight());
        m_sketch.Height(corner, m_crest, m_crest.x + m_gap, Length(alone ? "H2" : "H3", m_form.HeadHeight()));
        m_sketch.Width(corner - CDPoint(m_form.HeadOverhang(), 0), corner, corner.y - m_gap,
                       Length(alone ? "B3" : "B4", m_form.HeadOverhang()));
    }

    void Crib()
    {
        const CDPoint root = m_form.FrontFace()[2];
        const CDPoint ledge = m_form.BackFace()[1];
        const CDPoint seat = m_form.BackFace()[2];
        const CDPoint rootBack = root + CDPoint(m_form.m_dB1, 0);
        // Down the face from the crest by H4: with N1 = 0.3 and H4 = 0.45 it lies 0.135 m further
        // forward and 0.45 m lower.
        const CDPoint capFoot = m_crest - CDPoint(m_form.m_dN1, 1) * m_form.m_dH4;
        const QString rear = Length("B5", m_form.m_dB5);
        // One column for H2 and H3, far enough back to clear both the crest and the B5 text.
        const double column = std::max(m_crest.x + 2 * m_gap, m_heel.x + m_sketch.Pixels(TextWidth(rear, 12) + 16));

        m_sketch.Width(root, seat, -m_gap, Length("B4", m_form.m_dB4));
        m_sketch.Width(seat, ledge, std::max(seat.y, root.y) + m_gap, rear);
        const CDPoint capFront = capFoot - CDPoint(m_form.m_dB1, 0);
        m_sketch.Height(capFront, m_form.CrestFront(), capFront.x - m_gap, Length("H4", m_form.m_dH4));
        m_sketch.Height(m_heel, rootBack, column, Length("H2", m_form.m_dH2));
        m_sketch.Height(rootBack, m_crest, column, Length("H3", m_form.m_dH3));
    }

    void Faces()
    {
        const double y = FaceMiddle();
        const CDPoint front(m_form.FrontX(y), y);
        m_sketch.Label(front, Gradient("N1", m_form.m_dN1), {-1, 0.4});
        if (m_form.Uses(&CForm::m_dW1)) {
            // W1 is measured square to the front face, which runs along (N1, 1), so (1, -N1) is at
            // right angles to it. Dividing by the hypotenuse makes the length exactly W1: N1 = 0.5
            // and W1 = 0.6 give about 0.537 across and 0.268 down.
            const CDPoint across = CDPoint(1, -m_form.m_dN1) * (m_form.m_dW1 / std::hypot(1.0, m_form.m_dN1));
            m_sketch.Distance(front, front + across, Length("W1", m_form.m_dW1));
        } else {
            const double lean = m_form.GetActiveYohekiKind() == YOHEKI_GRAVITY ? 0.4 : -0.4;
            m_sketch.Label({m_form.BackX(y), y}, Gradient("N2", m_form.m_dN2), {1, lean});
        }
        if (HasBatteredFoundation())
            m_sketch.Label(m_form.FrontFace()[1] / 2, Gradient("N2", m_form.m_dN2), {-1, 0.4});
    }

    Sketch& m_sketch;
    const CForm& m_form;
    const bool m_values;
    const double m_gap; // between the wall and a dimension line
    const CDPoint m_crest;
    const CDPoint m_heel;
};

Points Within(const Points& polygon, const QRectF& window)
{
    QPolygonF whole;
    for (const CDPoint& point : polygon)
        whole << QPointF(point.x, point.y);
    Points inside;
    // No overlap gives an empty list, which draws nothing.
    for (const QPointF& point : whole.intersected(window))
        inside.emplace_back(point.x(), point.y());
    return inside;
}

// What is being checked: the wall above a stem section, the slab in front of a toe section, or else all.
QRectF CheckedWindow(const CForm& form, const WallFigure& figure)
{
    // With y upward, the rectangle's top left is its lowest corner. A cut that is not set falls
    // back to a limit outside the wall: a stem cut at 1.0 in a wall of 4 m keeps y from 1.0 to 5.0
    // and the full width.
    return {QPointF(-1, ValueOr(figure.stemCut, -1)),
            QPointF(ValueOr(figure.toeCut, form.m_dB2 + form.CrestBack().x + 1), form.m_dH1 + 1)};
}

void DrawBody(Sketch& sketch, const CForm& form, const WallFigure& figure)
{
    const bool cut = HasValue(figure.stemCut) || HasValue(figure.toeCut);
    const bool joints = figure.parts || form.GetActiveYohekiKind() == YOHEKI_CRIB;
    const QRectF window = CheckedWindow(form, figure);
    // The fills go through View() so that labels may lie on them; the outlines below go through
    // the sketch, which keeps labels off. With a cut, the whole wall is first filled pale and the
    // checked part is then painted over it.
    sketch.View().Polygon(form.Outline(), cut ? RGB(245, 245, 245) : kConcreteColour, kNoPen);
    if (cut)
        sketch.View().Polygon(Within(form.Outline(), window), kConcreteColour, kNoPen);

    int number = 0;
    for (const WallPart& part : form.Parts()) {
        const Points polygon = cut ? Within(part.polygon, window) : part.polygon;
        const bool body = part.material == WallPart::kCribBody;
        // A crib shows its joints even when parts are not asked for, except those of its
        // foundation.
        if (figure.parts || (joints && part.material != WallPart::kCribFoundation))
            sketch.Polygon(polygon, body ? CBrush(kCribBodyColour) : CBrush(), kJointPen);
        // Counts every part, labelled or not, so that a numeral stays with its part when a cut
        // hides an earlier one. Unicode has the circled numbers in sequence from 1 to 20.
        const QChar numeral(u'①' + number++);
        const PolygonMeasure measure = MeasurePolygon(polygon);
        if (figure.parts && measure.area > 1e-6) {
            sketch.Dot(measure.centroid);
            sketch.Label(measure.centroid, numeral, kRightward);
        }
    }
    // Comes last, and uncut, so that the heavier outline covers the joints along the edge.
    sketch.Polygon(form.Outline(), {}, kOutlinePen);
}

void DrawCuts(Sketch& sketch, const CForm& form, const WallFigure& figure)
{
    const double overshoot = sketch.Pixels(12);
    if (const double y = figure.stemCut; HasValue(y)) {
        const CDPoint end(form.BackX(y) + overshoot, y);
        // The front is read a hair above the cut, so that at a level where the face steps back, as
        // on top of a slab, the line starts from the stem and not from the slab's edge.
        sketch.Polyline({{form.FrontX(y + 1e-6) - overshoot, y}, end}, kCutPen);
        sketch.Label(end, "照査位置", kRightward, kCutPen.colour);
    }
    if (const double x = figure.toeCut; HasValue(x)) {
        const CDPoint end(x, form.SlabHeight() + 2 * overshoot);
        sketch.Polyline({{x, -overshoot / 2}, end}, kCutPen);
        sketch.Label(end, "照査位置", {-1, 1}, kCutPen.colour);
    }
}

} // namespace

CForm TypicalForm(int number)
{
    CForm form(number);
    const int kind = form.GetActiveYohekiKind();
    const int pattern = form.GetActiveYohekiPattern();
    form.m_dH1 = 4.0;
    form.m_dN1 = kind == YOHEKI_GRAVITY ? 0.35 : kind == YOHEKI_CRIB ? 0.3 : 0.5;
    if (kind == YOHEKI_CRIB) {
        form.m_dW1 = 1.4;
        form.m_dB3 = form.m_dB5 = 0.55;
        // H2 and H3 together must make H1, 0.9 + 3.1 = 4.0, as they share one column beside it.
        form.m_dH2 = 0.9;
        form.m_dH3 = 3.1;
        form.m_dH4 = 0.45;
        form.m_dN2 = pattern == 1 ? 0.4 : NO_VALUE;
    } else {
        if (kind == YOHEKI_FACING) {
            form.m_dW1 = 0.6;
            form.m_nCountBack = 0;
        } else {
            form.m_dB1 = kind == YOHEKI_GRAVITY ? 0.6 : 0.8;
            form.m_dN2 = kind == YOHEKI_GRAVITY ? 0.15 : 0.25;
        }
        // Outside the crib kind, an odd pattern has a slab and a pattern from 2 up has a head, so
        // 3 has both.
        const bool slab = pattern % 2 == 1;
        if (slab) {
            form.m_dB3 = 0.7;
            form.m_dH2 = 0.7;
        }
        if (pattern >= 2) {
            (slab ? form.m_dB4 : form.m_dB3) = 0.5;
            (slab ? form.m_dH3 : form.m_dH2) = 1.2;
        }
    }
    // Goes after all the assignments, as it works on the measures set above; B2, which the figure
    // shows, is not among them.
    form.CountBack();
    return form;
}

// The order matters twice: later shapes cover earlier ones, and labels asked for first get the
// better places. DrawLabels is left to the owner of the sketch, who may add labels of its own.
void SketchWall(Sketch& sketch, const CForm& form, const WallFigure& figure)
{
    if (figure.behind)
        figure.behind(sketch);
    const bool valid = form.IsValid();
    // Only the wall is replaced; cuts, forces and the callbacks keep the coordinates they were
    // given.
    const CForm drawn = valid ? form : TypicalForm(form.GetYohekiNum());
    DrawBody(sketch, drawn, figure);
    // Typical proportions are not the user's figures, so they are labelled with symbols even when
    // values are asked for.
    if (figure.dimensions != WallFigure::kNone)
        Dimensioner(sketch, drawn, valid && figure.dimensions == WallFigure::kValues).Draw();
    DrawCuts(sketch, drawn, figure);
    for (const WallFigure::Force& force : figure.forces)
        sketch.Force(force.at, force.direction, force.label);
    if (figure.over)
        figure.over(sketch);
}

void DrawWall(CDC& dc, const CRect& rect, const CForm& form, const WallFigure& figure)
{
    DrawSketch(dc, rect, [&](Sketch& sketch) { SketchWall(sketch, form, figure); });
}
