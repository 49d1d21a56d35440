// The summary table of the stability report: the wall, its conditions, and a column of results for each load case.
#include "core/model/Case.h"
#include "report/stability/Fields.h"

namespace {

// The dashes of a load case that has no result, by base field.
const QString kNoFs = "－ ";
const QString kNoQa = "    －";

} // namespace

void CStageManage::SetInsatuAntei_Main()
{
    ResetFields(kAnteiFieldCount);
    const CCalcRet* pRet = m_pCase->GetExam();
    if (!pRet)
        return;
    const CCalcRet& ret = *pRet;
    const CCalcCond& earth = ret.CalcCond();
    const CProperty& constants = ret.Property();
    const auto result = [&](int kase) -> const CAntei& { return *ret.m_pAntei[kase]; };
    const bool cut = earth.m_nDoatuKind == CCalcCond::kCut;
    const int kind = ret.m_Form.GetActiveYohekiKind();

    Sheet sheet(*this, "Antei_MainList.qfm");
    sheet.PutCaseTexts(1);
    sheet.Put(4, {ret.m_Form.GetYohekiName(), NIn(ret.m_dX, 8, 62), NIn(ret.m_dY, 8, 62)});
    sheet.Put(
        10, {NDim(ret.m_dH1, 62), NDim(ret.m_dB1, 62), NDim(ret.m_dW1, 62), NDim(ret.m_dN1, 63), NDim(ret.m_dN2, 63)});
    sheet[15] = NDim(ret.m_Form.m_dB2, 62);
    // A crib wall's N2 is the gradient of the front of its foundation.
    sheet[700] = kind == YOHEKI_CRIB ? "基礎前面の勾配" : "背面勾配";
    sheet.Put(30, {NIn(earth.m_dGamma, 4, 60), NIn(earth.m_dPhi, 4, 60), NIn(earth.m_dC, 4, 60)});
    sheet[33] = DoatuKindText(earth);

    // The normal conditions
    const CAntei& usual = result(LOADCASE_USUAL);
    sheet[35] = N45(usual.m_dDelta, 6, 62);
    sheet[38] = cut ? N45(usual.m_dDeltaDash, 6, 62) : kDash;
    usual.GetTisoPropNo(0, m_pCase, pRet);
    sheet[45] = NIn(usual.m_dMu, 4, 63);
    sheet[46] = earth.m_nNenchaku[0] == 2 ? N45(usual.m_dZc, 6, 62) : kDash;
    sheet[50] = earth.m_bTikasui ? "考慮する" : "考慮しない";
    sheet[51] = ret.m_bTaiseki ? EnteredNum(earth.m_dBeta[0], 0) : "－";

    // The seismic conditions
    const CAntei& quake = result(LOADCASE_JISIN);
    sheet[36] = ret.m_bJisin ? N45(quake.m_dDelta, 6, 62) : kDash;
    sheet[39] = ret.m_bJisin && cut ? N45(quake.m_dDeltaDash, 6, 62) : kDash;
    sheet[47] = ret.m_bJisin && earth.m_nNenchaku[1] == 2 ? N45(quake.m_dZc, 6, 62) : kDash;
    sheet[52] = ret.m_bJisin && ret.m_bTaiseki ? EnteredNum(earth.m_dBeta[1], 0) : "－";
    sheet[54] = ret.m_bJisin ? NIn(constants.m_dKh, 4, 63) : "－  ";

    // The conditions of the impact and of the collapsed soil
    const CAntei& deposited = result(LOADCASE_HOUKAI_TAISEKI);
    const CImpactRet& force = ret.m_ImpactRet;
    sheet[37] = ret.m_bImpact ? NBk(deposited.m_dDeltaD, 3) : kDash;
    sheet[40] = ret.m_bImpact ? NBk(deposited.m_dDeltaDDash, 3) : kDash;
    sheet[53] = ret.m_bImpact ? EnteredNum(m_pCase->m_Impact.m_dBeta, 0) + " " : "－ ";
    sheet[55] = ret.m_bImpact ? NBk(force.m_dImpactCond1, 1) : "－ ";
    sheet[56] = "－ ";

    // A facing takes no earth pressure, so it has none of its conditions.
    if (kind == YOHEKI_FACING) {
        for (const int field : {35, 36, 37, 38, 39, 40, 46, 47})
            sheet[field] = "－";
    }

    // The results. A load case that was due but could not be computed is not allowed to pass unseen.
    const bool due[] = {ret.m_nJudgeRousai == HANTEI_OK, ret.m_bTaiseki, ret.m_bJisin,
                        ret.m_bJisin && ret.m_bTaiseki,  ret.m_bImpact,  ret.m_bImpact};
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        const CAntei& r = result(kase);
        const bool impact = IsImpactCase(kase);
        const QString special = impact ? ret.GetImpactJudgeString(kase) : "";
        if (r.IsJudged() && !(kase == LOADCASE_SYOUGEKI && !special.isEmpty())) {
            const bool pushes = r.m_Doatu.bData == 1;
            sheet[60 + kase] = impact ? EnteredNum(ret.GetRequiredFs(kase), 1) : NIn(ret.GetRequiredFs(kase), 5, 60);
            sheet[66 + kase] = impact ? NBk(r.m_dEa, 3) : N45(r.m_dEa, 6, 62);
            sheet[72 + kase] = (impact ? NBk(r.m_dQa, 0) : NFl(r.m_dQa, 4)) + " ";
            sheet[78 + kase] = !pushes ? kDash : impact ? NBk(r.m_dDoatuP, 3) : N45(r.m_dDoatuP, 8, 62);
            sheet[86 + kase] = Hantei(ret.GetJudgeAntei(kase));
            if (kase == LOADCASE_SYOUGEKI)
                sheet[56] = NBk(force.m_dSyougekiD, 1);
            continue;
        }
        sheet[60 + kase] = kNoFs;
        sheet[66 + kase] = kDash;
        sheet[72 + kase] = kase == LOADCASE_HOUKAI_TAISEKI ? "－" : kNoQa;
        sheet[78 + kase] = kDash;
        sheet[86 + kase] = !special.isEmpty() ? special : due[kase] ? "不可" : "－";
        // Without the collapse there are no conditions of it either.
        if (kase == LOADCASE_HOUKAI_TAISEKI && !special.isEmpty()) {
            sheet[37] = kDash;
            sheet[40] = kDash;
            sheet[53] = "－";
            sheet[55] = "－ ";
        }
    }

    sheet.Emit(kind == YOHEKI_FACING ? 4 : ret.m_bImpact ? 6 : 0, kKeepWithNext);
    // The fields of the soil constants are taken, so the unit weights of the wall stand lower here.
    if (kind == YOHEKI_CRIB) {
        for (int i = 0; i < 3; ++i)
            sheet[21 + i] = NIn(constants.m_dGanmaIgeta[i], 4, 60);
    } else {
        sheet[20] = NIn(constants.m_dGanmaC, 4, 60);
    }
    sheet.Emit(kind == YOHEKI_CRIB ? 2 : 1);
}
