#include "core/file/Results.h"

#include "core/model/Case.h"
#include "core/wall/CalcRet.h"

#include <QtConcurrentMap>
#include <atomic>
#include <new>
#include <ranges>

namespace {
// Every key of a result is there; null says that it has no value.
JsonText Result(JsonMembers members)
{
    for (auto& [key, value] : members) {
        if (value.isEmpty())
            value = "null";
    }
    return JsonObject(members);
}

// A candidate on one line, written straight into the text of the list: a long trial has tens of thousands, and
// texts put together piece by piece would take many times the time and memory.
constexpr qsizetype kCandidateLength = 2500; // about the most that one takes, in bytes
constexpr std::size_t kCandidatesPerRun = 1000;

class Line
{
public:
    explicit Line(JsonText& text) : m_text(text) {}

    // Every key of a result is there; null says that it has no value.
    void Number(const char* key, double value)
    {
        Key(key);
        AppendJsonNumber(m_text, value);
    }
    // An object, or null when it is not there.
    template <typename Members>
    void Object(const char* key, bool there, Members members)
    {
        Key(key);
        Enclose(there, '{', '}', members);
    }
    // An array of count items, each of which writes itself with Item.
    template <typename Items>
    void Array(const char* key, Items items)
    {
        Key(key);
        Enclose(true, '[', ']', items);
    }
    template <typename Members>
    void Item(bool there, Members members)
    {
        Key(nullptr);
        Enclose(there, '{', '}', members);
    }

private:
    void Key(const char* key)
    {
        if (!std::exchange(m_first, false))
            m_text.append(", ");
        if (key)
            m_text.append('"').append(key).append("\": ");
    }

    template <typename Members>
    void Enclose(bool there, char open, char close, Members members)
    {
        if (!there) {
            m_text.append("null");
            return;
        }
        m_text.append(open);
        m_first = true;
        members();
        m_text.append(close);
        m_first = false;
    }

    JsonText& m_text;
    bool m_first = true;
};

void Stability(Line& line, const StabilityFigures& figures)
{
    line.Number("omega", figures.omega);
    line.Number("P", figures.P);
    line.Number("V", figures.V);
    line.Number("H", figures.H);
    line.Number("Mv", figures.Mv);
    line.Number("Mh", figures.Mh);
    line.Number("e", figures.e);
    line.Number("sliding", figures.sliding);
    line.Number("q1", figures.q1);
    line.Number("q2", figures.q2);
    line.Number("verdict", figures.verdict);
}

// One item for each entered position, from the figures that a section keeps: a long trial would otherwise calculate
// every section again.
void Stresses(Line& line, const char* key, const auto& sections, int kase)
{
    line.Array(key, [&] {
        for (const CDanmenSyousa* section : sections) {
            if (!HasValue(section->GetPos()))
                continue;
            const std::array<double, 3>& stresses = section->GetStresses(kase);
            line.Item(section->CheckCalcData(kase), [&] {
                if (section->IsTatekabe()) {
                    line.Number("sigma1", stresses[0]);
                    line.Number("sigma2", stresses[1]);
                } else {
                    line.Number("sigma", stresses[1]);
                }
                line.Number("tau", stresses[2]);
            });
        }
    });
}

void LoadCases(Line& line, const CCalcRet& candidate)
{
    line.Array("load_cases", [&] {
        for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
            const StabilityFigures figures = candidate.m_pAntei[kase].Figures();
            line.Item(figures.verdict != HANTEI_NONE, [&] {
                Stability(line, figures);
                Stresses(line, "stem", candidate.m_pTatekabe, kase);
                Stresses(line, "toe", candidate.m_pTumasaki, kase);
            });
        }
    });
}

void Impact(Line& line, const CImpactRet& impact)
{
    line.Object("impact", impact.m_nImpactState != IMPACT_NOT_STUDIED, [&] {
        line.Number("H", impact.m_dSyamenH);
        line.Number("theta_u", impact.m_dThetaU);
        line.Number("theta_d", impact.m_dThetaD);
        line.Number("Xb", impact.m_dXb);
        line.Number("Fsm", impact.m_dFsm);
        line.Number("Vs", impact.m_dVs);
        line.Number("v", impact.m_dv);
        line.Number("Vd", impact.m_dVd);
        line.Number("hd", impact.m_dHd);
    });
}

