// The forces of a load case. Those of the collapsed soil at rest are in LoadingCollapsed.cpp.
#include "core/wall/Loading.h"

#include "core/numbers/Angle.h"
#include "core/wall/Deposit.h"
#include "core/wall/Profile.h"
#include "core/wall/Stability.h"

namespace {

// Where a load acts on the wall, and how far that is along the crest or the base, or how high.
std::pair<CDPoint, double> PointOfAction(const OTHER_KAJU& load, const CForm& wall)
{
    // A divisor of zero or less gives a share of 0, so the load acts at the very start of its
    // line; a divisor of 3 on a wall 6 high gives y = 2.
    const double share = load.GetDivisor() > 0.0 ? 1.0 / load.GetDivisor() : 0.0;
    if (load.m_nMode != 0) {
        // The sign picks the face: a negative horizontal load acts on the front, any other, an
        // empty one included, on the back.
        const double y = wall.m_dH1 * share;
        return {{ValueOr(load.m_dPoH, 0.0) < 0.0 ? wall.FrontX(y) : wall.BackX(y), y}, y};
    }
    // A negative vertical load is placed along the base, measured from its front; the others go
    // along the crest.
    if (ValueOr(load.m_dPoV, 0.0) < 0.0)
        return {{wall.m_dB2 * share, 0.0}, wall.m_dB2 * share};
    return {wall.CrestFront() + CDPoint(wall.m_dB1 * share, 0.0), wall.m_dB1 * share};
}

} // namespace

Loading::Loading(const WallInput& input, const Site& site, const CImpactRet& impact, int kase)
    : m_input(input), m_site(site), m_impact(impact), m_kase(kase)
{
    // The order matters: the search for collapsed soil copies m_backfill and reads m_soilLevel, so
    // both setters must have run.
    SetSurface();
    SetSoil();
    if (kase == LOADCASE_HOUKAI_TAISEKI)
        SearchCollapsedSoil();
}

void Loading::SetSurface()
{
    const bool collapsed = m_kase == LOADCASE_HOUKAI_TAISEKI;
    // Deposit cases replace the finished ground by a deposit of slope beta; the collapsed soil
    // takes its own slope and the height hd instead of the wall's height out of the pocket.
    if (collapsed || IsTaisekiCase(m_kase)) {
        m_backfill.delta1 = collapsed ? m_input.impact.m_dBeta : m_input.earth.m_dBeta[Side()];
        m_backfill.surface =
            MakeDeposit(m_site, collapsed ? m_impact.m_dHd : m_site.OutHeight(), m_backfill.delta1).surface;
    } else {
        m_backfill.surface = m_site.finished;
    }
    m_soilLevel = m_backfill.surface.front().y;
    m_backfill.water = m_site.water;
    if (collapsed)
        m_backfill.collapsedAbove = m_site.finished;

    // The impact cases carry the surcharges only when the input asks for it.
    if (IsImpactCase(m_kase) && !m_input.impact.m_bJoujiKaju)
        return;
    for (int i = 0; i < CKajuCond::kCount; ++i) {
        const TOP_KAJU& load = m_input.loads[Side()].m_TopKaju[i];
        if (!load.IsNamed())
            continue;
        // In a frame that runs the other way the start of a load comes out behind its end, so the
        // two are put in order below.
        const double start = m_site.frame.ToWall({load.m_dXStart, 0.0}).x;
        const double end = m_site.frame.ToWall({load.m_dXEnd, 0.0}).x;
        m_backfill.surcharges[i] = {std::min(start, end), std::max(start, end), load.m_dQ};
    }
}

