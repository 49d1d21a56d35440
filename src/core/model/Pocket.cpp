/*
 * Cuts the unstable soil out of the ground and compares the share of it that arrives with the
 * capacity of a candidate. MakeLine gives the outline whose area IsVolumeOf holds against V.
 * CalcVpocket only stores the capacity, so Judge must run after it, and again after a change of V
 * or K.
 */
#include "core/model/Pocket.h"

#include "core/geometry/Polyline.h"
#include "core/model/Case.h"
#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"

CSpPocketLine CPocket::MakeLine(const CCase* pCase, const CCalcRet* pExam) const
{
    CSpPocketLine line;
    if (m_nMode == kEnclosed) {
        line.m_Points = line.m_Polygon = m_Polygon;
        return line;
    }
    if (!m_ptLower.IsSet() || !HasValue(m_dN) || !pCase->GetGround())
        return line;

    const Points completed = pExam ? pExam->CompletedGround() : Points();
    const CShape ground(!completed.empty() ? completed : pCase->GetGround()->m_Points);
    // The sign turns the line toward the rising side: n = 1.5 climbs at about 33.7°, or at 146.3°
    // on the mirrored slope.
    const double run = pCase->GetGround()->IsRightUpper() ? m_dN : -m_dN;
    line.Add(m_ptLower);
    const CDPoint upper = ground.GetCrossPoint(m_ptLower, std::atan2(1.0, run));
    if (!upper.IsSet())
        return line;
    line.Add(upper);

    // The soil is what stands above the line; where the ground dips under it there is none.
    Points chord = line.m_Points;
    // Only this copy is sorted, as the line may rise to the left; line.m_Points keeps its lower
    // end first.
    std::ranges::sort(chord, {}, &CDPoint::x);
    Points surface{{chord[0].x, std::max(chord[0].y, ground.GetY(chord[0].x))}};
    std::ranges::copy_if(ground.m_Points, std::back_inserter(surface),
                         [&](CDPoint vertex) { return vertex.x > chord[0].x && vertex.x <= chord[1].x; });
    surface.push_back(chord[1]);

    line.m_Polygon = PolygonBetween(surface, PressedBelow(surface, chord));
    return line;
}

bool CPocket::IsVolumeOf(const CSpPocketLine& line) const
{
    return f8_45(m_dV, 0.001) == f8_45(line.GetArea(), 0.001);
}

void CPocket::CalcVpocket(const CCase*, const CCalcRet* pExam)
{
    m_dVp = pExam ? pExam->m_dPocketV : NO_VALUE;
}

void CPocket::Judge()
{
    // V = 0 gives no verdict, but K = 0 does. Equality meets the check: V = 4 and K = 0.5 need a
    // Vp of 2.
    const bool judged = HasValues(m_dV, m_dVp, m_dK) && m_dV != 0.0;
    m_dKV = judged ? m_dV * m_dK : NO_VALUE;
    m_nHantei = judged ? VerdictOf(m_dKV <= m_dVp) : HANTEI_NONE;
}

void CPocket::ClearResult()
{
    m_dVp = NO_VALUE;
    Judge();
}
