// The chapter on the external stability: the slope with the wall, against sliding on a circular slip surface. Its
// pages are the summary, the conditions, the planned factors, the calculation of each state and the final check.
//
// The fields are shared by the whole chapter: 2-4 the case, 10 the existing slope's factor, 11 and 12 its
// back-calculated C and φ, 20+i, 30+i and 42+i the factor, the planned factor and the verdict of row i.
#include "core/model/Case.h"
#include "core/numbers/Rounding.h"
#include "core/slope/CalcDriver.h"
#include "core/wall/CalcRet.h"
#include "report/slope/SlopeState.h"

namespace {

constexpr int kGaitekiFieldCount = 350;

// The rows of the summary and of the final check, in the order of the works.
struct SituationRow {
    int situation;
    int fsField;
};
constexpr SituationRow kRows[] = {
    {kExcavated, 20}, {kCompleted, 21}, {kDeposited, 22}, {kEarthquake, 23}, {kCollapsed, 24}};
constexpr int kPlannedOffset = 10;
constexpr int kVerdictOffset = 22;

constexpr int kCohesionTarget = 0;
constexpr int kFrictionTarget = 1;

QString StabilityText(int verdict)
{
    return verdict == HANTEI_OK ? "安定である" : verdict == HANTEI_OUT ? "不安定である" : "－";
}

// Whether the existing slope is printed: in the strata's strength always, else once its strength was back-calculated.
bool PrintsExistingSlope(const CCase& source)
{
    if (source.IsRepeatCase())
        return false;
    return source.m_nSiteiMode == 1 || (source.GetVFs(0) > 0.0 && source.GetC(0) > 0.0 && source.GetF(0) > 0.0);
}

// Fills the rows of the situations that the case studies; the others show dashes. Returns whether every studied
// situation has a factor that reaches its planned one, and at least one was studied.
bool PutSituationRows(const Sheet& sheet, const CCase& source)
{
    bool anyStudied = false, allStable = true;
    for (const auto& [situation, fsField] : kRows) {
        const bool studied = source.StudiesSituation(situation);
        const CRepMeshPoint* record = studied ? source.GetSlopeResult(situation) : nullptr;
        const double fs = record ? record->m_dFs[situation] : kNoFactor;
        const int verdict = studied ? SlopeVerdict(fs, source.m_dKeikakuFs[situation]) : HANTEI_NONE;
        sheet[fsField] = studied ? FactorText(fs) : "－";
        sheet[fsField + kPlannedOffset] = studied ? PlannedText(source.m_dKeikakuFs[situation]) : "－";
        sheet[fsField + kVerdictOffset] = StabilityText(verdict);
        anyStudied |= studied;
        allStable &= !studied || verdict == HANTEI_OK;
    }
    return anyStudied && allStable;
}

void PutExistingSlope(const Sheet& sheet, const CCase& source)
{
    sheet[10] = OrDash(NBF(source.GetVFs(source.m_nSiteiMode), 4, 63));
    if (source.m_nSiteiMode == 0) {
        sheet[11] = OrDash(NIn(source.GetC(0), 4, 60));
        sheet[12] = OrDash(NIn(source.GetF(0), 4, 60));
    }
}

// Field 5: "逆算" when c or φ of the designated slip surface was solved for from the existing slope's factor.
void PutSolved(const Sheet& sheet, const CCase& source)
{
    const bool solved = source.m_nSiteiMode == 0 &&
                        (source.m_nGyakuTarget == kCohesionTarget || source.m_nGyakuTarget == kFrictionTarget);
    sheet[5] = solved ? "逆算" : "";
}

bool HasSurcharge(const CKajuCond& loads)
{
    return std::ranges::any_of(loads.m_TopKaju, [](const TOP_KAJU& load) {
        return !load.m_strName.isEmpty() || HasValue(load.m_dQ) || HasValue(load.m_dXStart) || HasValue(load.m_dXEnd);
    });
}

// The totals of the slices, and C and φ when one strength holds along the whole surface: 59 C, 60 φ, 111 tanφ.
bool PutTotals(const Sheet& sheet, const CSliceList& slices, int formula)
{
    sheet[105] = WaterForceText(formula);
    sheet[100] = N45(slices.GetTotalN(), 8, 63);
    sheet[101] = N45(slices.GetTotalU(), 8, 63);
    sheet[102] = N45(slices.GetTotalL(), 7, 62);
    sheet[103] = N45(slices.GetTotalT(), 8, 63);
    sheet[106] = N45(slices.GetTotalS(), 8, 63);
    sheet[108] = N45(slices.GetTotalNe(), 8, 63);
    sheet[109] = N45(slices.GetTotalTe(), 8, 63);
    sheet[110] = N45(slices.GetTotalEffectiveN(), 8, 63);
    sheet[112] = N45(slices.GetTotalTTe(), 8, 63);
    sheet[115] = ClampNote();
    sheet[116] = FactorText(slices.GetFs());
    const CSlice* first = slices.GetSlicePtr(0);
    if (!first)
        return true;
    double c = 0.0, phi = 0.0;
    first->GetCF(nullptr, &c, &phi);
    sheet[59] = NIn(c, 4, 60);
    sheet[60] = NIn(phi, 4, 60);
    sheet[111] = TanText(RoundedTan(phi));
    return slices.HasUniformStrength();
}

} // namespace

