// Sliding, overturning and bearing. Moments are about the toe; there is neither uplift nor passive resistance.
#include "core/wall/Stability.h"

#include "core/model/Property.h"
#include "core/wall/Profile.h"

namespace {

double UnitWeight(WallPart::Material material, const CProperty& constants)
{
    return material == WallPart::kConcrete ? constants.m_dGanmaC
                                           : constants.m_dGanmaIgeta[material - WallPart::kCribCap];
}

// Fs = (ΣV·μ + CB·B) / |ΣH|
void CheckSliding(CAntei& result, double base, double requiredFs)
{
    const double horizontal = std::abs(result.m_Goukei.dH);
    if (horizontal > kTiny)
        result.m_dFsKatudo = (result.m_Goukei.dV * result.m_dMu + result.m_dCb * base) / horizontal;
    result.m_nJudgeKatudo = VerdictOf(horizontal <= kTiny || result.m_dFsKatudo >= requiredFs);
}

// A resultant too far back still passes when the wall rests on the ground behind it.
void CheckOverturning(CAntei& result, const CForm& wall)
{
    const int kind = wall.GetActiveYohekiKind();
    bool satisfied = std::abs(result.m_dE) <= result.m_dEa;
    if (!satisfied && result.m_dE < 0.0 && kind != YOHEKI_GRAVITY) {
        if (kind != YOHEKI_CRIB)
            result.m_dEBack = (kind == YOHEKI_LEANING ? wall.m_dB2 : wall.CrestBack().x) - wall.m_dB2 / 2.0;
        satisfied = kind == YOHEKI_CRIB || -result.m_dE <= result.m_dEBack;
    }
    result.m_nJudgeE = VerdictOf(satisfied);
}

void CheckBearing(CAntei& result, const CForm& wall)
{
    const double base = wall.m_dB2;
    const double vertical = result.m_Goukei.dV;
    const double d = result.m_dD;
    const double e = result.m_dE;
    if (std::abs(e) <= base / 6.0) {
        result.m_nQType = 0;
        result.m_dQ1 = vertical / base * (1.0 + 6.0 * e / base);
        result.m_dQ2 = vertical / base * (1.0 - 6.0 * e / base);
        result.m_nJudgeQ2 = VerdictOf(result.m_dQ2 <= result.m_dQa);
    } else if (e > 0.0) {
        result.m_nQType = 1;
        result.m_dQ1 = d > kTiny ? 2.0 * vertical / (3.0 * d) : NO_VALUE;
    } else if (wall.GetActiveYohekiKind() <= YOHEKI_LEANING && d < base) {
        result.m_nQType = 2;
        result.m_dQ1 = 2.0 * vertical / (3.0 * (base - d));
    } else {
        result.m_nQType = 3;
        result.m_dQ1 = 2.0 * vertical / base;
    }
    result.m_nJudgeQ1 = VerdictOf(HasValue(result.m_dQ1) && result.m_dQ1 <= result.m_dQa);
}

} // namespace

void AddSelfWeight(CAntei& result, const CForm& form, const CProperty& constants, double kh)
{
    auto row = result.m_JijuParts.begin();
    for (const WallPart& part : form.Parts()) {
        const PolygonMeasure measure = MeasurePolygon(part.polygon);
        const double weight = measure.area * UnitWeight(part.material, constants);
        *row = KAJU_SYUUKEI::At(measure.centroid, weight, kh * weight);
        row->dA = measure.area;
        result.m_Jiju.Add(*row++);
    }
    if (kh == 0.0 && result.m_Jiju.dV > 0.0) {
        // Without inertia the arm is still the height of the centre of gravity.
        result.m_Jiju.dY = 0.0;
        for (const KAJU_SYUUKEI& part : result.m_JijuParts)
            result.m_Jiju.dY += part.dY * part.dV / result.m_Jiju.dV;
    }
}

void SumForces(CAntei& result)
{
    for (const KAJU_SYUUKEI* row : {&result.m_Jiju, &result.m_Doatu, &result.m_Suiatu, &result.m_Syougeki})
        result.m_Goukei.Add(*row);
    for (const KAJU_SYUUKEI& row : result.m_OtherKaju)
        result.m_Goukei.Add(row);
}

namespace {

bool IsLasting(int kase)
{
    return !IsJisinCase(kase) && !IsImpactCase(kase);
}

} // namespace

int EccentricityDivisor(int kase)
{
    return IsLasting(kase) ? 6 : 3;
}

double BearingFactor(int kase)
{
    return IsLasting(kase) ? 1.0 : kase == LOADCASE_SYOUGEKI ? 3.0 : 1.5;
}

void SetLimits(CAntei& result, const CForm& wall, const Foundation& foundation, int kase)
{
    result.m_dMu = foundation.mu;
    result.m_dCb = foundation.adhesion;
    result.m_dEa = wall.m_dB2 / EccentricityDivisor(kase);
    result.m_dQa = foundation.qa * BearingFactor(kase);
}

void CheckStability(CAntei& result, const CForm& wall, double requiredFs)
{
    const KAJU_SYUUKEI& total = result.m_Goukei;
    if (total.dV <= kTiny) {
        // The wall is lifted off its base.
        result.m_nQType = 1;
        result.m_nJudgeKatudo = result.m_nJudgeE = result.m_nJudgeQ1 = result.m_nJudge = HANTEI_OUT;
        return;
    }
    result.m_dD = (total.dVX - total.dHY) / total.dV;
    result.m_dE = wall.m_dB2 / 2.0 - result.m_dD;
    CheckSliding(result, wall.m_dB2, requiredFs);
    CheckOverturning(result, wall);
    CheckBearing(result, wall);
    result.m_nJudge = VerdictOf(result.m_nJudgeKatudo == HANTEI_OK && result.m_nJudgeE == HANTEI_OK &&
                                result.m_nJudgeQ1 == HANTEI_OK && result.m_nJudgeQ2 != HANTEI_OUT);
}
