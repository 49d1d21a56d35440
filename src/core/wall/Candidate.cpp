// One candidate: placed, loaded in every load case, strengthened if need be, and checked for stress.
#include "core/wall/Candidate.h"

#include "core/model/Progress.h"
#include "core/wall/Collapse.h"
#include "core/wall/Deposit.h"
#include "core/wall/Fence.h"
#include "core/wall/Loading.h"
#include "core/wall/Profile.h"

namespace {

constexpr double kRunLength = 10.0; // quantities are for this much wall
constexpr double kLeastCutHeight = 0.001;
// m_nZoukyou indexes this list and also the rows of m_dZoukyou, so the order here must match those
// rows.
constexpr std::array kStrengthened = {&CForm::m_dN1, &CForm::m_dN2, &CForm::m_dB1, &CForm::m_dW1};

// Fills the cases from firstCase up to, but not including, endCase. A case that is not due is
// reset, so that no result of an earlier calculation survives in it. IsDue and Loading both read
// m_ImpactRet, which must be up to date by then.
void CheckWall(CCalcRet& candidate, const WallInput& input, const Site& site, int firstCase, int endCase)
{
    for (int kase = firstCase; kase < endCase; ++kase) {
        if (candidate.IsDue(kase))
            candidate.m_pAntei[kase] = Loading(input, site, candidate.m_ImpactRet, kase).OnWall();
        else
            candidate.m_pAntei[kase] = WallResult();
    }
}

// False when the position is none of this wall. One beyond the tip of a toe slab is one, and is OUT.
bool CutSection(CDanmenSyousa& section, const Site& site)
{
    const CForm& wall = site.wall;
    const bool cut = section.CreateDanmenForm(wall.GetYohekiNum(), &wall);
    // For the toe slab the outcome of the cut does not decide: the wall must have a toe slab and
    // the position must be entered. That is how a position beyond the tip stays in the list.
    if (!section.IsTatekabe())
        return wall.IsTumasaki() && HasValue(section.GetPos());
    // The report tells a section at the pocket floor by an exact comparison.
    if (cut && std::abs(section.GetDanForm()->m_dH1 - site.OutHeight()) <= kTiny)
        section.GetDanForm()->m_dH1 = site.OutHeight();
    return cut;
}

// Of the sections that lie in the wall.
void CheckCutSections(const CCalcRet& candidate, const WallInput& input, const Site& site,
                      const std::vector<CDanmenSyousa*>& sections, int firstCase, int endCase)
{
    // With no sections left the loop ends at once, and no Loading is built for nothing.
    for (int kase = firstCase; kase < endCase && !sections.empty(); ++kase) {
        if (!candidate.IsDue(kase))
            continue;
        // One Loading serves all sections of the case, since it depends on the wall and the case
        // but not on the section.
        const Loading loading(input, site, candidate.m_ImpactRet, kase);
        for (CDanmenSyousa* section : sections) {
            // A toe section starts from the wall's own result in the same case, so m_pAntei must
            // be filled before this runs. A stem section needs only itself.
            const CAntei result =
                section->IsTatekabe() ? loading.OnStem(*section) : loading.OnToe(*section, *candidate.m_pAntei[kase]);
            section->SetDanAntei(kase, &result);
        }
    }
}

// The list is taken by value, so dropping a section that is not in the wall shortens this copy
// only; the candidate still holds it.
void CheckSections(const CCalcRet& candidate, const WallInput& input, const Site& site,
                   std::vector<CDanmenSyousa*> sections, int firstCase, int endCase)
{
    std::erase_if(sections, [&](CDanmenSyousa* section) { return !CutSection(*section, site); });
    CheckCutSections(candidate, input, site, sections, firstCase, endCase);
}

// Resets each section of the candidate, which drops its earlier results, and gives it the entered
// position. The pointers returned refer to objects that the candidate owns, so they must not
// outlive it. Sections without a position are in the list too; CutSection sorts them out later.
std::vector<CDanmenSyousa*> NewSections(CCalcRet& candidate, const CDanmenCond& positions)
{
    std::vector<CDanmenSyousa*> sections;
    const auto add = [&](auto& held, const auto& entered, bool stem) {
        for (std::size_t i = 0; i < held.size(); ++i) {
            *held[i] = CDanmenSyousa();
            held[i]->SetTatekabe(stem);
            held[i]->SetDanmenPos(entered[i]);
            sections.push_back(held[i]);
        }
    };
    add(candidate.m_pTatekabe, positions.m_Tatekabe, true);
    add(candidate.m_pTumasaki, positions.m_Tumasaki, false);
    return sections;
}

void CheckFence(CCalcRet& candidate, const WallInput& input, const Site& site)
{
    // The fence stands on the last point of the wall's back, converted to section coordinates
    // because the ground and the path of the rock are given in those.
    const CDPoint foot = site.frame.ToSection(site.back.back());
    // A path that passes below the foot asks for no height, hence the floor of zero. With the path
    // at 12.0 and the foot at 10.0 the clearance is 2.0; m_bFenceHalf raises the least height to
    // 3.0, and a fence of 2.5 is then OUT.
    const double clearance = std::max(0.0, JumpHeightAt(input.ground, input.repeat.m_dJumpH1, foot.x) - foot.y);
    candidate.m_dFenceMinH = clearance * (input.repeat.m_bFenceHalf ? 1.5 : 1.0);
    // The tolerance keeps a fence of exactly the least height from failing through rounding.
    candidate.m_nJudgeFence = VerdictOf(candidate.m_dFenceH >= candidate.m_dFenceMinH - kTiny);
    candidate.m_Geometry.fence = {foot, foot + CDPoint(0.0, candidate.m_dFenceH)};
}

// Writes into m_Geometry by load case, so it must follow PublishGeometry, whose result replaces
// the whole geometry. Only the area of the first deposit is kept, as the pocket capacity; when
// that case is not due, the capacity stays NO_VALUE.
void AddDeposits(CCalcRet& candidate, const WallInput& input, const Site& site)
{
    const auto add = [&](int kase, double height, double beta) {
        const Deposit deposit = MakeDeposit(site, height, beta, false);
        if (!deposit.polygon.empty()) {
            candidate.m_Geometry.deposit[kase] = GroundPolygon(deposit.polygon, site.existing);
            candidate.m_Geometry.depositSurface[kase] = site.frame.ToSection(deposit.top);
        }
        return deposit.area;
    };
    if (candidate.IsDue(LOADCASE_USUAL_TAISEKI))
        candidate.m_dPocketV = add(LOADCASE_USUAL_TAISEKI, site.OutHeight(), input.earth.m_dBeta[0]);
    if (candidate.IsDue(LOADCASE_JISIN_TAISEKI))
        add(LOADCASE_JISIN_TAISEKI, site.OutHeight(), input.earth.m_dBeta[1]);
    // Here the height comes from the study of the collapse, not from the wall, so m_ImpactRet must
    // already be set.
    if (candidate.IsDue(LOADCASE_HOUKAI_TAISEKI))
        add(LOADCASE_HOUKAI_TAISEKI, candidate.m_ImpactRet.m_dHd, input.impact.m_dBeta);
}

// The wall in its place, and the collapse of the slope above it.
Site PlaceCandidate(CCalcRet& candidate, const WallInput& input, const CForm& wall, const WallPosition& position)
{
    // The position may name the back of the crest instead of the toe. With x = 20, a crest back at
    // 1.5 and a direction of 1, the wall is placed at 18.5; with a direction of -1, at 21.5. An
    // invalid form is not asked for its crest, and x is used as it stands.
    const double offset = position.xIsCrestBack && wall.IsValid() ? wall.CrestBack().x : 0.0;
    Site site = PlaceWall(input, wall, position.x - input.direction * offset, position.y);
    candidate.SetForm(wall);
    // The toe is read back from the placed wall, so that Redo can place it again without repeating
    // the shift from the crest.
    candidate.m_dX = site.frame.toe.x;
    candidate.m_dY = site.frame.toe.y;
    candidate.m_strHaitiReason = site.problem;
    candidate.m_nJudgeHaiti = VerdictOf(site.problem.isEmpty());
    // IsPlaced reads the verdict set one line earlier, so the order matters. A wall without a
    // place gets an empty impact result, not that of the wall tried before.
    candidate.m_ImpactRet = candidate.IsPlaced() ? StudyCollapse(input, site, candidate.m_dFenceH) : CImpactRet();
    // The same candidate is used for one strengthening step after another, so the results of the
    // previous wall are cleared here.
    candidate.m_pAntei = {};
    return site;
}

// As much as tells whether the wall is stable.
Site TryWall(CCalcRet& candidate, const WallInput& input, const CForm& wall, const WallPosition& position)
{
    // CheckWall needs the form, the verdict on the place and the impact result, all of which
    // PlaceCandidate sets.
    Site site = PlaceCandidate(candidate, input, wall, position);
    if (candidate.IsPlaced())
        CheckWall(candidate, input, site, 0, LOADCASE_COUNT);
    return site;
}

// The wall of a strengthening step; none when the wall cannot take it.
std::optional<CForm> StrengthenedWall(const WallInput& input, const CForm& wall, const Steps& steps, int step)
{
    if (step == 0)
        return wall;
    // Each step starts from the wall as entered and replaces one dimension; steps do not build on
    // each other.
    CForm stronger = wall;
    stronger.*kStrengthened[input.repeat.m_nZoukyou] = steps[step];
    // The form must be able to follow the new dimension and still be valid afterwards; otherwise
    // the step yields no wall.
    if (!stronger.FollowChange() || !stronger.IsValid())
        return std::nullopt;
    return stronger;
}

std::unique_ptr<CCalcRet> NewCandidate(const std::shared_ptr<const WallInput>& pInput, double fenceHeight)
{
    auto candidate = std::make_unique<CCalcRet>();
    candidate->m_dFenceH = fenceHeight;
    // The flags are copied because IsStudied reads them from the candidate. They must be set
    // before any load case is calculated, or IsDue would refuse it.
    candidate->m_bTaiseki = pInput->deposit;
    candidate->m_bJisin = pInput->quake;
    candidate->m_bImpact = pInput->impact.m_bImpact;
    candidate->m_pInput = pInput;
    return candidate;
}

// All but the wall's results in the load cases: the quantities, labour safety, the fence, the deposits and the pieces
// that the sections cut. The sections that lie in the wall are returned.
std::vector<CDanmenSyousa*> Complete(CCalcRet& candidate, const WallInput& input, const Site& site)
{
    // Done for a wall without a place as well, so that its sections still carry their positions.
    // It comes first because the fence and the deposits are added to this geometry.
    candidate.m_Geometry = PublishGeometry(site, input.dig);
    std::vector<CDanmenSyousa*> sections = NewSections(candidate, input.sections);
    if (!candidate.IsPlaced())
        return {};

    const double cutHeight = site.daylight.y - site.Floor();
    candidate.m_dPocketH = site.Floor();
    // A daylight point at the level of the floor, or within a millimetre above it, is no cut.
    // Daylight at 8.0 over a floor at 5.5 gives 2.5.
    candidate.m_dCB = cutHeight > kLeastCutHeight + kTiny ? cutHeight : NO_VALUE;
    candidate.m_dCutX = candidate.m_Geometry.daylight.x;
    candidate.m_dFaceH = site.FaceHeight();
    candidate.m_nJudgeRousai = VerdictOf(candidate.m_dFaceH <= input.constants.m_dH5 + kTiny);
    // Area times run length: 6.2 m² of excavation is 62 m³.
    candidate.m_dDigVol = site.ExcavatedArea() * kRunLength;
    candidate.m_dConcVol = site.wall.ConcreteArea() * kRunLength;
    // Without a fence height the least height and the verdict keep their initial values, which
    // mean not studied.
    if (HasValue(candidate.m_dFenceH))
        CheckFence(candidate, input, site);
    AddDeposits(candidate, input, site);
    std::erase_if(sections, [&](CDanmenSyousa* section) { return !CutSection(*section, site); });
    return sections;
}

// A long trial cannot keep every result whole. What is calculated again later starts from copies, so neither a change
// of the case nor a copy of it reaches them.
void KeepFiguresOnly(CCalcRet& candidate, const std::shared_ptr<const WallInput>& pInput)
{
    struct Placed {
        std::shared_ptr<const WallInput> input;
        CForm wall;
        CDPoint toe;
        CImpactRet impact;
    };
    // One copy for both, since a long trial keeps many.
    const auto placed = std::make_shared<const Placed>(
        Placed{pInput, candidate.m_Form, candidate.m_Geometry.frame.toe, candidate.m_ImpactRet});
    // The shared copy is captured by value, so the functions built on it stay usable after the
    // candidate has gone. Each call places the wall and builds its loading anew, trading time for
    // memory.
    const auto reload = [placed](int kase, const auto& calculate) {
        const Site site = PlaceWall(*placed->input, placed->wall, placed->toe.x, placed->toe.y);
        return calculate(Loading(*placed->input, site, placed->impact, kase));
    };
    // One function serves all load cases; each result is told its own case number in the loop
    // below.
    const auto wall = std::make_shared<const WallResult::Recalculate>(
        [reload](int kase) { return reload(kase, [](const Loading& loading) { return loading.OnWall(); }); });
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase)
        candidate.m_pAntei[kase].KeepFiguresOnly(kase, wall);