void Loading::SetSoil()
{
    const CCalcCond& earth = m_input.earth;
    const CProperty& constants = m_input.constants;
    m_backfill.gamma = earth.m_dGamma;
    m_backfill.collapsedGamma = ValueOr(m_input.impact.m_dGamma, 0.0);
    m_backfill.deduction = ValueOr(constants.m_dGanmaDeduct, 0.0);
    m_backfill.phi = earth.m_dPhi;
    m_backfill.delta = WallFriction(constants, earth.m_dPhi, IsJisinCase(m_kase));
    // The seismic angle is atan(kh): a kh of 0.2 gives about 11.3 degrees.
    m_backfill.theta = IsJisinCase(m_kase) ? Degrees(std::atan(constants.m_dKh)) : 0.0;
    // Any setting above 0 counts cohesion; only 2 adds the depth of the tension crack as well.
    if (earth.m_nNenchaku[Side()] > 0)
        m_backfill.cohesion = earth.m_dC;
    if (earth.m_nNenchaku[Side()] == 2)
        m_backfill.crackDepth = CrackDepth(earth.m_dC, earth.m_dGamma, earth.m_dPhi);
    // Only for a cut does the natural ground enter the backfill, with its own friction angle for
    // this side.
    if (earth.m_nDoatuKind == CCalcCond::kCut) {
        m_backfill.ground = m_site.natural;
        m_backfill.deltaGround = earth.m_dDelta[Side()];
        m_backfill.threeBlocks = earth.m_nCutMethod != 0;
    }
}

// hs is a level of the whole wall: measured anew from each section, it would take soil off a stem that carries it.
double Loading::StartHeight(const Body& body) const
{
    // With hs = 0.5 the whole wall starts at 0.5, while a section at 2.0 starts at 2.0.
    return std::max(body.origin.y, m_input.earth.m_bStartAway ? m_input.earth.m_dHs : 0.0);
}

bool Loading::AddEarth(CAntei& result, const Body& body, const PressurePlane& plane) const
{
    // Where the soil does not reach above the body's base no wedge is tried, and the default
    // thrust is recorded as it is.
    Thrust thrust;
    if (m_soilLevel > body.origin.y + kTiny)
        thrust = ThrustAbove(m_backfill, plane, StartHeight(body), TrialAngles(m_input.earth));
    // Kept now because the thrust is moved away before the return.
    const bool computed = thrust.computed;
    result.m_Doatu = ThrustRow(thrust, plane.alpha + m_backfill.delta, body.origin);
    RecordThrust(result, std::move(thrust), m_site.frame);
    return computed;
}

// p1 = γw·hw, H = p1·hw/2, V = H·tanα, at hw/3 on the plane.
void Loading::AddWater(CAntei& result, const Body& body, const PressurePlane& plane) const
{
    if (m_site.water.empty())
        return;
    const CDPoint& heel = plane.line.front();
    // The water stands no higher than the soil or the crest: water at 3.0, soil at 2.5, a crest at
    // 4.0 and a heel at 0 give hw = 2.5.
    const double height = std::min({HeightAfter(m_site.water, heel.x), m_soilLevel, m_site.wall.m_dH1}) - heel.y;
    if (height <= kTiny)
        return;

    const double alpha = Radians(plane.alpha);
    result.m_dSuiatuHw = height;
    result.m_dSuiatuP1 = m_input.constants.m_dGanmaW * height;
    const double horizontal = result.m_dSuiatuP1 * height / 2.0;
    result.m_dSuiatuP2 = horizontal / std::cos(alpha);
    const double y = heel.y + height / 3.0;
    result.m_Suiatu =
        KAJU_SYUUKEI::At(CDPoint(XAtHeight(plane.line, y), y) - body.origin, horizontal * std::tan(alpha), horizontal);
}

void Loading::AddWallLoads(CAntei& result, const Body& body) const
{
    for (int i = 0; i < CKajuCond::kCount; ++i) {
        const OTHER_KAJU& load = m_input.loads[Side()].m_OtherKaju[i];
        if (!load.IsNamed())
            continue;
        const auto [point, distance] = PointOfAction(load, m_site.wall);
        // A load below the body's base is not carried by this section; one exactly at that level
        // still counts.
        if (point.y < body.origin.y - kTiny)
            continue;
        KAJU_SYUUKEI& row = result.m_OtherKaju[i];
        row = KAJU_SYUUKEI::At(point - body.origin, ValueOr(load.m_dPoV, 0.0), ValueOr(load.m_dPoH, 0.0));
        // Set last, because At has just replaced the whole row.
        row.dPos = distance;
    }
}

