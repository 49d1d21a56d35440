// The trial calculation: which walls are tried, and in which order.
#include "core/cost/Cost.h"
#include "core/drawing/DrawSection.h"
#include "core/model/Case.h"
#include "core/model/Problem.h"
#include "core/model/Progress.h"
#include "core/numbers/Format.h"
#include "core/wall/Candidate.h"
#include "core/wall/Checks.h"

#include <atomic>
#include <new>

namespace {

constexpr double kMostCandidates = 20000;
// Each strengthening step tries a wall anew, as long as a candidate stays unstable: as much work as a candidate.
constexpr double kMostWallsTried = 1000000;
constexpr std::size_t kCandidatesPerRun = 4;

// Candidates come in the order X, then Y or H, then fence height.
struct Grid {
    Steps x;
    Steps y; // none: h1 below the ground
    Steps height;
    std::vector<double> fenceHeights;

    double Count() const { return double(x.Count()) * y.Count() * height.Count() * fenceHeights.size(); }
};

// The walls that the trial may try, if no candidate becomes stable before its last strengthening step.
double MostWallsTried(const Grid& grid, const Steps& strengthening)
{
    return grid.Count() * strengthening.Count();
}

Grid MakeGrid(const CRepeat& repeat, const CForm& wall)
{
    Grid grid{{repeat.m_dXFrom}, {}, {wall.m_dH1}, {repeat.m_bFence ? repeat.m_dFenceH : NO_VALUE}};
    if (repeat.m_nMethod != CRepeat::kBestHeight)
        grid.x = {repeat.m_dXFrom, repeat.m_dXTo, repeat.m_dXPitch};
    if (repeat.m_nMethod == CRepeat::kBestPosition)
        grid.y = {repeat.m_dYFrom, repeat.m_dYTo, repeat.m_dYPitch};
    else
        grid.height = {wall.m_dH1, repeat.m_dHTo, repeat.m_dHPitch};

    if (repeat.m_nMethod == CRepeat::kBestHeight) {
        grid.y = {repeat.m_bFixKiso ? repeat.m_dKisoEL : NO_VALUE};
        for (const double height : CRepeat::kFenceHeights) {
            if (repeat.m_bFence && height > repeat.m_dFenceH && height <= repeat.m_dFenceHTo)
                grid.fenceHeights.push_back(height);
        }
    }
    return grid;
}

QString GridProblem(const Grid& grid, const CRepeat& repeat, const CForm& wall)
{
    const auto pitch = [](const char* name, const Steps& steps) {
        return Entry{name, steps.pitch, steps.HasRange(), true};
    };
    // A coordinate may be negative, so only its absence is asked about.
    const auto absent = [](const char* name, double value, bool needed) {
        return Entry{name, NO_VALUE, needed && !HasValue(value)};
    };
    const QString missing =
        MissingEntries("繰り返し条件設定",
                       {absent("X座標", grid.x.from, true),
                        absent("Y座標", grid.y.from, repeat.m_nMethod == CRepeat::kBestPosition),
                        absent("基礎標高", grid.y.from, repeat.m_nMethod == CRepeat::kBestHeight && repeat.m_bFixKiso),
                        pitch("X軸の増加ピッチ", grid.x),
                        pitch("Y軸の減少ピッチ", grid.y),
                        pitch("擁壁高の増加ピッチ", grid.height),
                        pitch("増強の増分ピッチ", StrengtheningSteps(repeat, wall)),
                        {"落石の跳躍量 h1", repeat.m_dJumpH1, repeat.m_bFence},
                        {"落石防護柵高 h", repeat.m_dFenceH, repeat.m_bFence, true}});
    if (!missing.isEmpty())
        return missing;
    if (HasValue(grid.height.to) && grid.height.to < grid.height.from)
        return "擁壁高の範囲で、終了値が開始値よりも小さくなっています。";
    if (grid.Count() > kMostCandidates) {
        return QString("検討数が %1 件になり、上限の %2 件を超えます。範囲を狭くするか、ピッチを大きくしてください。")
            .arg(WithCommas(grid.Count()), WithCommas(kMostCandidates));
    }
    if (const double walls = MostWallsTried(grid, StrengtheningSteps(repeat, wall)); walls > kMostWallsTried) {
        return QString("増強の段階を含めると試す擁壁が最大 %1 件になり、上限の %2 件を超えます。"
                       "増強の範囲を狭くするか、増分ピッチを大きくするか、検討数を減らしてください。")
            .arg(WithCommas(walls), WithCommas(kMostWallsTried));
    }
    return {};
}

// With what was stored of it, the candidate is made again from that.
std::unique_ptr<CCalcRet> CalcGridPoint(const std::shared_ptr<const WallInput>& input, CForm wall, const Grid& grid,
                                        int index, const StoredTrial* stored)
{
    const int point = index;
    const auto next = [&index](int count) { return std::exchange(index, index / count) % count; };
    const double fenceHeight = grid.fenceHeights[next(int(grid.fenceHeights.size()))];
    const double height = grid.height[next(grid.height.Count())];
    const double y = grid.y[next(grid.y.Count())];
    if (height != wall.m_dH1) {
        // A height at which no such wall exists gives a candidate that cannot be placed.
        wall.m_dH1 = height;
        wall.FollowChange();
    }
    const CRepeat& repeat = input->repeat;
    const bool crestBack = repeat.m_nMethod == CRepeat::kBestHeight && repeat.m_nFixPos == CRepeat::kFixCrestBack;
    const WallPosition position{grid.x[index], y, crestBack};
    if (stored)
        return RestoreCandidate(input, wall, position, fenceHeight, (*stored)[point]);
    return CalcCandidate(input, wall, position, fenceHeight);
}

// The trial's conditions as they are run.
CRepeat RunConditions(const CCase& source, CRepeat repeat)
{
    repeat.TakeForm(*source.m_FormCond.GetActiveForm());
    repeat.ReplaceRange(&source);
    repeat.RoundRange();
    return repeat;
}

} // namespace