void Candidate(JsonText& text, const CCalcRet& candidate)
{
    Line line(text);
    line.Item(true, [&] {
        line.Number("x", candidate.m_dX);
        line.Number("y", candidate.m_dY);
        line.Number("H1", candidate.m_dH1);
        line.Number("B1", candidate.m_dB1);
        line.Number("B2", candidate.m_Form.m_dB2);
        line.Number("N1", candidate.m_dN1);
        line.Number("N2", candidate.m_dN2);
        line.Number("fence_height", candidate.m_dFenceH);
        line.Number("cut_height", candidate.m_dCB);
        line.Number("cut_x", candidate.m_dCutX);
        line.Number("excavation", candidate.m_dDigVol);
        line.Number("concrete", candidate.m_dConcVol);
        line.Number("cost", candidate.IsPlaced() ? candidate.CalcPriceSum() : NO_VALUE);
        line.Object("verdicts", true, [&] {
            line.Number("placement", candidate.m_nJudgeHaiti);
            line.Number("labour", candidate.m_nJudgeRousai);
            line.Number("stability", candidate.GetJudgeCalc());
            line.Number("stress", candidate.GetJudgeOuryokuAll());
            line.Number("fence", candidate.m_nJudgeFence);
            line.Number("capture", candidate.m_ImpactRet.m_nHosokuHantei);
        });
        Impact(line, candidate.m_ImpactRet);
        LoadCases(line, candidate);
    });
}

// Where nothing resists, the factor is 0.
JsonText Factor(double fs)
{
    return HasValue(fs) && fs != kNoFactor ? JsonNumber(std::max(fs, 0.0)) : JsonText();
}
} // namespace

JsonText CandidateResults(const CCase& source)
{
    const Candidates& candidates = source.m_CalcRetArray;
    if (candidates.empty())
        return "[]";
    // Runs of candidates are written side by side; the text does not depend on how they are spread.
    std::vector<std::size_t> runs;
    for (std::size_t begin = 0; begin < candidates.size(); begin += kCandidatesPerRun)
        runs.push_back(begin);
    std::atomic<bool> outOfMemory = false;
    std::vector<JsonText> texts = QtConcurrent::blockingMapped<std::vector<JsonText>>(runs, [&](std::size_t begin) {
        const std::size_t end = std::min(begin + kCandidatesPerRun, candidates.size());
        JsonText text;
        try {
            text.reserve(qsizetype(end - begin) * kCandidateLength);
            for (std::size_t i = begin; i < end; ++i) {
                if (i > begin)
                    text.append(",\n");
                Candidate(text, *candidates[i]);
            }
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        }
        return text;
    });
    // On the caller's thread, where saving can refuse.
    if (outOfMemory)
        throw std::bad_alloc();
    return JsonLongArray(std::move(texts));
}

JsonText PocketResults(const CCase& source)
{
    const CPocket& pocket = source.m_Pocket;
    return Result(
        {{"V", JsonNumber(pocket.m_dV)}, {"Vp", JsonNumber(pocket.m_dVp)}, {"verdict", JsonNumber(pocket.m_nHantei)}});
}

JsonText SlipResults(const CCase& source)
{
    const bool backCalculated = source.m_nSiteiMode == 0;
    // The case keeps a back-calculated value as it is printed.
    const auto strength = [&](int target, double kept) {
        return JsonNumber(!backCalculated                   ? NO_VALUE
                          : source.m_nGyakuTarget == target ? source.SolveStrength(target)
                                                            : kept);
    };
    return Result({
        {"existing", Factor(source.GetVFs(source.m_nSiteiMode))},
        {"c", strength(0, source.GetC(0))},
        {"phi", strength(1, source.GetF(0))},
        {"planned", JsonArrayOf(source.m_SiteiRes[source.m_nSiteiMode].m_dFs, Factor)},
    });
}

JsonText SearchResults(const CCase& source)
{
    const auto critical = [&](int situation) {
        const CRepMeshPoint* trial = source.m_Stg1Engine.GetCritical(situation);
        if (!trial)
            return JsonText();
        return Result({{"x", JsonNumber(trial->m_dCenterX)},
                       {"y", JsonNumber(trial->m_dCenterY)},
                       {"r", JsonNumber(trial->m_dRadius)},
                       {"fs", Factor(trial->m_dFs[situation])}});
    };
    return Result({{"arcs", JsonNumber(source.m_Stg1Engine.GetTotalRepCount())},
                   {"critical", JsonArrayOf(std::views::iota(0, kSituations), critical)}});
}

JsonText FillWallResults(const CAntei& antei)
{
    if (!antei.IsJudged())
        return {};
    JsonText text;
    Line line(text);
    line.Item(true, [&] { Stability(line, StabilityFigures::Of(antei)); });
    return text;
}
