// The detail of one candidate: where the wall stands and how it is shaped, its impact data, the verdicts of its load
// cases, and the rough cost of 10 m of it by work category.
#include "core/model/Case.h"
#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"
#include "report/Sheet.h"

#include <span>

namespace {

constexpr const char* kTemplate = "TrialDetail.qfm";
constexpr const char* kRestsBehindNote = "※ 偏心距離eが、底版後方内で収まっているため、OKと判定した。";

QString Yen(double amount)
{
    return HasValue(amount) ? WithCommas(amount) : "－";
}

void PutImpact(const Sheet& sheet, const CCase& source, const CCalcRet& ret)
{
    const QString state = ret.GetImpactJudgeString(LOADCASE_SYOUGEKI);
    const bool collapses = state != "崩壊なし";
    const bool forced = collapses && state != "5m未満";
    const CImpactRet& impact = ret.m_ImpactRet;
    const auto put = [&](int field, bool shown, double value, int decimals) {
        sheet[field] = shown ? OrDash(NBk(value, decimals)) : "－";
    };
    put(13, collapses, impact.m_dSyamenH, 3);
    put(14, collapses, source.m_ImpactCalc.m_dHsm, 1);
    put(15, collapses, impact.m_dThetaU, 0);
    put(16, collapses, impact.m_dThetaD, 0);
    put(17, collapses, impact.m_dXb, 3);
    put(18, HasValue(impact.m_dFsm) && impact.m_dFsm > 0.0, impact.m_dVs, 2);
    put(19, forced, impact.m_dFsm, 1);
    put(20, forced, impact.m_dHd, 2);
    put(21, forced, impact.m_dv, 2);
}

// Fills the fields of one load case; true when its eccentricity passed only because the wall rests on its heel.
bool PutLoadCase(const Sheet& sheet, const CCalcRet& ret, int kase)
{
    const CAntei& result = *ret.m_pAntei[kase];
    const QString state = ret.GetImpactJudgeString(kase);
    if (!state.isEmpty())
        sheet[40 + kase] = state;
    else if (result.m_nJudge == HANTEI_NONE && ret.IsPlaced() && ret.IsStudied(kase))
        sheet[40 + kase] = "不可";
    else
        sheet[40 + kase] = Hantei(result.m_nJudge);

    const int base = 50 + 10 * kase;
    if (result.m_nJudge == HANTEI_NONE || state == "衝撃なし") {
        for (int field = base; field < base + 6; ++field)
            sheet[field] = "－";
        return false;
    }
    const bool crib = ret.m_Form.GetActiveYohekiKind() == YOHEKI_CRIB;
    // A factor is cut to its decimals, so that one that fails never reads as the one required.
    const BesideLimit sliding = FactorAgainstLimit(result.m_dFsKatudo, ret.GetRequiredFs(kase), 2);
    sheet[base] = OrDash(sliding.value);
    sheet[base + 1] = OrDash(sliding.limit);
    // A wall that fails for want of a vertical force has no resultant.
    sheet[base + 2] = OrDash(AdjPtNum(crib ? result.m_dE : std::abs(result.m_dE), 4));
    sheet[base + 3] = OrDash(AdjPtNum(result.m_dEa, 4));
    const BesideLimit bearing = ValueUnderLimit(result.GetMaxQ(), result.m_dQa, 0);
    sheet[base + 4] = OrDash(bearing.value);
    sheet[base + 5] = OrDash(bearing.limit);
    const bool restsBehind = !crib && HasValue(result.m_dEBack) && result.m_nJudgeE == HANTEI_OK;
    sheet[base + 6] = restsBehind ? "※" : "";
    return restsBehind;
}

// m2 and m3 in the standard of a cost row, as units.
QString WithUnitPowers(const QString& text)
{
    QString units;
    for (int i = 0; i < text.size(); ++i) {
        const bool power = text[i] == 'm' && i + 1 < text.size() && (text[i + 1] == '2' || text[i + 1] == '3') &&
                           !(i + 2 < text.size() && text[i + 2].isDigit());
        if (!power) {
            units += text[i];
            continue;
        }
        units += text[i + 1] == '2' ? "m²" : "m³";
        ++i;
    }
    return units;
}

} // namespace

