// Chapter 1 of the stability report: the design conditions, the loads on the ground and on the wall, and the
// conditions of the collapse of the slope.
#include "core/model/Case.h"
#include "core/wall/Stability.h"
#include "report/stability/Fields.h"

namespace {

// 730 + 2k the divisor of B, 731 + 2k the factor on qa, 740 + k the ground's own qa; k is 0, or 1 for load case 5.
void PutAllowance(const Sheet& sheet, const CAntei& result, int kase, int k)
{
    const double factor = BearingFactor(kase);
    sheet[730 + 2 * k] = QString::number(EccentricityDivisor(kase));
    sheet[731 + 2 * k] = QString::number(factor, 'f', 1);
    sheet[740 + k] = HasValue(result.m_dQa) ? NBk(result.m_dQa / factor, 1) : "";
}

bool AnyNamed(const auto& loads)
{
    return std::ranges::any_of(loads, [](const auto& load) { return load.IsNamed(); });
}

// The block of the wall's dimensions: the template and its number.
std::pair<const char*, int> DimensionBlock(int number)
{
    if (number >= 5 && number <= 8)
        return {"Antei_1_Condition2.qfm", number - 5};
    return {"Antei_1_Condition.qfm", number};
}

} // namespace

void CStageManage::SetInsatuAntei_1_Condition(const AnteiCase& subject)
{
    const CAntei& result = subject.antei;
    const CCalcCond& earth = subject.earth;
    const CProperty& constants = subject.constants;
    const int kase = subject.kase;
    const bool seismic = subject.IsSeismic();
    const bool impact = kase == LOADCASE_SYOUGEKI;
    const bool facing = subject.form.GetActiveYohekiKind() == YOHEKI_FACING;
    const bool cut = earth.m_nDoatuKind == CCalcCond::kCut;

    Sheet sheet(*this, "Antei_1_Condition.qfm");
    sheet.Put(40, {NIn(earth.m_dGamma, 4, 60), NIn(earth.m_dPhi, 4, 60), NIn(earth.m_dC, 4, 60)});
    sheet[seismic ? 51 : 50] = N45(result.m_dDelta, 6, 62);
    sheet[seismic ? 53 : 52] = cut ? N45(result.m_dDeltaDash, 6, 62) : kDash;
    sheet[54] = N45(result.m_dAlpha, 7, 62);
    sheet[745] = DoatuKindText(earth);
    sheet[55] = NIn(result.m_dMu, 4, 63);
    sheet[56] = NIn(result.m_dCb, 4, 60);
    // A case that studies the impact takes no cohesion on its normal side.
    const bool crack = subject.Cohesion() == 2 && (seismic || !subject.pRet->m_bImpact);
    sheet[seismic ? 58 : 57] = crack ? N45(result.m_dZc, 6, 62) : kDash;
    sheet[59] = earth.m_bTikasui ? "考慮する" : "考慮しない";
    sheet[60] = NIn(constants.m_dGanmaW, 4, 60);
    sheet[62] = OmegaRangeText(earth.m_bFixAngle, earth.m_dOmegaFrom, earth.m_dOmegaTo, earth.m_dOmegaStep);
    sheet[64] = earth.m_bStartAway ? "擁壁底面より" + EnteredNum(earth.m_dHs, 1) + "m" : "擁壁底面";
    // The loads of the load case: its surcharges are already gone when they do not act under the impact, and a facing
    // feels none of them.
    const bool loaded = (!facing && AnyNamed(subject.loads.m_TopKaju)) || AnyNamed(subject.loads.m_OtherKaju);
    sheet[65] = loaded ? "次ページに記載" : "－";
    if (IsTaisekiCase(kase))
        sheet[seismic ? 67 : 66] = EnteredNum(earth.m_dBeta[seismic], 0);
    if (seismic) {
        sheet[68] = NIn(constants.m_dKh, 4, 63);
        sheet[69] = N45(result.m_dTheta, 6, 62);
    }
    PutDimensions(sheet, subject.form);
    PutUnitWeights(sheet, subject.form, constants);
    PutAllowance(sheet, result, kase, 0);
    if (impact) {
        const CAntei& deposited = *subject.pRet->m_pAntei[LOADCASE_HOUKAI_TAISEKI];
        sheet.Put(81, {EnteredNum(constants.m_dFsSyougeki, 1), EnteredNum(constants.m_dFsHoukai, 1)});
        sheet.Put(85, {NBk(result.m_dEa, 3), NBk(deposited.m_dEa, 3)});
        sheet.Put(89, {NBk(result.m_dQa, 0), NBk(deposited.m_dQa, 0)});
        PutAllowance(sheet, deposited, LOADCASE_HOUKAI_TAISEKI, 1);
    } else {
        sheet[80] = NIn(subject.pRet->GetRequiredFs(kase), 5, 60);
        sheet[84] = N45(result.m_dEa, 6, 62);
        sheet[88] = NFl(result.m_dQa, 4);
    }

    // The conditions end in formulas and the wall's block begins with a sketch that cannot be divided: were they kept
    // together, the formulas would leave half a page empty.
    if (facing) {
        if (!impact)
            Sheet(*this, "Antei_1_Condition2.qfm").Emit(5 + kase);
    } else if (impact) {
        sheet[25] = "値(衝撃・土砂堆積)";
        Sheet(*this, "Antei_1_Condition2.qfm").Emit(11);
    } else {
        if (kase == LOADCASE_USUAL)
            sheet[25] = "値(常時)";
        sheet.Emit(11 + kase);
    }

    const int number = subject.WallNumber();
    if (number < 0 || number >= YOHEKI_COUNT)
        return;
    const auto [templateName, block] = DimensionBlock(number);
    Sheet(*this, templateName).Emit(block);
}