    const auto sections =
        std::make_shared<const CDanmenSyousa::Recalculate>([reload](const CDanmenSyousa& section, int kase) {
            // A toe section needs the wall's result as well, which is calculated again from the
            // same loading, so the two always belong together.
            return reload(kase, [&](const Loading& loading) {
                return section.IsTatekabe() ? loading.OnStem(section) : loading.OnToe(section, loading.OnWall());
            });
        });
    for (CDanmenSyousa* section : candidate.m_pTatekabe)
        section->KeepVerdictsOnly(sections);
    for (CDanmenSyousa* section : candidate.m_pTumasaki)
        section->KeepVerdictsOnly(sections);
}

// Runs a step again for a candidate of a case. False when the candidate has no place in the case as it stands.
bool Redo(const CCalcRet& candidate, const CCase* pCase, const auto& step)
{
    // The conditions are read from the case as it is now, not from m_pInput, so edits made since
    // the trial take effect.
    const std::optional<WallInput> input = WallInput::OfCandidates(*pCase);
    if (!input || !candidate.IsPlaced())
        return false;
    const Site site = PlaceWall(*input, candidate.m_Form, candidate.m_dX, candidate.m_dY);
    // The step runs only when the wall still fits. When this returns false, the candidate has not
    // been touched.
    if (site.problem.isEmpty())
        step(*input, site);
    return site.problem.isEmpty();
}

} // namespace

