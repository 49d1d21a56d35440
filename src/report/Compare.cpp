// The method comparison table: the plans of the comparison, three side by side on a page, in the user's order.
#include "common/HostApp.h"
#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"
#include "report/Sheet.h"
#include "report/TextLines.h"

namespace {

constexpr int MAXRETU_HIKAKU = 3; // plans to a page
constexpr int kCommentWidth = 62; // half-width characters to a line of the comment
constexpr int kCommentLines = 5;

// A dimension that the wall does not have is left empty; the others print as in the report of the plan.
QString Dimension(double value, int /*width*/, int unit)
{
    return NDim(value, unit);
}

QString Thousands(double yen)
{
    const double thousands = HasValue(yen) ? RoundDown(yen / 1000.0, 1.0) : NO_VALUE;
    return HasValue(yen) && yen != 0.0 ? WithCommas(thousands) : "－";
}

QString Decimals(double value, int decimals)
{
    return OrDash(AdjPtNum(value, decimals));
}

// A resultant beyond the allowed eccentricity towards the back passes while the ground behind the wall holds it; the
// eccentricity is then held against the distance to where that ground bears.
bool RestsBehind(const CAntei& result)
{
    return HasValue(result.m_dEBack) && result.m_nJudgeE == HANTEI_OK;
}

} // namespace

void CStageManage::SetInsatuHikakuAntei(int nIndex, double dValue, double dLimit, int nDecimals,
                                        const QString& strJudge, const QString& strOk, const QString& strNg)
{
    Sheet sheet(*this, "Compare.qfm");
    sheet[nIndex] = Decimals(dValue, nDecimals);
    sheet[nIndex + 1] = Decimals(dLimit, nDecimals);
    if (strJudge == "OK")
        sheet[nIndex + 2] = strOk;
    else if (strJudge == "OUT")
        sheet[nIndex + 2] = strNg;
    sheet[nIndex + 3] = strJudge;
}

void CStageManage::SetInsatuHikaku()
{
    const CDesign& design = HostApp().GetDesign();
    const CCompare& compare = design.m_Compare;
    ResetFields(200);
    Sheet sheet(*this, "Compare.qfm");
    sheet[40] = compare.m_strTitle.isEmpty() ? "工法比較検討表" : compare.m_strTitle;

    // The plans of the table, in the user's order.
    std::vector<std::pair<const COMP_DATA*, const CCalcRet*>> plans;
    for (int order = 1; order <= compare.GetCompCountCheck(); ++order) {
        for (const COMP_DATA& entry : compare.m_Comp) {
            if (const CCalcRet* pRet = design.GetCandidate(entry); entry.bComp && entry.nOrder == order && pRet)
                plans.emplace_back(&entry, pRet);
        }
    }
    // A table without a plan would be a page of captions alone.
    if (plans.empty())
        return;
    const bool anyRestsBehind = std::ranges::any_of(plans, [](const auto& plan) {
        return std::ranges::any_of(plan.second->m_pAntei, [](const auto& result) { return RestsBehind(*result); });
    });
    sheet[41] = anyRestsBehind ? "※" : "";
    sheet.Emit(0, kKeepWithNext);

    int column = 0;
    int page = 0;
    for (const auto& [pEntry, pRet] : plans) {
        const COMP_DATA& entry = *pEntry;
        const int order = entry.nOrder;
        const CCase& source = *design.m_Cases.GetCase(entry.nCaseNo);
        if (column == MAXRETU_HIKAKU) {
            sheet.BreakPage();
            column = 0;
            ++page;
            sheet.Emit(0, kKeepWithNext);
        }
        ++column;
        const bool chosen = compare.m_nSelCase != -1 && compare.m_nSelCalcNo != -1 &&
                            compare.m_nSelCase == entry.nCaseNo && compare.m_nSelCalcNo == entry.nRetNo;
        SetInsatuHikakuPlan(order, source, *pRet, chosen);
        sheet.Emit(column, kKeepWithNext);
        sheet.Emit((pRet->m_bImpact ? 10 : 7) + column, kKeepWithNext);
        sheet.Emit(4 + std::min(page, 2), kKeepWithNext);
    }
}

