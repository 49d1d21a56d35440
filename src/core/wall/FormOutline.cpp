// The outline of a wall and its division into parts.
#include "core/wall/Form.h"
#include "core/wall/Profile.h"

namespace {

// How far the top of the toe slab, footing or foundation lies back from the toe.
double SlabBatter(const CForm& form)
{
    // Only the foundation of crib B has a sloping front: N2 = 0.3 over H2 = 1.0 sets its top back
    // by 0.3.
    return form.GetActiveYohekiKind() == YOHEKI_CRIB && form.GetActiveYohekiPattern() == 1 ? form.m_dN2 * form.m_dH2
                                                                                           : 0.0;
}

// Where the front face leaves the slab.
CDPoint Root(const CForm& form)
{
    const double slab = form.SlabHeight();
    // For crib B with a batter of 0.3 and a ledge of 0.2 the root is at x = 0.5, at the height H2.
    // Without a slab it is the toe itself.
    return {slab > 0.0 ? SlabBatter(form) + form.m_dB3 : 0.0, slab};
}

// The low end of the seat of a crib's body.
CDPoint Seat(const CForm& form)
{
    // The seat falls by N1 for each unit inward, which makes it square to a face that leans N1 for
    // each unit of height.
    return Root(form) + CDPoint(form.m_dB4, -form.m_dN1 * form.m_dB4);
}

std::vector<WallPart> CribParts(const CForm& form)
{
    const CDPoint root = Root(form);
    const CDPoint seat = Seat(form);
    const CDPoint width(form.m_dB1, 0.0);
    // The cap's foot is H4 below the crest, measured along the slope of the face. It stays above
    // the root because Problem demands H4 below H3.
    const CDPoint capFoot = form.CrestFront() - CDPoint(form.m_dN1, 1.0) * form.m_dH4;
    // The foundation is cut level at the seat's low end. The lower piece has the full base width,
    // while the upper one stops at the seat, on which the triangular end of the body rests.
    const CDPoint front(form.FrontX(seat.y), seat.y);
    return {{"天端部", WallPart::kCribCap, {capFoot, form.CrestFront(), form.CrestBack(), capFoot + width}},
            {"本体部", WallPart::kCribBody, {root, capFoot, capFoot + width, root + width}},
            {"本体部（下端）", WallPart::kCribBody, {seat, root, root + width}},
            {"基礎部（上）", WallPart::kCribFoundation, {front, {SlabBatter(form), root.y}, root, seat}},
            {"基礎部（下）", WallPart::kCribFoundation, {{0, 0}, front, {form.m_dB2, seat.y}, {form.m_dB2, 0}}}};
}

} // namespace

CDPoint CForm::CrestFront() const
{
    // The front gradient counts from the root, not from the toe. A root at (0.6, 0.5) with N1 =
    // 0.5 and H1 = 5 puts the crest at 0.6 + 0.5 · 4.5 = 2.85.
    const CDPoint root = Root(*this);
    return {root.x + m_dN1 * (m_dH1 - root.y), m_dH1};
}

Points CForm::FrontFace() const
{
    if (SlabHeight() <= 0.0)
        return {{0, 0}, CrestFront()};
    return {{0, 0}, {SlabBatter(*this), m_dH2}, Root(*this), CrestFront()};
}

Points CForm::BackFace() const
{
    const int kind = GetActiveYohekiKind();
    const CDPoint crest = CrestBack();
    // A leaning wall gets no point at the slab's height, since its back runs straight on from the
    // heel; SolveMassive counts the back face from the base in the same way.
    Points face = {{m_dB2, 0}};
    if (kind == YOHEKI_CRIB) {
        // The foundation rises vertically to the level of the seat's low end and then steps in by
        // B5 to the seat.
        face.push_back({m_dB2, Seat(*this).y});
        face.push_back(Seat(*this));
    } else if (kind == YOHEKI_FACING && SlabHeight() > 0.0) {
        face.push_back({m_dB2, m_dH2});
    }
    if (IsToubu()) {
        const double underside = m_dH1 - HeadHeight();
        // The stem's back ends under the head, short of the crest's back by the overhang; the
        // level step between the two points is the head's underside.
        face.push_back({crest.x - HeadOverhang(), underside});
        face.push_back({crest.x, underside});
    }
    face.push_back(crest);
    return face;
}

Points CForm::Outline() const
{
    Points outline = FrontFace();
    const Points back = BackFace();
    // The back face is listed upward, so it is added in reverse to come down from the crest to the
    // heel. The base is the closing edge and is not listed.
    outline.insert(outline.end(), back.rbegin(), back.rend());
    return outline;
}

double CForm::FrontX(double y) const
{
    return XAtHeight(FrontFace(), y);
}

double CForm::BackX(double y) const
{
    return XAtHeight(BackFace(), y);
}

std::vector<WallPart> CForm::Parts() const
{
    const int kind = GetActiveYohekiKind();
    if (kind == YOHEKI_CRIB)
        return CribParts(*this);

    const bool facing = kind == YOHEKI_FACING;
    const CDPoint root = Root(*this);
    const CDPoint rootBack(BackX(root.y), root.y);
    // Without a head its height is 0, so the joint falls on the crest and the stem takes in the
    // whole height.
    const CDPoint joint = CrestFront() - CDPoint(m_dN1, 1.0) * HeadHeight();
    const CDPoint underside(CrestBack().x, joint.y);

    std::vector<WallPart> parts;
    if (IsToubu())
        parts.push_back({QStringLiteral("頭部"), WallPart::kConcrete, {joint, CrestFront(), CrestBack(), underside}});
    parts.push_back({facing ? QStringLiteral("張コンクリート") : QStringLiteral("たて壁"),
                     WallPart::kConcrete,
                     {root, joint, underside - CDPoint(HeadOverhang(), 0.0), rootBack}});
    if (root.y > 0.0) {
        parts.push_back({facing ? QStringLiteral("基礎部") : QStringLiteral("底版"),
                         WallPart::kConcrete,
                         {{0, 0}, {0, root.y}, rootBack, {m_dB2, 0}}});
    }
    return parts;
}

double CForm::ConcreteArea() const
{
    double area = 0.0;
    for (const WallPart& part : Parts()) {
        if (part.material != WallPart::kCribBody)
            area += MeasurePolygon(part.polygon).area;
    }
    return area;
}
