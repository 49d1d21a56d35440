// The stresses in the plain concrete of the stem and of the toe slab.
#include "core/wall/Profile.h"
#include "core/wall/Stability.h"

namespace {

constexpr double kToNewtonsPerMm2 = 0.001;

void SetSection(CAntei& result, double depth)
{
    result.m_dA = depth;
    result.m_dI = depth * depth * depth / 12.0;
    result.m_dZ = depth * depth / 6.0;
}

void Judge(CAntei& result, bool tension, const COuryoku& allowable, double increase)
{
    const auto holds = [&](double stress, double limit) { return VerdictOf(std::abs(stress) <= limit * increase); };
    result.m_nHantei = {holds(result.m_dSigma1, allowable.m_dSigmaCa),
                        holds(result.m_dSigma2, tension ? allowable.m_dSigmaCat : allowable.m_dSigmaCa),
                        holds(result.m_dTau, allowable.m_dTauCa)};
    result.m_nJudge = VerdictOf(std::ranges::count(result.m_nHantei, HANTEI_OK) == 3);
}

// The ground reaction under the base: it is straight between two x and nothing outside them.
struct Reaction {
    CDPoint front;
    CDPoint rear;

    double At(double x) const { return front.y + (rear.y - front.y) * (x - front.x) / (rear.x - front.x); }
};

Reaction ReactionOf(const CAntei& wall, double base)
{
    if (wall.m_nQType == 0)
        return {{0.0, wall.m_dQ1}, {base, wall.m_dQ2}};
    if (wall.m_nQType == 1)
        return {{0.0, wall.m_dQ1}, {3.0 * wall.m_dD, 0.0}};
    return {{base - 3.0 * (base - wall.m_dD), 0.0}, {base, wall.m_dQ1}};
}

int StateOf(const CAntei& wall, const Reaction& reaction, double length)
{
    if (wall.m_nQType == 0)
        return wall.m_dQ1 >= wall.m_dQ2 ? JIBAN_TRAPEZOID_FRONT : JIBAN_TRAPEZOID_REAR;
    if (wall.m_nQType == 1)
        return reaction.rear.x >= length ? JIBAN_FRONT_REACHES : JIBAN_FRONT_SHORT;
    return reaction.front.x < length ? JIBAN_REAR_REACHES : JIBAN_REAR_SHORT;
}

} // namespace

// σc1, σc2 = N/B·(1 ± 6·abs(e)/B), written with the moment so that it also holds where N is not a compression.
void CheckStem(CAntei& result, double width, const COuryoku& allowable, double increase)
{
    const KAJU_SYUUKEI& total = result.m_Goukei;
    SetSection(result, width);
    result.m_dM = total.dV * width / 2.0 - (total.dVX - total.dHY);
    if (std::abs(total.dV) > kTiny) {
        result.m_dE = result.m_dM / total.dV;
        result.m_dD = width / 2.0 - result.m_dE;
    }
    const double bending = std::abs(result.m_dM) / result.m_dZ;
    result.m_dSigma1 = (total.dV / width + bending) * kToNewtonsPerMm2;
    result.m_dSigma2 = (total.dV / width - bending) * kToNewtonsPerMm2;
    result.m_dTau = total.dH / width * kToNewtonsPerMm2;
    Judge(result, result.m_dSigma2 < 0.0, allowable, increase);
}

void CheckToe(CAntei& result, const CForm& cantilever, const CAntei& wholeWall, double baseWidth,
              const COuryoku& allowable, double increase)
{
    SetSection(result, cantilever.m_dH1);
    if (!HasValues(wholeWall.m_dD, wholeWall.m_dQ1) || wholeWall.m_dD >= baseWidth)
        return FailToe(result);

    const double length = cantilever.m_dB2;
    const Reaction reaction = ReactionOf(wholeWall, baseWidth);
    result.m_nJibanState = StateOf(wholeWall, reaction, length);
    result.m_dJibanQ = result.m_dJibanV = result.m_dJibanX = 0.0;
    const double from = reaction.front.x;
    const double to = std::min(reaction.rear.x, length);
    if (to > from) {
        const PolygonMeasure load = MeasurePolygon({{from, 0.0}, reaction.front, {to, reaction.At(to)}, {to, 0.0}});
        result.m_dJibanQ = std::max(0.0, reaction.At(to));
        result.m_dJibanV = load.area;
        result.m_dJibanX = length - load.centroid.x;
    }
    result.m_dJibanVX = result.m_dJibanV * result.m_dJibanX;

    result.m_Goukei = KAJU_SYUUKEI::At({result.m_dJibanX, 0.0}, result.m_dJibanV, 0.0);
    result.m_Goukei.Add(KAJU_SYUUKEI::At({result.m_Jiju.dX, 0.0}, -result.m_Jiju.dV, 0.0));
    result.m_dM = result.m_Goukei.dVX;
    result.m_dSigma2 = result.m_dM / result.m_dZ * kToNewtonsPerMm2;
    result.m_dSigma1 = std::abs(result.m_dSigma2);
    result.m_dTau = result.m_Goukei.dV / result.m_dA * kToNewtonsPerMm2;
    // Whichever way it bends, one face is in tension.
    Judge(result, true, allowable, increase);
}

void FailToe(CAntei& result)
{
    result.m_nJibanState = JIBAN_OUTSIDE;
    result.m_nHantei = {HANTEI_OUT, HANTEI_OUT, HANTEI_OUT};
    result.m_nJudge = HANTEI_OUT;
}
