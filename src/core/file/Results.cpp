#include "core/file/Results.h"

#include "core/model/Case.h"
#include "core/wall/CalcRet.h"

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

JsonMembers Stability(const StabilityFigures& figures)
{
    return {
        {"omega", JsonNumber(figures.omega)},
        {"P", JsonNumber(figures.P)},
        {"V", JsonNumber(figures.V)},
        {"H", JsonNumber(figures.H)},
        {"Mv", JsonNumber(figures.Mv)},
        {"Mh", JsonNumber(figures.Mh)},
        {"e", JsonNumber(figures.e)},
        {"sliding", JsonNumber(figures.sliding)},
        {"q1", JsonNumber(figures.q1)},
        {"q2", JsonNumber(figures.q2)},
        {"verdict", JsonNumber(figures.verdict)},
    };
}

// One item for each entered position, from the figures that a section keeps: a long trial would otherwise calculate
// every section again.
template <typename Sections, typename Write>
JsonText Stresses(const Sections& sections, int kase, Write write)
{
    std::vector<JsonText> items;
    for (const CDanmenSyousa* section : sections) {
        if (HasValue(section->GetPos()))
            items.push_back(section->CheckCalcData(kase) ? write(section->GetStresses(kase)) : JsonText());
    }
    return JsonArray(items);
}

JsonText StemStresses(const std::array<double, 3>& stresses)
{
    return Result(
        {{"sigma1", JsonNumber(stresses[0])}, {"sigma2", JsonNumber(stresses[1])}, {"tau", JsonNumber(stresses[2])}});
}

JsonText ToeStresses(const std::array<double, 3>& stresses)
{
    return Result({{"sigma", JsonNumber(stresses[1])}, {"tau", JsonNumber(stresses[2])}});
}

JsonText LoadCase(const CCalcRet& candidate, int kase)
{
    const StabilityFigures figures = candidate.m_pAntei[kase].Figures();
    if (figures.verdict == HANTEI_NONE)
        return {};
    JsonMembers members = Stability(figures);
    members.emplace_back("stem", Stresses(candidate.m_pTatekabe, kase, StemStresses));
    members.emplace_back("toe", Stresses(candidate.m_pTumasaki, kase, ToeStresses));
    return Result(members);
}

JsonText Impact(const CImpactRet& impact)
{
    if (impact.m_nImpactState == IMPACT_NOT_STUDIED)
        return {};
    return Result({
        {"H", JsonNumber(impact.m_dSyamenH)},
        {"theta_u", JsonNumber(impact.m_dThetaU)},
        {"theta_d", JsonNumber(impact.m_dThetaD)},
        {"Xb", JsonNumber(impact.m_dXb)},
        {"Fsm", JsonNumber(impact.m_dFsm)},
        {"Vs", JsonNumber(impact.m_dVs)},
        {"v", JsonNumber(impact.m_dv)},
        {"Vd", JsonNumber(impact.m_dVd)},
        {"hd", JsonNumber(impact.m_dHd)},
    });
}

JsonText Candidate(const CCalcRet& candidate)
{
    const JsonText verdicts = Result({
        {"placement", JsonNumber(candidate.m_nJudgeHaiti)},
        {"labour", JsonNumber(candidate.m_nJudgeRousai)},
        {"stability", JsonNumber(candidate.GetJudgeCalc())},
        {"stress", JsonNumber(candidate.GetJudgeOuryokuAll())},
        {"fence", JsonNumber(candidate.m_nJudgeFence)},
        {"capture", JsonNumber(candidate.m_ImpactRet.m_nHosokuHantei)},
    });
    return Result({
        {"x", JsonNumber(candidate.m_dX)},
        {"y", JsonNumber(candidate.m_dY)},
        {"H1", JsonNumber(candidate.m_dH1)},
        {"B1", JsonNumber(candidate.m_dB1)},
        {"B2", JsonNumber(candidate.m_Form.m_dB2)},
        {"N1", JsonNumber(candidate.m_dN1)},
        {"N2", JsonNumber(candidate.m_dN2)},
        {"fence_height", JsonNumber(candidate.m_dFenceH)},
        {"cut_height", JsonNumber(candidate.m_dCB)},
        {"cut_x", JsonNumber(candidate.m_dCutX)},
        {"excavation", JsonNumber(candidate.m_dDigVol)},
        {"concrete", JsonNumber(candidate.m_dConcVol)},
        {"cost", JsonNumber(candidate.IsPlaced() ? candidate.CalcPriceSum() : NO_VALUE)},
        {"verdicts", verdicts},
        {"impact", Impact(candidate.m_ImpactRet)},
        {"load_cases",
         JsonArrayOf(std::views::iota(0, LOADCASE_COUNT), [&](int kase) { return LoadCase(candidate, kase); })},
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
    return JsonArrayOf(source.m_CalcRetArray, [](const auto& candidate) { return Candidate(*candidate); });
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
    return antei.IsJudged() ? Result(Stability(StabilityFigures::Of(antei))) : JsonText();
}
