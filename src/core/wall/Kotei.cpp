// The stability of the wall on fill: fill-type wedges in the normal load case, without cohesion or adhesion.
#include "core/wall/Kotei.h"

#include "core/model/Property.h"
#include "core/wall/Checks.h"
#include "core/wall/EarthPressure.h"
#include "core/wall/Profile.h"
#include "core/wall/Stability.h"

namespace {

constexpr auto kDialog = "盛土部擁壁の安定計算";
// A surcharge without an entered end runs to this distance, far beyond the wall.
constexpr double kOpenEnd = 1.0e6;

const CProperty& OrInitial(const CProperty* pConstants)
{
    // The default constants are static, so the reference returned for a null pointer stays valid
    // after the call.
    static const CProperty kInitial;
    return pConstants ? *pConstants : kInitial;
}

} // namespace

QString CKotei::Problem() const
{
    const CForm& wall = *m_FormCond.GetActiveForm();
    if (wall.GetActiveYohekiKind() == YOHEKI_FACING)
        return "盛土部擁壁には、コンクリート張工以外の擁壁を選んでください。";
    // With H0 = 0 the fill has no slope, so BB and the gradient may be left empty.
    const bool rises = m_dH0 != 0.0;
    // The whole list is built before the loop starts, so every check runs even when an earlier one
    // has failed; only the first message is returned.
    for (const QString& problem : {wall.Problem(),
                                   MissingEntries(kDialog, {{"H0", m_dH0},
                                                            {"BB", m_dBB, rises},
                                                            {"勾配 N", m_dKoubai, rises},
                                                            {"許容支持力 qa", m_dSupport},
                                                            {"摩擦係数 μ", m_dKeisu},
                                                            {"単位体積重量 γt", m_dPerWeight, true, true},
                                                            {"せん断抵抗角 φ", m_dResist}}),
                                   AngleProblem(kDialog, {m_dWedgeStart, m_dWedgeEnd, m_dAngle}, false, m_dResist),
                                   ConstantsProblem(OrInitial(m_pProperty), wall)}) {
        if (!problem.isEmpty())
            return problem;
    }
    // This needs a valid wall and so comes after the loop. With alpha = −20 the limit is 70: a
    // start at 70 is refused, one at 69 passes.
    if (m_dWedgeStart >= 90.0 + PlaneBehind(wall.BackFace(), {wall.m_dB2, 0.0}, wall.m_dH1).alpha)
        return "試行くさびの角度 ω には、擁壁背面より緩い角度を含めてください。";
    return {};
}

Points CKotei::FillSurface() const
{
    // From a crest at (2, 5), BB = 1, N = 1.5 and H0 = 2 lead to (3, 5) and then (6, 7). While one
    // of the three is missing, only the crest point is returned.
    Points surface = {m_FormCond.GetActiveForm()->CrestBack()};
    if (HasValues(m_dH0, m_dBB, m_dKoubai)) {
        Extend(surface, surface.back() + CDPoint(m_dBB, 0.0));
        Extend(surface, surface.back() + CDPoint(m_dKoubai, 1.0) * m_dH0);
    }
    return surface;
}

bool CKotei::CalcAntei()
{
    *m_pAntei = {};
    // The result has been cleared by now, so refused input leaves an empty one and not that of the
    // last run.
    if (!Problem().isEmpty())
        return false;

    const CForm& wall = *m_FormCond.GetActiveForm();
    const CProperty& constants = OrInitial(m_pProperty);
    Backfill fill{.surface = FillSurface(),
                  .gamma = m_dPerWeight,
                  .phi = m_dResist,
                  .delta = WallFriction(constants, m_dResist, false)};
    // Both ends are entered from the back of the crest and may come in either order. With the
    // crest's back at 2, entries of 4 and 1 load the stretch from 3 to 6.
    const double start = wall.CrestBack().x + ValueOr(m_dActStart, 0.0);
    const double end = wall.CrestBack().x + ValueOr(m_dActEnd, kOpenEnd);
    fill.surcharges[0] = {std::min(start, end), std::max(start, end), ValueOr(m_dBunp, 0.0)};

    const PressurePlane plane = PlaneBehind(wall.BackFace(), {wall.m_dB2, 0.0}, wall.m_dH1);
    Thrust thrust = GoverningWedge(fill, plane, {m_dWedgeStart, m_dWedgeEnd, m_dAngle});
    if (!thrust.computed)
        return false;

    CAntei& result = *m_pAntei;
    result.m_dPocketDepth = 0.0;
    // The row is made from the thrust before RecordThrust takes it over by move; after that
    // `thrust` must not be read. The arms are measured from the toe.
    result.m_Doatu = ThrustRow(thrust, plane.alpha + fill.delta, {0.0, 0.0});
    RecordConditions(result, fill, plane.alpha);
    RecordThrust(result, std::move(thrust), {});
    AddSelfWeight(result, wall, constants, 0.0);
    // The sums come after both the earth pressure and the self weight are in the result, and the
    // limits are set before the check, so keep this order.
    SumForces(result);
    SetLimits(result, wall, {m_dKeisu, 0.0, m_dSupport}, LOADCASE_KOTEI);
    CheckStability(result, wall, constants.m_dFsJouji);
    return true;
}