double CCase::CountTrialCandidates(const CRepeat& repeat) const
{
    return MakeGrid(RunConditions(*this, repeat), *m_FormCond.GetActiveForm()).Count();
}

bool CCase::AddCalcResultData(const StoredTrial* stored)
{
    if (!CheckTrialSection() || !CheckFormTossyutu() || !CheckCalcImpact())
        return false;

    const CForm& wall = *m_FormCond.GetActiveForm();
    const CRepeat repeat = RunConditions(*this, m_Repeat);
    const Grid grid = MakeGrid(repeat, wall);
    if (const QString problem = GridProblem(grid, repeat, wall); !problem.isEmpty())
        return ReportProblem(problem);
    if (const QString problem = DesignLimitProblem(
            grid.Count(), true, "このケースか他のケースの範囲を狭くするか、ピッチを大きくしてください。");
        !problem.isEmpty())
        return ReportProblem(problem);

    if (stored && double(stored->size()) != grid.Count())
        stored = nullptr;
    const auto input = std::make_shared<const WallInput>(WallInput::Of(*this, repeat));
    const CostEstimator estimator(*this);
    Candidates candidates(std::size_t(grid.Count()));
    // Memory can run out within the limits too, while other programs hold it. The case then keeps what it had.
    std::atomic<bool> outOfMemory = false;
    const auto calculate = [&](std::size_t begin, std::size_t end) {
        try {
            for (std::size_t i = begin; i < end && !outOfMemory; ++i) {
                candidates[i] = CalcGridPoint(input, wall, grid, int(i), stored);
                estimator.Estimate(*candidates[i]);
            }
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        }
    };
    const bool done = ParallelFor("トライアル計算", candidates.size(), kCandidatesPerRun, calculate);
    if (outOfMemory) {
        Candidates().swap(candidates);
        return ReportProblem(
            "メモリが足りないため、トライアル計算を続けられません。範囲を狭くするか、ピッチを大きくするか、"
            "他のプログラムを終了してください。");
    }
    if (!done)
        return false;

    m_Repeat = repeat;
    ReplaceCandidates(std::move(candidates));
    RecordCandidates(*this);
    return true;
}

double CCase::CalcPocketLine(const CForm* pForm, double pocketHeight) const
{
    return pForm->IsValid() && HasValue(pocketHeight) ? pForm->BackX(pocketHeight) - pForm->m_dB2 : NO_VALUE;
}
