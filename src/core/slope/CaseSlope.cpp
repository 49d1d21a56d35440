// The slope-stability operations of a case, which the dialogs, the batch and the report share.
#include "core/model/Case.h"
#include "core/model/Problem.h"
#include "core/numbers/Rounding.h"
#include "core/numbers/Verdict.h"
#include "core/slope/CalcDriver.h"
#include "core/slope/SituationGround.h"
#include "core/wall/CalcRet.h"

namespace {

enum StrengthMode { kBackCalculated, kOfStrata };
enum Target { kCohesion, kFriction, kNothing };

constexpr int kCohesionUnit = 3;
constexpr int kAngleUnit = 10;

// As the checks answer: 0 for no problem.
int Refuse(const QString& problem)
{
    return !problem.isEmpty() && !ReportProblem(problem);
}

} // namespace

int CCase::CheckValidDataSetting2() const
{
    return !PassesAll({SlopeInputProblem(*this)});
}

int CCase::CheckValidDataSetting() const
{
    if (CheckValidDataSetting2() || Refuse(CSpSuberi(GetShapePoints(SHAPE_SLIP)).Problem(GetGround()->m_Points)))
        return 1;
    const bool leaves = SliceDesignated(kExistingSlope).GetFault() == SlipFault::kLeavesSection;
    return Refuse(leaves ? "すべり面が地形の範囲の外に出ています。" : "");
}

bool CCase::StudiesSituation(int situation) const
{
    const CCalcRet* pExam = GetExam();
    if (!m_bKentou[situation] || !pExam)
        return m_bKentou[situation];
    switch (situation) {
    case kDeposited:
        return pExam->m_bTaiseki && !pExam->m_bImpact;
    case kEarthquake:
        return pExam->m_bJisin;
    case kCollapsed:
        return pExam->m_bImpact;
    default:
        return true;
    }
}

void CCase::CreateGaitekiSuii()
{
    for (const int situation : {kCompleted, kExcavated, kDeposited}) {
        const auto ground = BuildSituation(*this, situation);
        m_Stg1Engine.m_CalcLineArray[situation] = ground ? ground->line : std::make_shared<CSpTikei>();
    }
    m_GaitekiSuii = GetSituationWater(kCompleted);
}

CSpSuiiLine CCase::GetSituationWater(int situation) const
{
    const auto ground = BuildSituation(*this, situation);
    return CSpSuiiLine(ground ? ground->model.section.WaterTable() : Points());
}

const CRepMeshPoint* CCase::GetSlopeResult(int situation) const
{
    if (IsRepeatCase())
        return m_Stg1Engine.GetCritical(situation);
    const CRepMeshPoint& result = m_SiteiRes[m_nSiteiMode];
    return situation >= 0 && result.HasFactor(situation) ? &result : nullptr;
}

int CCase::JudgeSlope(int situation) const
{
    const CRepMeshPoint* result = GetSlopeResult(situation);
    if (!result || !HasValue(m_dKeikakuFs[situation]))
        return HANTEI_NONE;
    return VerdictOf(result->m_dFs[situation] >= m_dKeikakuFs[situation]);
}

CSliceList CCase::SliceDesignated(int situation) const
{
    return CSliceList(*this, situation, CSpSuberi(GetShapePoints(SHAPE_SLIP)));
}

CSliceList CCase::SliceSituation(int situation) const
{
    if (!IsRepeatCase())
        return situation == kExistingSlope || StudiesSituation(situation) ? SliceDesignated(situation) : CSliceList();
    const CRepMeshPoint* critical = m_Stg1Engine.GetCritical(situation);
    return critical ? CSliceList(*this, situation, *critical->m_SuberiWork[situation].TransSpSlide()) : CSliceList();
}

CSliceList CCase::GetSliceList() const
{
    if (!IsRepeatCase())
        return SliceDesignated(kExistingSlope);
    const int situation = m_Stg1Engine.GetContourSituation();
    return m_pRepSlideFace ? CSliceList(*this, situation, *m_pRepSlideFace) : SliceSituation(situation);
}

