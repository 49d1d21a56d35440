// The list of a case's candidates: which are shown, in which order, and what goes when they go.
#include "core/model/Design.h"
#include "core/model/Inputs.h"
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <numeric>

namespace {
double SortValue(const CCalcRet& candidate, int key)
{
    if (key >= CCase::kByExcavation && candidate.m_nJudgeHaiti != HANTEI_OK)
        return NO_VALUE;
    switch (key) {
    case CCase::kByX:
        return candidate.m_dX;
    case CCase::kByY:
        return candidate.m_dY;
    case CCase::kByH1:
        return candidate.m_dH1;
    case CCase::kByN1:
        return candidate.m_dN1;
    case CCase::kByN2:
        return candidate.m_dN2;
    case CCase::kByB1:
        return candidate.m_dB1;
    case CCase::kByCutHeight:
        return candidate.m_dCB;
    case CCase::kByCutX:
        return candidate.m_dCutX;
    case CCase::kByFenceHeight:
        return candidate.m_dFenceH;
    case CCase::kByExcavation:
        return candidate.m_dDigVol;
    case CCase::kByConcrete:
        return candidate.m_dConcVol;
    case CCase::kByCost:
        return candidate.CalcPriceSum1000();
    case CCase::kByEarthworkCost:
        return candidate.CalcEarthworkSum1000();
    case CCase::kByWallCost:
        return candidate.m_dSumYoheki;
    default:
        return NO_VALUE;
    }
}
} // namespace

bool CCalcRet::IsDispResult(const CCase* pCase) const
{
    const bool fails[] = {m_nJudgeHaiti != HANTEI_OK, m_nJudgeRousai == HANTEI_OUT, GetJudgeCalc() == HANTEI_OUT,
                          m_nJudgeFence == HANTEI_OUT, m_ImpactRet.m_nHosokuHantei == HANTEI_OUT};
    for (std::size_t i = 0; i < std::size(fails); ++i) {
        if (fails[i] && !pCase->m_bDispFilter[i])
            return false;
    }
    return !HasValue(pCase->m_dDispPriceMax) || CalcPriceSum1000() < pCase->m_dDispPriceMax;
}

QString CCalcRet::GetOverallJudgement(const CCase& source) const
{
    // A wall that cannot stand fails before the rest; then the checks in the order of the candidate list.
    const bool stands = m_nJudgeHaiti == HANTEI_OK && GetJudgeCalc() == HANTEI_OK;
    if (!stands)
        return "不安定";
    const bool captureDue = m_bImpact && m_ImpactRet.m_nImpactState == IMPACT_COMPUTED;
    const struct {
        bool due;
        int verdict;
        const char* name;
    } checks[] = {{true, m_nJudgeRousai, "労働安全"},
                  {IsOuryokuDue(), GetJudgeOuryokuAll(), "応力度"},
                  {source.m_RepeatCalc.m_bFence, m_nJudgeFence, "防護柵"},
                  {captureDue, m_ImpactRet.m_nHosokuHantei, "土砂捕捉"}};
    for (const auto& check : checks) {
        if (check.due && check.verdict != HANTEI_OK)
            return QString(check.name) + (check.verdict == HANTEI_NONE ? " 不可" : " OUT");
    }
    return "OK";
}

int CCase::GetExamIndex() const
{
    const auto ticked = std::ranges::find_if(m_CalcRetArray, [](const auto& each) { return each->m_bCheck; });
    return ticked == m_CalcRetArray.end() ? -1 : int(ticked - m_CalcRetArray.begin());
}

CCalcRet* CCase::GetActiveCalcResult() const
{
    return GetCalcRet(m_nSelCalcRet) ? GetCalcRet(m_nSelCalcRet) : GetExam();
}

int CCase::GetExamNum() const
{
    return int(std::ranges::count_if(m_CalcRetArray, [](const auto& each) { return each->m_bAdopt; }));
}

void CCase::Sort(int key, bool ascending)
{
    std::vector<double> values;
    for (const auto& candidate : m_CalcRetArray) {
        const double value = SortValue(*candidate, key);
        values.push_back(!HasValue(value) ? NO_VALUE_POS : ascending ? value : -value);
    }
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return values[i]; });
    Reorder(order);
}