void CStageManage::SetInsatuGaiteki_Main()
{
    ResetFields(kGaitekiFieldCount);
    Sheet sheet(*this, "Gaiteki_MainList.qfm");
    const CCase& source = *m_pCase;
    if (source.IsRepeatCase() && source.GetStg1EnginePtr()->GetTotalRepCount() < 1)
        return;
    sheet.PutCaseTexts(2);
    PutSituationRows(sheet, source);
    if (source.IsRepeatCase()) {
        sheet[6] = source.GetStg1EnginePtr()->GetListedKey().MinimumAmong();
        sheet.Emit(source.m_bImpactCalc ? 5 : 3, kKeepWithNext);
        return;
    }
    PutExistingSlope(sheet, source);
    PutSolved(sheet, source);
    sheet.Emit(source.m_bImpactCalc ? 4 : 0, kKeepWithNext);
    sheet.Emit(source.m_nSiteiMode == 0 ? 1 : 2);
}

void CStageManage::SetInsatuGaiteki_1_Condition()
{
    Sheet sheet(*this, "Gaiteki_1_Condition.qfm");
    const CCase& source = *m_pCase;
    const bool designated = !source.IsRepeatCase();
    sheet.PutCaseTexts(2);
    PutSolved(sheet, source);
    sheet[6] = designated ? "" : source.GetStg1EnginePtr()->GetListedKey().MinimumAmong();
    sheet.Emit(0, kKeepWithNext);
    sheet.Emit(designated ? 1 : 2, kKeepWithNext);

    for (int stratum = 0; stratum < 2; ++stratum) {
        const CTisoProp* prop = stratum < source.GetTisoPropCount() ? source.GetTisoProp(stratum) : nullptr;
        const int first = 50 + 3 * stratum;
        sheet[199 - stratum] = prop ? prop->m_strName : "";
        sheet.Put(first, {prop ? NIn(prop->m_dGanma, 4, 60) : "－ ", prop ? NIn(prop->m_dC, 4, 60) : "－ ",
                          prop ? NIn(prop->m_dFai, 4, 60) : "－ "});
    }
    const bool collapsed = source.m_bImpactCalc;
    sheet[190] = source.GetExam() ? collapsed ? "崩壊土砂" : "裏込め土" : "";
    sheet[197] = collapsed ? source.m_ImpactCalc.m_strSoil : source.m_CalcCond.m_strSoil;
    if (collapsed) {
        sheet.Put(56, {NIn(source.m_ImpactCalc.m_dGamma, 4, 60), "0.0", NIn(source.m_ImpactCalc.m_dPhi, 4, 60)});
    } else {
        const CCalcCond& fill = source.m_CalcCond;
        sheet.Put(56, {NIn(fill.m_dGamma, 4, 60), NIn(fill.m_dC, 4, 60), NIn(fill.m_dPhi, 4, 60)});
    }
    sheet[59] = NIn(source.GetC(0), 4, 60);
    sheet[60] = NIn(source.GetF(0), 4, 60);
    sheet.Emit(source.m_nSiteiMode == 0 && designated ? 3 : 4);

    for (int quake = 0; quake < 2; ++quake) {
        for (int j = 0; j < CKajuCond::kCount; ++j) {
            const TOP_KAJU& load = source.m_KajuCond[quake].m_TopKaju[j];
            const int at = 200 + 30 * quake + j;
            sheet[at] = load.m_strName;
            sheet[at + 5] = NIn(load.m_dQ, 7, 62);
            sheet[at + 10] = NIn(load.m_dXStart, 8, 62);
            sheet[at + 15] = NIn(load.m_dXEnd, 8, 62);
        }
    }
    sheet[195] =
        collapsed ? "完成時（常時）および崩壊土砂堆積時の荷重一覧表" : "完成時（常時）および堆積時の荷重一覧表";
    const bool normal = HasSurcharge(source.m_KajuCond[0]), seismic = HasSurcharge(source.m_KajuCond[1]);
    if (normal || seismic)
        sheet.Emit(normal && seismic ? 8 : normal ? 6 : 7);
}

