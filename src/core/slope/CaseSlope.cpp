// The slope-stability operations of a case, which the dialogs, the batch and the report share.
#include "core/model/Case.h"
#include "core/model/Problem.h"
#include "core/model/Progress.h"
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
constexpr auto kTitle = "指定すべり安定計算";

// Why the designated slip surface cannot be calculated; no reason when it can. It slices the existing slope.
KeyedProblem SlipProblem(const CCase& source)
{
    if (KeyedProblem problem = SlopeInputProblem(source); !problem.reason.isEmpty())
        return problem;
    const CSpSuberi surface(source.GetShapePoints(SHAPE_SLIP));
    if (QString problem = surface.Problem(source.GetGround()->m_Points); !problem.isEmpty())
        return {"", problem};
    if (WorkCancelled())
        return {"", {}};
    const bool leaves = source.SliceDesignated(kExistingSlope).GetFault() == SlipFault::kLeavesSection;
    return {"", leaves ? "すべり面が地形の範囲の外に出ています。" : ""};
}

// The ground of the planned situations, as the engine's m_CalcLineArray holds it, and the groundwater cut down to the
// completed one.
struct PlannedGrounds {
    std::array<std::shared_ptr<CSpTikei>, kPlannedGrounds> lines;
    CSpSuiiLine water;
};

PlannedGrounds PlannedGroundsOf(const CCase& source)
{
    PlannedGrounds grounds;
    for (const int situation : {kCompleted, kExcavated, kDeposited}) {
        const auto ground = BuildSituation(source, situation);
        grounds.lines[situation] = ground ? ground->line : std::make_shared<CSpTikei>();
        if (situation == kCompleted)
            grounds.water = CSpSuiiLine(ground ? ground->model.section.WaterTable() : Points());
    }
    return grounds;
}

// What a calculation of the designated slip surface stores in the case. A worker works it out from the case, which it
// only reads, while the window goes on drawing the case; the case takes it whole once it is complete.
struct SlipRun {
    KeyedProblem refusal{"", {}};
    SlipStrength strength;
    std::array<double, 2> factors; // m_dVFs
    std::array<int, 2> solvedFor;  // m_nGyakuType
    bool solved = false;           // the strength is back-calculated on the lines as they are now
    PlannedGrounds grounds;
    CRepMeshPoint result;

    explicit SlipRun(const CCase& source)
        : strength(SlipStrength::Of(source)), factors(source.m_dVFs), solvedFor(source.m_nGyakuType)
    {
    }
};

double SolvedStrength(const CCase& source, const SlipStrength& strength, int target)
{
    CCalcDriver driver;
    driver.CreateCalc(&source);
    const CSliceList slices = source.SliceDesignated(kExistingSlope, strength);
    const double fs = source.GetVFs(kBackCalculated);
    if (target == kCohesion)
        return HasValue(strength.phi) ? driver.KeisanCFromTF(&slices, std::tan(Radians(strength.phi)), fs) : NO_VALUE;
    const double tanPhi = target == kFriction ? driver.KeisanTFFromC(&slices, strength.c, fs) : NO_VALUE;
    return HasValue(tanPhi) ? Degrees(std::atan(tanPhi)) : NO_VALUE;
}

void BackCalculate(const CCase& source, SlipRun& run, int target)
{
    // Without a factor nothing is solved for: C and φ as they stand are the strength, and are kept and printed so.
    if (!HasValue(run.factors[kBackCalculated])) {
        run.strength.target = kNothing;
        run.solvedFor = {0, 0};
        return;
    }
    run.strength.target = target;
    const double given = target == kCohesion ? run.strength.phi : run.strength.c;
    if (target == kNothing || !HasValues(run.factors[kBackCalculated], given))
        return;
    // The later calculations use the strength as it is printed, so that a checker can redo them.
    const int unit = target == kCohesion ? kCohesionUnit : kAngleUnit;
    (target == kCohesion ? run.strength.c : run.strength.phi) =
        f8_45(SolvedStrength(source, run.strength, target), DecimalStep(CUnitFilter::ValidDigit(unit)));
    run.solvedFor = {target + 1, 0};
    run.solved = true;
}