void CCase::Reorder(const std::vector<int>& order)
{
    Candidates reordered;
    std::vector<int> newIndexOfOld(order.size());
    for (int old : order) {
        newIndexOfOld[old] = int(reordered.size());
        reordered.push_back(std::move(m_CalcRetArray[old]));
    }
    m_CalcRetArray = std::move(reordered);
    if (GetCalcRet(m_nSelCalcRet))
        m_nSelCalcRet = newIndexOfOld[m_nSelCalcRet];
    if (const int caseNo = GetCaseNo(); caseNo >= 0)
        m_pDesign->m_Compare.OnCandidatesMoved(caseNo, newIndexOfOld);
}

namespace {
// What a candidate keeps with its save, whatever the ground: it shares the lines across the section and gives them on
// demand (bench/MemoryBench.cpp: about 10.7 KB on grounds of 100 and of 5,000 points alike). The count of the
// candidates over all cases thus bounds their memory as well.
constexpr double kBytesPerCandidate = 11000;
static_assert(CCase::kMostCandidatesOfDesign * kBytesPerCandidate <= CCase::kMostCandidateBytesOfDesign);

// Placing a wall, and so calculating a candidate or making it again from a file, takes longer the more points the
// ground has: on a ground of more than this many a candidate counts as many times as it takes longer (measured in
// bench/MemoryBench.cpp, LargestDesign).
constexpr double kPointsOfOneCandidate = 700;

double WorkOfCandidate(const CCase& source)
{
    return std::max(1.0, double(source.GetShapePoints(SHAPE_GROUND).size()) / kPointsOfOneCandidate);
}
} // namespace

QString CCase::DesignLimitProblem(double added, bool replacing, const QString& remedy) const
{
    std::map<const CCase*, double> counts{{this, added + (replacing ? 0 : GetCalcRetCount())}};
    return DesignLimitProblem(GetDesign(), counts, remedy);
}

QString CCase::DesignLimitProblem(const CDesign& design, const std::map<const CCase*, double>& counts,
                                  const QString& remedy)
{
    double count = 0, work = 0;
    for (const auto& each : design.m_Cases) {
        const auto given = counts.find(each.get());
        const double candidates = given != counts.end() ? given->second : each->GetCalcRetCount();
        count += candidates;
        work += candidates * WorkOfCandidate(*each);
    }
    if (count > kMostCandidatesOfDesign) {
        return QString("候補が全ケースで %1 件になり、上限の %2 件を超えます。")
                   .arg(WithCommas(count), WithCommas(kMostCandidatesOfDesign)) +
               remedy;
    }
    if (work > kMostCandidatesOfDesign) {
        return QString("地形の点が %1 点を超えるケースの候補は点の数に応じて数えられ、全ケースで %2 件分になり、"
                       "上限の %3 件分を超えます。")
                   .arg(WithCommas(kPointsOfOneCandidate), WithCommas(std::ceil(work)),
                        WithCommas(kMostCandidatesOfDesign)) +
               remedy + "地形の点を減らすこともできます。";
    }
    return {};
}

void CCase::ReplaceCandidates(Candidates candidates)
{
    DropCandidates();
    m_CalcRetArray = std::move(candidates);
    for (int i = 0; i < GetCalcRetCount(); ++i)
        m_CalcRetArray[i]->m_nTrialNo = i;
    m_RepeatCalc = m_Repeat;
    m_ImpactCalc = m_Impact;
    m_bImpactCalc = IsCalcImpact();
    m_bMarume1000 = GetDesign().m_Price.IsMarume1000();
    m_pWallStamp = std::make_shared<WallInputs>(*this);
    m_pCostStamp = std::make_shared<CostInputs>(*this);
}

void CCase::DropCandidates()
{
    m_CalcRetArray.clear();
    m_nSelCalcRet = -1;
    m_bImpactCalc = false;
    m_pWallStamp.reset();
    m_pCostStamp.reset();
    m_Pocket.ClearResult();
    DropSlipResults();
    DropSearchResults();
    if (const int caseNo = GetCaseNo(); caseNo >= 0)
        m_pDesign->m_Compare.OnCandidatesDropped(caseNo);
}

QString CCase::GetMovieFileName() const
{
    // Beside the design file. A case's name is free text, so nothing of it may steer the path.
    static const QRegularExpression unsafe(R"([\\/:*?"<>|\x00-\x1f]|^\.)");
    const QString& designPath = GetDesign().m_strPath;
    const QDir folder = designPath.isEmpty() ? QDir::current() : QFileInfo(designPath).dir();
    const QString name = GetName().trimmed().isEmpty() ? QString("トライアル計算") : GetName().trimmed();
    return folder.absoluteFilePath(QString(name).replace(unsafe, "_") + ".avi");
}
