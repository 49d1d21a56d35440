// Which chapters a case has the data for. The print settings offer these, and a batch prints them.
#pragma once

#include "core/model/Case.h"
#include "report/PrintModes.h"

#include <bitset>

using PrintFlags = std::bitset<CCase::kPrnChkCount>;

// The flags of the print settings whose chapters the case has data for.
PrintFlags AvailableChapters(const CCase& source);
// The states of the slope that a print of its stability, PRNMODE_SITEISUBERI or PRNMODE_REPENKO, has data for; these
// need no candidate.
PrintFlags AvailableSlopeChapters(const CCase& source);
// Clears the flags of the print settings that are not among those.
void ClearUnavailableChapters(CCase& target);
// Whether a candidate has a stem section with results, which PRNCHK_OURYOKU_AREA lists.
bool HasStemAreas(const CCase& source, const CCalcRet& candidate);

// Readies the case for a job of PRNMODE_SELECT. False when no chapter of that job is chosen, so that there is nothing
// to request.
bool PrepareSelectedPrint(CCase& target);
// Readies the case for a print of the stability of its slope, with every state that has a result. False when none has.
bool PrepareSlopePrint(CCase& target);