void CStageManage::SetInsatuGaiteki_2_Fs()
{
    Sheet sheet(*this, "Gaiteki_2_Fs.qfm");
    const CCase& source = *m_pCase;
    if (source.IsRepeatCase() && source.GetStg1EnginePtr()->GetTotalRepCount() < 1)
        return;
    if (!source.IsRepeatCase() && source.m_nSiteiMode == 0) {
        PutSolved(sheet, source);
        sheet[10] = OrDash(NBF(source.GetVFs(0), 4, 63));
        sheet.Emit(0, kKeepWithNext);
    } else {
        sheet.Emit(1, kKeepWithNext);
    }
    for (const auto& [situation, fsField] : kRows) {
        sheet[fsField + kPlannedOffset] =
            source.StudiesSituation(situation) ? PlannedText(source.m_dKeikakuFs[situation]) : "－";
    }
    sheet.Emit(source.m_bImpactCalc ? 3 : 2);
}

void CStageManage::SetInsatuGaiteki_3_Result()
{
    Sheet calc(*this, "Gaiteki_3_CalcAntei.qfm");
    Sheet result(*this, "Gaiteki_3_Result.qfm");
    CCase& source = *m_pCase;
    const int formula = source.GetKeisanSiki();
    bool first = true;
    for (const int state : {kExistingSlope, kExcavated, kCompleted, kDeposited, kEarthquake, kCollapsed}) {
        if (state == kExistingSlope ? !PrintsExistingSlope(source) : !source.StudiesSituation(state))
            continue;
        const SlopeState slope(source, state);
        if (!slope.Record() || slope.Slices().GetSize() == 0)
            continue;

        const bool uniform = PutTotals(calc, slope.Slices(), formula);
        if (first)
            calc.Emit(0, kKeepWithNext);
        first = false;
        calc[104] = FactorText(slope.Factor(), "0.00");
        calc[1] = slope.Name();
        // 1 the existing slope, then 2 excavated, 3 completed, 4 deposited, 5 earthquake and 6 collapsed.
        constexpr int kStateBlocks[] = {1, 3, 2, 4, 5, 6};
        calc.Emit(kStateBlocks[state + 1], kKeepWithNext);

        if (state == kExistingSlope) {
            calc[104] = OrDash(NBF(source.GetVFs(source.m_nSiteiMode), 4, 63));
            calc[10] = QString(calc[104]);
            // A back-calculated strength holds along the whole surface; the strata's stand as the slices found them.
            const bool backCalculated = source.m_nSiteiMode == 0;
            if (backCalculated) {
                calc[59] = NIn(source.GetC(0), 4, 60);
                calc[60] = NIn(source.GetF(0), 4, 60);
            }
            if (backCalculated && source.m_nGyakuTarget == kCohesionTarget) {
                calc[13] = TanText(RoundedTan(source.GetF(0)));
                calc.Emit({11, 13});
            } else if (backCalculated && source.m_nGyakuTarget == kFrictionTarget) {
                CCalcDriver driver;
                driver.CreateCalc(&source);
                const double tanPhi = driver.KeisanTFFromC(&slope.Slices(), source.GetC(0), source.GetVFs(0));
                const int previous = CUnitFilter::EnableRoundValue(1);
                calc[13] = TanText(CUnitFilter::RoundUnit(tanPhi, 11));
                CUnitFilter::EnableRoundValue(previous);
                calc.Emit({11, 12});
            } else {
                calc.Emit({7, uniform ? 8 : 9});
            }
            KaiPage(1);
            continue;
        }

        const int plannedField = 20 + kPlannedOffset + (state == kCompleted ? 1 : state == kExcavated ? 0 : state);
        result[plannedField] = PlannedText(slope.Planned());
        const int verdict = slope.Verdict();
        result[107] = verdict == HANTEI_OK    ? "上回り、安定である。"
                      : verdict == HANTEI_OUT ? "下回り、不安定である。"
                                              : "";
        if (state == kEarthquake) {
            result.Emit({7, uniform ? 8 : 9});
        } else {
            constexpr int kVerdictBlocks[] = {4, 3, 5, 0, 6};
            result.Emit({0, uniform ? 1 : 2, kVerdictBlocks[state]});
        }
        KaiPage(1);
    }
}

void CStageManage::SetInsatuGaiteki_4_Final()
{
    Sheet sheet(*this, "Gaiteki_4_Final.qfm");
    const CCase& source = *m_pCase;
    if (source.IsRepeatCase() && source.GetStg1EnginePtr()->GetTotalRepCount() < 1)
        return;
    // A situation without a factor, or without a planned one, is not shown to be stable.
    sheet[40] = PutSituationRows(sheet, source) ? "できる。" : "できない。";
    sheet.Emit(source.m_bImpactCalc ? 1 : 0);
}
