/*
 * Derives from a case's results which chapters can be printed, and adjusts the case's stored print
 * flags to match. The Add functions fill a flag set, the Available functions combine them, and the
 * remaining functions apply that set or prepare a print job. The slope chapters are worked out
 * apart from the wall chapters because they can also be printed alone.
 */
#include "report/PrintChoices.h"

#include "core/model/Design.h"
#include "core/wall/CalcRet.h"

#include <algorithm>

namespace {

constexpr int kFacingKind = 2; // a concrete facing bears no earth pressure

void AddWallChapters(PrintFlags& flags, const CCase& source, const CCalcRet& exam)
{
    bool anyLoadCase = false;
    // A load case is offered only if it was studied and also has a verdict; anyLoadCase gathers
    // the outcome for the area chapter below, so the offers must come first.
    const auto offer = [&](int flag, int kase, bool studied) {
        flags[flag] = studied && exam.GetJudgeAntei(kase) != HANTEI_NONE;
        anyLoadCase |= flags[flag];
    };
    for (int kase = 0; kase < 4; ++kase)
        offer(kLoadCaseFlags[kase], kase, exam.IsStudied(kase));
    // Impact, load case 4, stays out of the loop because its condition comes from the case's own
    // switch and the impact state.
    offer(PRNCHK_SYOUGEKI, 4, source.m_bImpactCalc && exam.m_ImpactRet.m_nImpactState != IMPACT_LEFT_OUT);

    flags[PRNCHK_REPORT] = flags[PRNCHK_ANTEI_MAIN] = flags[PRNCHK_SYOSAI] = true;
    flags[PRNCHK_AREA] = anyLoadCase && exam.m_Form.GetActiveYohekiKind() != kFacingKind;
    flags[PRNCHK_POCKET] = source.m_Pocket.m_nHantei != HANTEI_NONE;
}

void AddSlopeChapters(PrintFlags& flags, const CCase& source)
{
    const bool backCalculated = source.GetVFs(0) > 0 && source.GetC(0) > 0 && source.GetF(0) > 0;
    // The existing slope is studied on the designated slip surface, so there has to be one.
    flags[PRNCHK_SLOPE_GENKYO] =
        !source.IsRepeatCase() && source.GetActiveShape(SHAPE_SLIP) && (source.m_nSiteiMode == 1 || backCalculated);
    for (int situation = 0; situation < kSituations; ++situation) {
        // The flag index is shifted by one: situation 0 sets kSlopeStateFlags[1]. One such
        // situation is enough to offer PRNCHK_GAITEKI.
        if (source.StudiesSituation(situation) && source.GetSlopeResult(situation))
            flags.set(kSlopeStateFlags[situation + 1]).set(PRNCHK_GAITEKI);
    }
}

} // namespace

PrintFlags AvailableChapters(const CCase& source)
{
    PrintFlags flags;
    if (source.GetCalcRetCount() == 0)
        return flags;
    flags[PRNCHK_TRIAL] = true;
    flags[PRNCHK_HIKAKU] = source.GetDesign().m_Compare.GetCompCountCheck() != 0;
    // Without an examined candidate only the trial and comparison chapters can be offered.
    if (const CCalcRet* exam = source.GetExam()) {
        AddWallChapters(flags, source, *exam);
        AddSlopeChapters(flags, source);
    }
    return flags;
}

// Unlike AvailableChapters, this needs neither calculated candidates nor an examined one.
PrintFlags AvailableSlopeChapters(const CCase& source)
{
    PrintFlags flags;
    AddSlopeChapters(flags, source);
    return flags;
}

// Only clears flags, so a chapter that has become available is not switched on; flags from
// PRNCHK_OURYOKU on are left alone.
void ClearUnavailableChapters(CCase& target)
{
    const PrintFlags available = AvailableChapters(target);
    for (int flag = 0; flag < PRNCHK_OURYOKU; ++flag) {
        if (!available[flag])
            target.SetPrnChk(flag, false);
    }
    // Without the normal load case the area list is still offered, but has to be asked for anew.
    if (!available[PRNCHK_USUAL])
        target.SetPrnChk(PRNCHK_AREA, false);
}

bool HasStemAreas(const CCase& source, const CCalcRet& candidate)
{
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        if (source.m_DanmenCond.TatekabeInputChk() && candidate.TatekabeCheck(kase))
            return true;
    }
    return false;
}

bool PrepareSelectedPrint(CCase& target)
{
    target.m_nPrnMode = PRNMODE_SELECT;
    target.CreateGaitekiSuii();
    // The lists of the stress results keep their flags for their own requests; this job prints none of them.
    return std::count(target.m_bPrnChk.begin(), target.m_bPrnChk.begin() + PRNCHK_OURYOKU, true) > 0;
}

// Overwrites the slope flags in both directions, dropping the user's earlier choice.
// PRNCHK_GAITEKI needs no test in the result, as it is set only together with a slope state flag.
bool PrepareSlopePrint(CCase& target)
{
    const PrintFlags available = AvailableSlopeChapters(target);
    for (const int flag : kSlopeStateFlags)
        target.SetPrnChk(flag, available[flag]);
    target.SetPrnChk(PRNCHK_GAITEKI, available[PRNCHK_GAITEKI]);
    target.m_nPrnMode = target.IsRepeatCase() ? PRNMODE_REPENKO : PRNMODE_SITEISUBERI;
    target.CreateGaitekiSuii();
    return std::ranges::any_of(kSlopeStateFlags, [&](int flag) { return available[flag]; });
}