// The pressure F acts on a band hsm high above the pocket floor.
void Loading::AddImpact(CAntei& result, const Body& body) const
{
    const double top = m_site.Floor() + m_input.impact.m_dHsm;
    // Only the part of the band above the body's base counts. With the floor at 1.0, hsm = 2.0 and
    // a section at 2.5, the top is 3.0 and the band 0.5, acting 0.25 above the section.
    const double band = top - std::max(m_site.Floor(), body.origin.y);
    if (band > kTiny && m_impact.m_dFsm > 0.0)
        result.m_Syougeki =
            KAJU_SYUUKEI::At({0.0, top - band / 2.0 - body.origin.y}, 0.0, m_impact.m_dSyougekiD * band);
}

bool Loading::AddForces(CAntei& result, const Body& body) const
{
    // The pressure plane starts at the rear end of the body's base, not at the heel of the whole
    // wall.
    const PressurePlane plane = PlaneBehind(m_site.back, body.origin + CDPoint(body.width, 0.0), m_soilLevel);
    RecordConditions(result, m_backfill, plane.alpha);
    result.m_dPocketDepth = m_site.OutHeight();
    if (m_input.earth.m_nNenchaku[Side()] == 2)
        result.m_dZc = m_backfill.crackDepth;

    AddSelfWeight(result, body.form, m_input.constants, IsJisinCase(m_kase) ? m_input.constants.m_dKh : 0.0);
    // A facing takes neither earth nor water pressure; its own weight and the loads on the wall
    // remain.
    if (m_site.wall.GetActiveYohekiKind() == YOHEKI_FACING) {
        result.m_dDoatuP = 0.0;
    } else {
        const bool collapsed = m_kase == LOADCASE_HOUKAI_TAISEKI;
        // Leaves before the forces are summed. The callers skip their check on false, which is
        // what keeps the result unjudged.
        if (!(collapsed ? AddCollapsedEarth(result, body, plane) : AddEarth(result, body, plane)))
            return false;
        AddWater(result, body, plane);
    }
    AddWallLoads(result, body);
    // The blow belongs to this one case; in case 5 the soil at rest has already been added as
    // earth pressure.
    if (m_kase == LOADCASE_SYOUGEKI)
        AddImpact(result, body);
    SumForces(result);
    return true;
}

CAntei Loading::OnWall() const
{
    const CForm& wall = m_site.wall;
    const CTisoProp& stratum = m_input.strata[m_site.baseStratum];
    CAntei result;
    result.m_nTisoNo = m_site.baseStratum;
    // The limits of the stratum under the base are set before the forces, so the result holds them
    // even when the earth pressure fails.
    SetLimits(result, wall, {stratum.m_dMu, ValueOr(stratum.m_dCB, 0.0), stratum.m_dQa}, m_kase);
    if (AddForces(result, {wall, {0.0, 0.0}, wall.m_dB2}))
        CheckStability(result, wall, RequiredSlidingFs(m_input.constants, m_kase));
    return result;
}

CAntei Loading::OnStem(const CDanmenSyousa& section) const
{
    const CForm& piece = *section.GetDanForm();
    // Piece and wall share the front of the crest, so the difference of the two is the front of
    // the piece's base in wall coordinates: (1.2, 6) less (0.4, 2) gives (0.8, 4).
    const CDPoint origin = m_site.wall.CrestFront() - piece.CrestFront();
    CAntei result;
    // At a head's underside the soil presses on the head's back, behind the joint that carries the forces.
    if (AddForces(result, {piece, origin, piece.m_dB2}))
        CheckStem(result, section.GetWidth(), m_input.sections.m_Ouryoku, StressIncrease(m_input.constants, m_kase));
    return result;
}

CAntei Loading::OnToe(const CDanmenSyousa& section, const CAntei& wholeWall) const
{
    CAntei result;
    // A section without this value fails at once. Otherwise the toe needs the whole wall's result
    // and stays unjudged when that is.
    if (!HasValue(section.GetSepa())) {
        FailToe(result);
    } else if (wholeWall.IsJudged()) {
        // The toe's weight gets no seismic share, not even in an earthquake case.
        AddSelfWeight(result, *section.GetDanForm(), m_input.constants, 0.0);
        CheckToe(result, *section.GetDanForm(), wholeWall, m_site.wall.m_dB2, m_input.sections.m_Ouryoku,
                 StressIncrease(m_input.constants, m_kase));
    }
    return result;
}