Steps StrengtheningSteps(const CRepeat& repeat, const CForm& wall)
{
    const int row = repeat.m_nZoukyou;
    const int kind = wall.GetActiveYohekiKind();
    const double own = wall.*kStrengthened[row];
    // The side of the range on which the wall's own value stands decides the direction: if it is
    // the kTo end, the steps run down to kFrom, otherwise up to kTo.
    const bool downward = CRepeat::FormEnd(row, kind) == CRepeat::kTo;
    const double end = repeat.m_dZoukyou[row][downward ? CRepeat::kFrom : CRepeat::kTo];
    // An end on the weak side of the wall's own value leaves nothing to try.
    if (!CRepeat::CanStrengthen(row, kind) || !HasValue(end) || (end < own) != downward)
        return {own};
    // The wall's own value comes first, so step 0 is the wall as entered and trying begins at step
    // 1.
    return {own, end, repeat.m_dZoukyou[row][CRepeat::kPitch]};
}

std::unique_ptr<CCalcRet> CalcCandidate(const std::shared_ptr<const WallInput>& pInput, const CForm& wall,
                                        const WallPosition& position, double fenceHeight)
{
    const WallInput& input = *pInput;
    auto candidate = NewCandidate(pInput, fenceHeight);
    // The site must always belong to the wall that the candidate holds, so it is replaced together
    // with it at each step below.
    Site site = TryWall(*candidate, input, wall, position);
    const Steps steps = StrengtheningSteps(input.repeat, wall);
    // A fine pitch makes many steps; a cancelled trial throws the candidate away.
    for (int i = 1; i < steps.Count() && candidate->GetJudgeCalc() == HANTEI_OUT && !WorkCancelled(); ++i) {
        const std::optional<CForm> stronger = StrengthenedWall(input, wall, steps, i);
        // Larger steps are not tried after one that the wall cannot take. The candidate stays as
        // the last wall tried, even if that is still OUT.
        if (!stronger)
            break;
        site = TryWall(*candidate, input, *stronger, position);
        candidate->m_nStrengthened = i;
    }
    // Complete runs first, as an argument, and returns the sections to check. The wall's results
    // are there already from the last TryWall, as the toe sections require.
    CheckCutSections(*candidate, input, site, Complete(*candidate, input, site), 0, LOADCASE_COUNT);
    KeepFiguresOnly(*candidate, pInput);
    return candidate;
}

