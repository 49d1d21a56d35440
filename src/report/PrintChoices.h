// Which chapters a case has the data for. The print settings offer these, and a batch prints them.
#pragma once

#include "core/model/Case.h"

#include <bitset>

// The print check flags of a case (CCase::GetPrnChk).
enum PrintFlag {
    PRNCHK_REPORT,
    PRNCHK_SUMMARY,
    PRNCHK_LOADCASE, // load cases 0 to 3 follow
    PRNCHK_TRIAL = 6,
    PRNCHK_HIKAKU,
    PRNCHK_SYOSAI,
    PRNCHK_AREA,
    PRNCHK_POCKET,
    PRNCHK_GAITEKI,
    PRNCHK_EXISTING,
    PRNCHK_SITUATION, // situations 0 to 3 follow
    PRNCHK_IMPACT = 17,
    PRNCHK_COLLAPSED,
    // These two belong to the stress-check results, not to the print settings.
    PRNCHK_OURYOKU,
    PRNCHK_STEM_AREA,
};

using PrintFlags = std::bitset<CCase::kPrnChkCount>;

// The flags of the print settings whose chapters the case has data for.
PrintFlags AvailableChapters(const CCase& source);
// Clears the flags of the print settings that are not among those.
void ClearUnavailableChapters(CCase& target);
// Whether a candidate has a stem section with results, which PRNCHK_STEM_AREA lists.
bool HasStemAreas(const CCase& source, const CCalcRet& candidate);

// Readies the case for a job of PRNMODE_SELECT. False when no flag is set, so that there is nothing to request.
bool PrepareSelectedPrint(CCase& target);