void CStageManage::SetInsatuSyosai(int nKind)
{
    ResetFields(120);
    const CCalcRet* pRet = nKind == 0 ? m_pCase->GetCalcRet(iPrintDataNum) : m_pCase->GetExam();
    if (!pRet)
        return;
    const CCalcRet& ret = *pRet;
    const bool fence = m_pCase->m_RepeatCalc.m_bFence;

    Sheet sheet(*this, kTemplate);
    sheet.PutCaseTexts(1);
    sheet[4] = N45(ret.m_dX, 7, 62);
    sheet[5] = OrDash(N45(ret.m_dY, 7, 62));
    sheet[6] = NDim(ret.m_dH1, 62);
    sheet[7] = OrDash(NDim(ret.m_dN1, 63));
    sheet[8] = OrDash(NDim(ret.m_dN2, 63));
    sheet[9] = OrDash(NDim(ret.m_dB1, 62));
    sheet[10] = OrDash(N45(ret.m_dCB, 7, 62));
    sheet[11] = OrDash(N45(ret.m_dCutX, 7, 62));
    sheet[12] = fence ? OrDash(N45(ret.m_dFenceH, 6, 63)) : "－";
    sheet[30] = Hantei(ret.m_nJudgeHaiti);
    sheet[31] = Hantei(ret.m_nJudgeRousai);
    sheet[32] = fence ? Hantei(ret.m_nJudgeFence) : "－";
    const int capture = ret.m_ImpactRet.m_nHosokuHantei;
    sheet[33] = ret.m_ImpactRet.m_nImpactState == IMPACT_COMPUTED && capture == HANTEI_NONE ? "不可" : Hantei(capture);
    if (ret.m_bImpact)
        PutImpact(sheet, *m_pCase, ret);
    bool restsBehind = false;
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase)
        restsBehind |= PutLoadCase(sheet, ret, kase);
    sheet[0] = restsBehind ? kRestsBehindNote : "";

    sheet.Emit(0);
    sheet.Emit(ret.m_bImpact ? 2 : 1);
    // The cost table stays whole, from its heading to the total and its note: a page with a few rows of it alone
    // would stand nearly empty.
    sheet.Emit(3, kKeepWithNext);

    struct Category {
        const char* name;
        std::span<const PRICE_ROW> rows;
        double subtotal;
        bool everyRow; // rows without a quantity are printed too
    };
    std::vector<Category> categories = {{"土工", ret.m_PriceDoko, ret.m_dSumDoko, false},
                                        {"法面工", ret.m_PriceNorimen, ret.m_dSumNorimen, false},
                                        {"擁壁工", ret.m_PriceYoheki, ret.m_dSumYoheki, false}};
    if (fence)
        categories.push_back({"落石防護柵工", ret.m_PriceFence, ret.m_dSumFence, true});
    for (const Category& category : categories) {
        sheet[110] = category.name;
        int printed = 0;
        for (const PRICE_ROW& row : category.rows) {
            if (!category.everyRow && f8_45(row.m_dSuryo, 0.1) <= 0.0001)
                continue;
            sheet[111] = row.m_strSyubetu;
            sheet[112] = WithUnitPowers(row.m_strKikaku);
            sheet[113] = WithUnitPowers(row.m_strTani);
            sheet[114] = N45(row.m_dSuryo, 8, 60);
            sheet[115] = HasValue(row.m_dTanka) ? EnteredAmount(row.m_dTanka) : "－";
            sheet[116] = Yen(row.m_dKingaku);
            sheet.Emit(4, kKeepWithNext);
            sheet[110] = "";
            ++printed;
        }
        if (printed > 0) {
            sheet[117] = Yen(category.subtotal);
            sheet.Emit(m_pCase->m_bMarume1000 ? 8 : 5, kKeepWithNext);
        }
    }
    sheet[118] = Yen(ret.CalcPriceSum());
    sheet.Emit(6);
}
