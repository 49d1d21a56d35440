// The arc sets in the section view: how they are drawn, and how clicks enter them.
#include "core/drawing/ViewInf.h"
#include "core/slope/ArcSet.h"

namespace {

constexpr CPen kGridPen{RGB(190, 190, 190), 0.5};
constexpr CPen kFramePen{kGrey};
constexpr CPen kPassPen{RGB(0, 110, 200), 1.5};
constexpr CPen kNotLinePen{RGB(150, 60, 0), 2, PS_DASHDOT};
constexpr double kMarkSize = 5;     // pixels
constexpr double kClosestLines = 4; // pixels; a finer grid would be a grey patch

// Calls draw with each value of a range that can be told from the next.
template <typename Draw>
void ForEachLine(const ViewInf& view, const SearchRange& range, Draw draw)
{
    // Count divides by the pitch, so a range with a problem is dropped first. The name is left
    // empty because only the presence of a problem counts.
    if (!range.Problem({}).isEmpty() || range.pitch < view.Pixels(kClosestLines))
        return;
    for (std::size_t i = 0; double(i) < range.Count(); ++i)
        draw(range.At(i));
}

// The rubber band of an input (CArcSet::WhatInput); drawn a second time it vanishes.
void ToggleBand(ViewInf* pVif, int input, const CDPoint& from, const CDPoint& to)
{
    if (!pVif || !pVif->m_pDC)
        return;
    // This mode combines the pen with the pixels already there, so that the same shape drawn again
    // restores them.
    const int mode = pVif->m_pDC->SetROP2(R2_NOTXORPEN);
    if (input == 0)
        pVif->Rectangle(from, to);
    else
        pVif->Line(from, to);
    // Later drawing on the same context would otherwise be combined with the picture too.
    pVif->m_pDC->SetROP2(mode);
}

} // namespace

int CArcSet::TakeClick(ViewInf* pVif, const CDPoint& point)
{
    const bool second = m_ptAnchor.IsSet();
    // Before the anchor changes, because the old band can be erased only from the anchor it was
    // drawn from. It also empties m_ptMoving for the next pair.
    DragBand(pVif, {});
    m_ptAnchor = second ? CDPoint() : point;
    return second;
}

void CArcSet::DragBand(ViewInf* pVif, const CDPoint& point)
{
    if (!m_ptAnchor.IsSet())
        return;
    // The first call erases the band at its old end, the second draws it at the new one.
    ToggleBand(pVif, WhatInput(), m_ptAnchor, m_ptMoving);
    m_ptMoving = point;
    ToggleBand(pVif, WhatInput(), m_ptAnchor, m_ptMoving);
}

void CArcSetRadius::OnLButtonDown(ViewInf* pVif, CDPoint point)
{
    // The first click sets both corners, so the grid is a single point until the second moves the
    // end. Clicks at (10, 5) and (4, 8) are then ordered to x 4 to 10 and y 5 to 8; the pitches
    // stay.
    if (TakeClick(pVif, point) == 0) {
        m_dXStart = point.x;
        m_dYStart = point.y;
    }
    m_dXEnd = point.x;
    m_dYEnd = point.y;
    Normalize();
}

// Clicks alternate: a third one starts a new pair and replaces m_ptPass, while m_ptPass2 stays
// until the fourth.
void CArcSetPass2::OnLButtonDown(ViewInf* pVif, CDPoint point)
{
    (TakeClick(pVif, point) == 0 ? m_ptPass : m_ptPass2) = point;
}

void CArcNotLine::OnLButtonDown(ViewInf* pVif, CDPoint point)
{
    (TakeClick(pVif, point) == 0 ? m_ptStart : m_ptEnd) = point;
}

void CArcSetRadius::Draw(ViewInf* pVif) const
{
    const CDPoint from(m_dXStart, m_dYStart);
    // A missing end falls back on the start, which shrinks the frame to a line or a point.
    const CDPoint to(ValueOr(m_dXEnd, from.x), ValueOr(m_dYEnd, from.y));
    pVif->SetLayer("円弧中心範囲");
    ForEachLine(*pVif, XRange(), [&](double x) { pVif->Line({x, from.y}, {x, to.y}, kGridPen); });
    ForEachLine(*pVif, YRange(), [&](double y) { pVif->Line({from.x, y}, {to.x, y}, kGridPen); });
    pVif->Rectangle(from, to, kFramePen);
}

void CArcSetPass1::Draw(ViewInf* pVif) const
{
    // Goes first because it also selects the layer for the cross.
    CArcSetRadius::Draw(pVif);
    pVif->Cross(m_ptPass, kMarkSize, kPassPen);
}

// Skips the Draw of its base class, which would add a grid that this mode lacks, and so selects
// the layer itself.
void CArcSetPass2::Draw(ViewInf* pVif) const
{
    pVif->SetLayer("円弧中心範囲");
    pVif->Cross(m_ptPass, kMarkSize, kPassPen);
    pVif->Cross(m_ptPass2, kMarkSize, kPassPen);
}

void CArcSetPass3::Draw(ViewInf* pVif) const
{
    CArcSetRadius::Draw(pVif);
    CArcSetPass2::Draw(pVif);
    pVif->Line(m_ptPass, m_ptPass2, kPassPen);
}

void CArcNotLine::Draw(ViewInf* pVif) const
{
    if (!IsSet())
        return;
    pVif->SetLayer("不通過線");
    pVif->Line(m_ptStart, m_ptEnd, kNotLinePen);
    pVif->Text((m_ptStart + m_ptEnd) / 2.0, GetName(), {TA_CENTER | TA_TOP, kNotLinePen.colour, {0, 3}, 11});
}