std::unique_ptr<CCalcRet> RestoreCandidate(const std::shared_ptr<const WallInput>& pInput, const CForm& wall,
                                           const WallPosition& position, double fenceHeight,
                                           const StoredCandidate& stored)
{
    const WallInput& input = *pInput;
    auto candidate = NewCandidate(pInput, fenceHeight);
    const Steps steps = StrengtheningSteps(input.repeat, wall);
    // The stored step is checked against the steps that the present conditions allow. With 4
    // steps, 0 to 3 are accepted; anything else, or a step the wall cannot take, falls back to the
    // wall as entered and step 0.
    const std::optional<CForm> kept = stored.strengthened >= 0 && stored.strengthened < steps.Count()
                                          ? StrengthenedWall(input, wall, steps, stored.strengthened)
                                          : std::nullopt;
    // Places the wall and studies the collapse, but calculates no load case: the figures for those
    // come from storage.
    const Site site = PlaceCandidate(*candidate, input, kept.value_or(wall), position);
    candidate->m_nStrengthened = kept ? stored.strengthened : 0;
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        // A due case for which nothing was stored gets empty figures.
        if (candidate->IsDue(kase))
            candidate->m_pAntei[kase].KeepFigures(stored.loadCases[kase].value_or(StabilityFigures()));
    }
    const std::vector<CDanmenSyousa*> cut = Complete(*candidate, input, site);
    const auto restore = [&](auto& held, const std::vector<StoredCandidate::Section>& figures) {
        auto each = figures.begin();
        for (CDanmenSyousa* section : held) {
            // Stored figures exist only for sections with a position, in their order. If the first
            // of three has none, the first stored entry belongs to the second.
            if (!HasValue(section->GetPos()) || each == figures.end())
                continue;
            // A section that does not lie in the wall takes no figures, yet its entry is still
            // used up below, which keeps the following ones aligned.
            if (std::ranges::find(cut, section) != cut.end())
                section->KeepFigures(each->verdicts, each->stresses);
            ++each;
        }
    };
    restore(candidate->m_pTatekabe, stored.stem);
    restore(candidate->m_pTumasaki, stored.toe);
    // Restored figures also need the means to calculate the whole result later.
    KeepFiguresOnly(*candidate, pInput);
    return candidate;
}

