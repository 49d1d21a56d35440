// Load case 5: the collapsed soil at rest behind the wall and the fence.
#include "core/wall/Loading.h"
#include "core/wall/Profile.h"

namespace {

enum { kAlone, kWholeFace, kOnFence, kRectangle, kTriangle, kBelowFloor };

} // namespace

// R0: wedges of collapsed soil that start at the pocket floor.
void Loading::SearchCollapsedSoil()
{
    const CImpact& impact = m_input.impact;
    Backfill soil = m_backfill;
    soil.ground = m_site.finished;
    soil.threeBlocks = false;
    soil.phi = impact.m_dPhi;
    soil.delta = WallFriction(m_input.constants, impact.m_dPhi, false);
    soil.deltaGround = impact.m_dDeltaD;

    PressurePlane plane = PlaneBehind(m_site.back, m_site.back.front(), m_soilLevel);
    double start = m_site.Floor();
    if (m_site.wall.IsToubu()) {
        const double x = m_site.back.back().x;
        start = HeightBefore(m_site.finished, x);
        plane = {{{x, start}, {x, HeightAfter(soil.surface, x)}}, 0.0};
    }
    m_collapsed = ThrustAbove(soil, plane, start, TrialAngles(impact));
    m_collapsedAlpha = plane.alpha;
    m_collapsedDelta = soil.delta;
}

bool Loading::AddCollapsedEarth(CAntei& result, const Body& body, const PressurePlane& plane) const
{
    const double floor = m_site.Floor();
    const double hd = m_impact.m_dHd;
    const auto rowAt = [&](double y, double vertical, double horizontal) {
        const CDPoint point(XAtHeight(plane.line, y), y);
        return horizontal > kTiny ? KAJU_SYUUKEI::At(point - body.origin, vertical, horizontal) : KAJU_SYUUKEI();
    };

    RecordCollapsedThrust(result, m_collapsed, m_site.frame);
    result.m_dDeltaD = m_collapsedDelta;
    result.m_dDeltaDDash = m_input.impact.m_dDeltaD;
    result.m_dHoukaiAlpha = m_collapsedAlpha;
    result.m_dHoukaiH = hd;
    auto& rows = result.m_HoukaiKaju;
    rows[kAlone] = ThrustRow(m_collapsed, m_collapsedAlpha + m_collapsedDelta, body.origin);
    const KAJU_SYUUKEI& alone = rows[kAlone];

    // R0 is spread as a triangle over hd. What lies above the body's base is f on the fence and o on the wall.
    const double from = std::max(floor, body.origin.y);
    const double f = std::max(0.0, hd - m_site.OutHeight());
    const double o = std::max(0.0, floor + hd - f - from);
    result.m_dHoukaiB = result.m_dHoukaiC = 0.0;
    if (alone.bData) {
        const auto share = [&](double y, double part) {
            return rowAt(y, alone.dV * part / (hd * hd), alone.dH * part / (hd * hd));
        };
        rows[kOnFence] = share(from + o + f / 3.0, f * f);
        rows[kRectangle] = share(from + o / 2.0, 2.0 * f * o);
        rows[kTriangle] = share(from + o / 3.0, o * o);
        result.m_dHoukaiB = 2.0 * m_collapsed.force / hd;
        result.m_dHoukaiC = result.m_dHoukaiB * f / hd;
    }

    // R5 = R1 − R0 acts at the centroid of the trapezoid of pressure below the floor.
    bool computed = m_collapsed.computed;
    if (body.origin.y < floor - kTiny) {
        computed = AddEarth(result, body, plane) && computed;
        rows[kWholeFace] = result.m_Doatu;
        const double hp = std::max(0.0, floor - StartHeight(body));
        rows[kBelowFloor] = rowAt(floor - hp + hp / 3.0 * (3.0 * hd + hp) / std::max(2.0 * hd + hp, kTiny),
                                  rows[kWholeFace].dV - alone.dV, rows[kWholeFace].dH - alone.dH);
    }
    result.m_Doatu = {};
    for (int i = kOnFence; i <= kBelowFloor; ++i)
        result.m_Doatu.Add(rows[i]);
    return computed;
}