void CStageManage::SetInsatuHikakuPlan(int order, const CCase& source, const CCalcRet& ret, bool chosen)
{
    Sheet sheet(*this, "Compare.qfm");
    const bool fence = source.m_RepeatCalc.m_bFence;
    sheet[0] = NFl(order, 2);
    sheet[1] = ret.m_strMethod;
    sheet[2] = source.GetName();
    sheet[4] = Dimension(ret.m_dH1, 5, 62);
    sheet[5] = Dimension(ret.m_dB1, 5, 62);
    sheet[6] = Dimension(ret.m_dW1, 5, 62);
    sheet[7] = Dimension(ret.m_dN1, 4, 63);
    sheet[8] = Dimension(ret.m_dN2, 4, 63);
    sheet[9] = fence ? Dimension(ret.m_dFenceH, 4, 63) : "－";
    sheet[10] = OrDash(Dimension(ret.m_dCB, 6, 62));
    sheet[12] = Hantei(ret.m_nJudgeRousai);
    sheet[17] = fence ? Hantei(ret.m_nJudgeFence) : "－";
    for (int i = 0; i < 4; ++i)
        sheet[18 + i] = Thousands(ret.GetSubtotals()[i]);
    const double total = ret.CalcPriceSum1000();
    sheet[22] = HasValue(total) && total != 0.0 ? WithCommas(total) : "－";
    sheet[23] = chosen ? "○" : "";
    sheet[32] = Hantei(ret.m_ImpactRet.m_nHosokuHantei);
    sheet[33] = ret.GetOverallJudgement(source);

    const CImpactRet& impact = ret.m_ImpactRet;
    if (ret.m_bImpact) {
        const bool none =
            ret.GetJudgeAntei(LOADCASE_SYOUGEKI) == HANTEI_NONE || impact.m_nImpactState == IMPACT_LEFT_OUT;
        sheet[50] = none ? "－  " : NBk(impact.m_dSyamenH, 3);
        sheet[51] = none ? "－" : EnteredNum(source.m_ImpactCalc.m_dHsm, 1);
        sheet[52] = none ? "－ " : NBk(impact.m_dThetaU, 0);
        sheet[53] = none ? "－  " : NBk(impact.m_dXb, 3);
        sheet[54] = none ? "－" : NBk(impact.m_dFsm, 1);
        sheet[55] = none ? "－ " : NBk(impact.m_dHd, 2);
        sheet[56] = none ? "－ " : NBk(impact.m_dv, 2);
    }

    const QStringList comment = CutIntoLines(ret.m_strComment, kCommentWidth, kCommentLines);
    for (int line = 0; line < kCommentLines; ++line)
        sheet[24 + line] = comment.value(line);

    for (int field = 60; field <= 175; ++field)
        sheet[field] = "";
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        const int b = 60 + 20 * kase;
        const CAntei& antei = *ret.m_pAntei[kase];
        const bool dashes = ret.GetJudgeAntei(kase) == HANTEI_NONE ||
                            (impact.m_nImpactState == IMPACT_LEFT_OUT && IsImpactCase(kase)) ||
                            (kase == LOADCASE_SYOUGEKI && impact.m_dFsm <= 0.0);
        if (dashes) {
            for (int check = 0; check < 4; ++check)
                sheet[b + 3 + 4 * check] = "－";
        } else {
            // A factor is cut to its decimals, so that one that fails never prints as the one required; the limit
            // prints as entered, with the factor to as many decimals.
            SetInsatuHikakuAntei(b, RoundDown(antei.m_dFsKatudo, 0.01), ret.GetRequiredFs(kase), 2,
                                 Hantei(antei.m_nJudgeKatudo), "≧", "＜");
            const BesideLimit sliding = FactorAgainstLimit(antei.m_dFsKatudo, ret.GetRequiredFs(kase), 2);
            sheet[b] = OrDash(sliding.value);
            sheet[b + 1] = OrDash(sliding.limit);
            const bool crib = ret.m_Form.GetActiveYohekiKind() == YOHEKI_CRIB;
            const bool restsBehind = RestsBehind(antei);
            SetInsatuHikakuAntei(b + 4, crib || !HasValue(antei.m_dE) ? antei.m_dE : std::abs(antei.m_dE),
                                 restsBehind ? antei.m_dEBack : antei.m_dEa, 4, Hantei(antei.m_nJudgeE), "≦", "＞");
            if (restsBehind)
                sheet[b + 5] = Decimals(antei.m_dEBack, 4) + "※";
            SetInsatuHikakuAntei(b + 8, antei.GetMaxQ(), antei.m_dQa, 0, Hantei(antei.GetMaxQHantei()), "≦", "＞");
            const BesideLimit bearing = ValueUnderLimit(antei.GetMaxQ(), antei.m_dQa, 0);
            sheet[b + 8] = OrDash(bearing.value);
            sheet[b + 9] = OrDash(bearing.limit);
        }
        sheet[b + 12] = Hantei(ret.GetJudgeOuryoku(kase));
    }
}