bool CCalcRet::CalcPressStab(const CCase* pCase, CDanmenSyousa* pDanmen)
{
    return Redo(*this, pCase, [&](const WallInput& input, const Site& site) {
        // LOADCASE_SYOUGEKI is the excluded end here and the first case of the impact function
        // below, so the two together cover every case once. With a section given, the wall's own
        // results are used as they stand.
        if (pDanmen)
            CheckSections(*this, input, site, {pDanmen}, 0, LOADCASE_SYOUGEKI);
        else
            CheckWall(*this, input, site, 0, LOADCASE_SYOUGEKI);
    });
}

bool CCalcRet::CalcPressStabImpact(const CCase* pCase, CDanmenSyousa* pDanmen, bool bCollapse)
{
    return Redo(*this, pCase, [&](const WallInput& input, const Site& site) {
        // The collapse comes first, because it decides whether the impact cases are due and
        // supplies what their loading rests on.
        if (bCollapse)
            m_ImpactRet = StudyCollapse(input, site, m_dFenceH);
        if (pDanmen)
            CheckSections(*this, input, site, {pDanmen}, LOADCASE_SYOUGEKI, LOADCASE_COUNT);
        else
            CheckWall(*this, input, site, LOADCASE_SYOUGEKI, LOADCASE_COUNT);
    });
}

bool CCalcRet::CalcDanmen(const CCase* pCase)
{
    return Redo(*this, pCase, [&](const WallInput& input, const Site& site) {
        // NewSections discards the old sections and takes the positions from the case. The wall's
        // results are not renewed here, so CalcPressStab and CalcPressStabImpact belong before
        // this when the conditions have changed.
        CheckSections(*this, input, site, NewSections(*this, input.sections), 0, LOADCASE_COUNT);
    });
}