void CalculatePlanned(const CCase& source, SlipRun& run)
{
    run.grounds = PlannedGroundsOf(source);
    const CArc arc = CSpSuberi(source.GetShapePoints(SHAPE_SLIP)).FirstArc();
    run.result.m_dCenterX = arc.m_ptCenter.x;
    run.result.m_dCenterY = arc.m_ptCenter.y;
    run.result.m_dRadius = arc.m_dRadius;
    for (int situation = 0; situation < kSituations && !WorkCancelled(); ++situation) {
        const CSliceList slices =
            source.StudiesSituation(situation) ? source.SliceDesignated(situation, run.strength) : CSliceList();
        if (slices.GetFs() != kNoFactor)
            run.result.Store(situation, slices.GetTotals(), slices.GetDepth());
    }
}

void Store(CCase& target, SlipRun run)
{
    target.m_nGyakuTarget = run.strength.target;
    target.SetC(run.strength.c, 0);
    target.SetF(run.strength.phi, 0);
    target.m_dVFs = run.factors;
    target.m_nGyakuType = run.solvedFor;
    if (run.solved)
        target.SetCoordModified2(false);
    target.m_Stg1Engine.m_CalcLineArray = std::move(run.grounds.lines);
    target.m_GaitekiSuii = std::move(run.grounds.water);
    // The other mode's results may come from other inputs; a change of mode calculates them again.
    target.m_SiteiRes = {};
    target.m_SiteiRes[target.m_nSiteiMode] = std::move(run.result);
    target.StampSlipResults();
}

// Works a calculation out on a worker, then stores it or reports why it was refused.
bool Run(CCase& target, const std::function<void(const CCase&, SlipRun&)>& work)
{
    SlipRun run(target);
    if (!RunApart(kTitle, [&] { work(target, run); }))
        return false;
    if (!run.refusal.reason.isEmpty()) {
        ReportProblemAt(run.refusal.key, run.refusal.reason);
        target.DropSlipResults();
        return false;
    }
    Store(target, std::move(run));
    return true;
}

} // namespace

int CCase::CheckValidDataSetting2() const
{
    return !PassesAll({SlopeInputProblem(*this)});
}

int CCase::CheckValidDataSetting() const
{
    KeyedProblem problem{"", {}};
    if (!RunApart(kTitle, [&] { problem = SlipProblem(*this); }))
        return 1;
    return !PassesAll({problem});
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
    PlannedGrounds grounds = PlannedGroundsOf(*this);
    m_Stg1Engine.m_CalcLineArray = std::move(grounds.lines);
    m_GaitekiSuii = std::move(grounds.water);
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
    return SliceDesignated(situation, SlipStrength::Of(*this));
}

CSliceList CCase::SliceDesignated(int situation, const SlipStrength& strength) const
{
    return CSliceList(*this, situation, CSpSuberi(GetShapePoints(SHAPE_SLIP)), strength);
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
    return SolvedStrength(*this, SlipStrength::Of(*this), target);
}

bool CCase::CalcGyakusan(int target)
{
    return Run(*this, [target](const CCase& source, SlipRun& run) {
        BackCalculate(source, run, target);
        CalculatePlanned(source, run);
    });
}

bool CCase::CalcKeikaku()
{
    return Run(*this, CalculatePlanned);
}

bool CCase::CalcSiteiSuberi()
{
    return Run(*this, [](const CCase& source, SlipRun& run) {
        run.refusal = SlipProblem(source);
        if (!run.refusal.reason.isEmpty() || WorkCancelled())
            return;
        if (source.m_nSiteiMode == kOfStrata) {
            run.strength.target = kNothing;
            const double fs = source.SliceDesignated(kExistingSlope, run.strength).GetFs();
            run.factors[kOfStrata] = fs == kNoFactor ? NO_VALUE : std::max(0.0, fs);
        } else if (run.strength.target != kNothing) {
            BackCalculate(source, run, run.strength.target);
        } else if (HasValue(run.strength.c) != HasValue(run.strength.phi)) {
            BackCalculate(source, run, HasValue(run.strength.c) ? kFriction : kCohesion);
        } else {
            // The strata's mode was visited in between; the type still says which of the two was solved for.
            BackCalculate(source, run, run.solvedFor[0] > 0 ? run.solvedFor[0] - 1 : kNothing);
        }
        if (!WorkCancelled())
            CalculatePlanned(source, run);
    });
}
