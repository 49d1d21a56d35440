/*
 * Keeps each mark's last drawn points, because a mark is erased by drawing exactly those points
 * again before they change.
 */
#include "rundlg/slope/ViewMarks.h"

#include "core/drawing/ViewInf.h"

namespace {

constexpr double kCrossSize = 6; // pixels

// Draws in R2_NOTXORPEN and leaves the raster mode as it was.
template <typename Draw>
void Toggled(ViewInf* pVif, Draw draw)
{
    if (!pVif || !pVif->m_pDC)
        return;
    const int mode = pVif->m_pDC->SetROP2(R2_NOTXORPEN);
    draw(*pVif);
    pVif->m_pDC->SetROP2(mode);
}

} // namespace

QString PickedText(double value)
{
    return QString::asprintf("%.3f", value);
}

void PickedPair::Toggle(ViewInf* pVif) const
{
    if (!m_ptStart.IsSet() || !m_ptEnd.IsSet())
        return;
    Toggled(pVif, [&](const ViewInf& view) {
        if (m_shape == kRectangle)
            view.Rectangle(m_ptStart, m_ptEnd);
        else
            view.Line(m_ptStart, m_ptEnd);
    });
}

void PickedPair::Click(ViewInf* pVif, const CDPoint& point, int end)
{
    if (end == 0 || !m_bFollowing) {
        // Erases the previous band while its points are still known.
        Toggle(pVif);
        m_ptStart = point;
        // An unset end makes Toggle draw nothing, so the first Move has no old band to erase.
        m_ptEnd = CDPoint();
        m_bFollowing = true;
        return;
    }
    Move(pVif, point);
    m_bFollowing = false;
}

void PickedPair::Move(ViewInf* pVif, const CDPoint& point)
{
    if (!m_bFollowing)
        return;
    Toggle(pVif);
    m_ptEnd = point;
    Toggle(pVif);
}

void PickedCross::MoveTo(ViewInf* pVif, const CDPoint& point)
{
    // The first pass erases the old cross and the second draws the new one; before the first pick
    // the old point is unset and skipped.
    for (const CDPoint& at : {m_ptAt, point}) {
        if (at.IsSet())
            Toggled(pVif, [&](const ViewInf& view) { view.Cross(at, kCrossSize); });
    }
    m_ptAt = point;
}
