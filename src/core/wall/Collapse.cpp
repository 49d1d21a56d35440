// The impact force and the capture check. Angles and coefficients are rounded as the official survey sheets round them.
#include "core/wall/Collapse.h"

#include "core/numbers/Angle.h"
#include "core/numbers/Rounding.h"
#include "core/wall/Deposit.h"
#include "core/wall/Profile.h"

namespace {

// Compared with θu after it has been rounded to whole degrees, not with the exact slope.
constexpr double kLeastAngle = 30.0;
constexpr double kLeastHeight = 5.0;
constexpr double kCoefficientStep = 0.001;

// The order of the points matters, as swapping them turns the angle by half a circle. A vertical
// line gives 90 without a division by zero.
double WholeDegrees(const CDPoint& from, const CDPoint& to)
{
    return f8_45(Degrees(std::atan2(to.y - from.y, to.x - from.x)), 1.0);
}

// False when there is no slope behind the wall that could collapse.
bool MeasureSlope(CImpactRet& result, const CImpact& impact, const Site& site)
{
    if (!site.slopeFoot)
        return false;
    // The natural foot of the slope is the lower end, with θd = 0, unless an entered point
    // replaces it.
    CDPoint lower = *site.slopeFoot;
    result.m_dThetaD = 0.0;
    // An entered lower end counts only when it lies farther from the wall than the foot; otherwise
    // it is passed over without a message.
    if (const CDPoint bottom = site.frame.ToWall(impact.m_ptBottom);
        impact.m_bSetBottom && bottom.x > lower.x + kTiny) {
        lower = bottom;
        result.m_dThetaD = impact.m_bFlatZero ? 0.0 : WholeDegrees(site.pocketBack, lower);
    }
    result.m_ptLower = site.frame.ToSection(lower);
    result.m_dXb = lower.x - site.pocketBack.x;

    // A top straight above the lower end is a cliff, which does collapse.
    const CDPoint top = site.frame.ToWall(impact.m_ptTop);
    // With the lower end at (4, 2), a top at (4, 9) gives H = 7 and 90 degrees, while one at (3.5,
    // 9) leans back towards the wall and is rejected.
    if (top.x < lower.x - kTiny || top.y <= lower.y + kTiny)
        return false;
    result.m_dSyamenH = top.y - lower.y;
    result.m_dThetaU = WholeDegrees(lower, top);
    // H and θu are already in the result when this is false, so they can be filled although no
    // force follows.
    return result.m_dThetaU >= kLeastAngle;
}

void CheckCapture(CImpactRet& result, const CImpact& impact, const Site& site, double fenceHeight)
{
    const CDokaiData::Row table = CDokaiData::ForHeight(result.m_dSyamenH + kTiny);
    const bool entered = impact.m_nVWMethod != 0;
    result.m_dImpactCond1 = entered ? impact.m_dV : table.volume;
    result.m_dImpactCond2 = entered ? impact.m_dW : table.width;
    // Volume over width is the volume per metre of wall, which can be compared with the area of a
    // deposit in section: 60 over 12 gives 5.
    result.m_dv = result.m_dImpactCond1 / result.m_dImpactCond2;
    result.m_dHa = site.OutHeight() + ValueOr(fenceHeight, 0.0);
    result.m_dVd = MakeDeposit(site, result.m_dHa, impact.m_dBeta, false).area;
    // The search is capped at Ha, so when the soil does not fit, Hd is simply Ha. The verdict
    // therefore compares areas and not heights.
    result.m_dHd = DepositHeight(site, impact.m_dBeta, result.m_dv, result.m_dHa);
    result.m_nHosokuHantei = VerdictOf(result.m_dv <= result.m_dVd);
}

} // namespace

void CalcMovingForce(CImpactRet& result, const CImpact& debris, double g)
{
    // σ = 2.6 and c = 0.5 give m = 0.8; with φ = 35 the friction term is then 0.8 / 1.8 · 0.700 =
    // 0.311.
    const double m = (debris.m_dSigma - 1.0) * debris.m_dConc;
    const double friction = m / (m + 1.0) * std::tan(Radians(debris.m_dPhi));
    // On the flat this is minus the friction, -0.311 in that example, so bd usually slows the soil
    // while bu drives it.
    const auto b = [&](double theta) { return f8_45(std::sin(theta) - std::cos(theta) * friction, kCoefficientStep); };
    const double thetaU = Radians(result.m_dThetaU);
    const double thetaD = Radians(result.m_dThetaD);
    // Rounded to nothing, a would be divided by; its least printed value stands in.
    const double a = std::max(f8_45(2.0 * debris.m_dFb / (m + 1.0), kCoefficientStep), kCoefficientStep);
    const double bu = b(thetaU);
    const double bd = b(thetaD);

    const double hsm = debris.m_dHsm;
    // The sine cannot be 0 when StudyCollapse calls this, as MeasureSlope lets through only a θu
    // of at least 30.
    const double onSlope = 1.0 - std::exp(-2.0 * a * result.m_dSyamenH / (hsm * std::sin(thetaU)));
    // With Xb = 0 this is 1: the slope term counts in full and the flat term vanishes.
    const double onFlat = std::exp(-2.0 * a * result.m_dXb / hsm);
    const double turn = std::pow(std::cos(thetaU - thetaD), 2);
    const double force = debris.m_dRhoM * g * hsm * (bu / a * onSlope * turn * onFlat + bd / a * (1.0 - onFlat));

    result.m_dSyougekiA = a;
    result.m_dSyougekiB = bu;
    result.m_dSyougekiC = bd;
    // A long flat stretch can make the sum negative. Cutting it off at 0 also keeps the square
    // root below defined.
    result.m_dFsm = std::max(force, 0.0);
    result.m_dVs = std::sqrt(result.m_dFsm / debris.m_dRhoM);
    result.m_dSyougekiD = debris.m_dAlpha * result.m_dFsm;
    result.m_dSyougekiE = result.m_dSyougekiD * hsm;
}

CImpactRet StudyCollapse(const WallInput& input, const Site& site, double fenceHeight)
{
    const CImpact& impact = input.impact;
    CImpactRet result;
    if (!impact.m_bImpact)
        return result;

    // Set before the two early returns, so that a slope that is too flat or too low is told apart
    // from an impact that was not asked for.
    result.m_nImpactState = IMPACT_LEFT_OUT;
    if (!MeasureSlope(result, impact, site))
        return result;
    // The rule for a low slope belongs to the table; an entered volume collapses whatever the height.
    result.m_bUnder5m = result.m_dSyamenH < kLeastHeight - kTiny && impact.m_nVWMethod == 0 && impact.m_nUnder5m == 0;
    if (result.m_bUnder5m)
        return result;

    result.m_nImpactState = IMPACT_COMPUTED;
    // Needs H, θu, θd and Xb from MeasureSlope, and CheckCapture needs H for its table row, so
    // neither can run earlier.
    CalcMovingForce(result, impact, input.constants.m_dG);
    CheckCapture(result, impact, site, fenceHeight);
    return result;
}