void CStageManage::SetInsatuAntei_1_TopKaju(const AnteiCase& subject)
{
    // A facing takes no earth pressure, so nothing stands on the ground for it.
    if (subject.form.GetActiveYohekiKind() == YOHEKI_FACING)
        return;
    Sheet sheet(*this, "Antei_1_TopKaju.qfm");
    bool any = false;
    for (int i = 0; i < CKajuCond::kCount; ++i) {
        const TOP_KAJU& load = subject.loads.m_TopKaju[i];
        const bool named = load.IsNamed();
        any |= named;
        sheet[200 + i] = named ? load.m_strName : "";
        sheet[205 + i] = named ? NIn(load.m_dQ, 5, 60) : "";
        sheet[210 + i] = named ? NIn(load.m_dXStart, 8, 62) : "";
        sheet[215 + i] = named ? NIn(load.m_dXEnd, 8, 62) : "";
    }
    if (any)
        sheet.Emit(0);
}

void CStageManage::SetInsatuAntei_1_OtherKaju(const AnteiCase& subject)
{
    Sheet sheet(*this, "Antei_1_OtherKaju.qfm");
    if (!PutWallLoads(sheet, subject.antei, subject.loads))
        return;
    for (int i = 0; i < CKajuCond::kCount; ++i) {
        const OTHER_KAJU& load = subject.loads.m_OtherKaju[i];
        const bool acts = subject.antei.m_OtherKaju[i].bData == 1;
        const bool onCrest = load.m_nMode == 0;
        const QString face = onCrest ? (HasValue(load.m_dPoV) && load.m_dPoV < 0.0 ? "擁壁底版" : "擁壁天端")
                                     : (HasValue(load.m_dPoH) && load.m_dPoH < 0.0 ? "擁壁前面" : "擁壁背面");
        sheet[230 + i] = acts ? face : "";
        sheet[235 + i] = acts ? N45(subject.antei.m_OtherKaju[i].dPos, 7, 62) : "";
        // 1/n of the width or height at which it is placed; n = 0 is the front, or the base.
        const double n = load.GetDivisor();
        const QString of = onCrest ? (face == "擁壁底版" ? "B2" : "B1") : "H1";
        sheet[270 + i] = !acts ? "" : n == 0.0 ? (onCrest ? "前端" : "底面") : of + "/" + NBk(n, 0);
    }
    const int number = subject.WallNumber();
    if (number >= 0 && number < YOHEKI_COUNT)
        sheet.Emit({number, 11});
}

void CStageManage::SetInsatuAntei_1_I_Condition(const AnteiCase& subject)
{
    if (!subject.pRet || !subject.pImpact)
        return;
    const CCalcRet& ret = *subject.pRet;
    const CImpactRet& force = ret.m_ImpactRet;
    const CImpact& collapse = *subject.pImpact;
    const CAntei& deposited = *ret.m_pAntei[LOADCASE_HOUKAI_TAISEKI];
    const int number = subject.WallNumber();

    Sheet sheet(*this, "Antei_1_I_Condition.qfm");
    sheet.Put(401, {NBk(force.m_dSyamenH, 3), NBk(force.m_dThetaU, 0), NBk(force.m_dThetaD, 0), NBk(force.m_dXb, 3),
                    EnteredNum(collapse.m_dBeta, 0), HasValue(ret.m_dFenceH) ? NBk(ret.m_dFenceH, 2) : "－"});
    sheet[183] = NBk(deposited.m_dPocketDepth, 3);
    sheet.Put(410, {EnteredNum(collapse.m_dHsm, 1), EnteredNum(collapse.m_dRhoM, 1), EnteredNum(collapse.m_dSigma, 1),
                    EnteredNum(collapse.m_dConc, 2), EnteredNum(ret.Property().m_dG, 2), EnteredNum(collapse.m_dFb, 3),
                    EnteredNum(collapse.m_dAlpha, 1), NBk(force.m_dImpactCond1, 1), NBk(force.m_dImpactCond2, 1)});
    // Leaning walls with a head take the collapsed soil on the vertical through the back of the crest.
    const bool vertical = number == 3 || number == 4;
    sheet.Put(
        420, {EnteredNum(collapse.m_dGamma, 1), EnteredNum(collapse.m_dPhi, 1), NBk(deposited.m_dDeltaD, 3),
              NBk(deposited.m_dDeltaDDash, 3), NBk(vertical ? 0.0 : deposited.m_dAlpha, 3),
              OmegaRangeText(collapse.m_bFixAngle, collapse.m_dOmegaFrom, collapse.m_dOmegaTo, collapse.m_dOmegaStep)});
    sheet[426] = force.m_dSyamenH < 5.0 && collapse.m_nUnder5m == 1 ? "高さ5m未満の斜面は、5mの斜面の値とする。" : "";
    sheet[427] = collapse.m_nVWMethod == 0 ? "斜面高さによる統計値" : "入力値";
    if (number >= 0 && number <= 4)
        sheet.Emit({number, 11});
}