void CCase::DrawSliceInfo(ViewInf* pVif, int stage, const SHOWINFO& show) const
{
    constexpr int kSlopeStage = 3;
    if (stage == kSlopeStage)
        GetSliceList().Draw(pVif, show);
}

void CCase::SetRepSlideFace(std::unique_ptr<CSpSuberi> pFace)
{
    m_pRepSlideFace = std::move(pFace);
}

CSpSuberi* CCase::GetHokyoSuberi(int i) const
{
    return i >= 0 && i < int(m_bShowABC.size()) && m_bShowABC[i] ? dynamic_cast<CSpSuberi*>(GetShape(SHAPE_SLIP, i))
                                                                 : nullptr;
}

double CCase::SolveStrength(int target) const
{
    CCalcDriver driver;
    driver.CreateCalc(this);
    driver.CreateSliceList(kExistingSlope);
    const double fs = GetVFs(kBackCalculated);
    if (target == kCohesion)
        return HasValue(GetF(0)) ? driver.KeisanCFromTF(nullptr, std::tan(Radians(GetF(0))), fs) : NO_VALUE;
    const double tanPhi = target == kFriction ? driver.KeisanTFFromC(nullptr, GetC(0), fs) : NO_VALUE;
    return HasValue(tanPhi) ? Degrees(std::atan(tanPhi)) : NO_VALUE;
}

void CCase::CalcGyakusan(int target)
{
    // Without a factor nothing is solved for: C and φ as they stand are the strength, and are kept and printed so.
    if (!HasValue(GetVFs(kBackCalculated))) {
        m_nGyakuTarget = kNothing;
        SetGyakuType(0, 0);
        return;
    }
    m_nGyakuTarget = target;
    if (target == kNothing || !HasValues(GetVFs(kBackCalculated), target == kCohesion ? GetF(0) : GetC(0)))
        return;
    // The later calculations use the strength as it is printed, so that a checker can redo them.
    const int unit = target == kCohesion ? kCohesionUnit : kAngleUnit;
    (target == kCohesion ? m_dC : m_dF)[0] = f8_45(SolveStrength(target), DecimalStep(CUnitFilter::ValidDigit(unit)));
    SetGyakuType(target + 1, 0);
    SetCoordModified2(false);
}

void CCase::CalcKeikaku()
{
    CreateGaitekiSuii();
    CRepMeshPoint result;
    const CArc arc = CSpSuberi(GetShapePoints(SHAPE_SLIP)).FirstArc();
    result.m_dCenterX = arc.m_ptCenter.x;
    result.m_dCenterY = arc.m_ptCenter.y;
    result.m_dRadius = arc.m_dRadius;
    for (int situation = 0; situation < kSituations; ++situation) {
        const CSliceList slices = StudiesSituation(situation) ? SliceDesignated(situation) : CSliceList();
        if (slices.GetFs() != kNoFactor)
            result.Store(situation, slices.GetTotals(), slices.GetDepth());
    }
    // The other mode's results may come from other inputs; a change of mode calculates them again.
    m_SiteiRes = {};
    m_SiteiRes[m_nSiteiMode] = result;
    StampSlipResults();
}

bool CCase::CalcSiteiSuberi()
{
    if (CheckValidDataSetting()) {
        DropSlipResults();
        return false;
    }
    if (m_nSiteiMode == kOfStrata) {
        m_nGyakuTarget = kNothing;
        const double fs = SliceDesignated(kExistingSlope).GetFs();
        SetVFs(fs == kNoFactor ? NO_VALUE : std::max(0.0, fs), kOfStrata);
    } else if (m_nGyakuTarget != kNothing) {
        CalcGyakusan(m_nGyakuTarget);
    } else if (HasValue(GetC(0)) != HasValue(GetF(0))) {
        CalcGyakusan(HasValue(GetC(0)) ? kFriction : kCohesion);
    } else {
        // The strata's mode was visited in between; the type still says which of the two was solved for.
        CalcGyakusan(GetGyakuType() > 0 ? GetGyakuType() - 1 : kNothing);
    }
    CalcKeikaku();
    return true;
}
