// The results as a design file holds them for other programs, unrounded. What a trusted file keeps of the candidates is
// read back, to make them again without calculating them.
#pragma once

#include "core/file/JsonText.h"
#include "core/wall/Candidate.h"

#include <optional>

class CAntei;
class CCase;

JsonText CandidateResults(const CCase& source);
// Whether the candidate is written as this item of that list.
bool WritesLine(const CCalcRet& candidate, QByteArrayView line);
// What a line of the list keeps of the results that are not calculated again; none when it is no such line.
std::optional<StoredCandidate> ReadStoredCandidate(QByteArrayView line);
JsonText PocketResults(const CCase& source);
JsonText SlipResults(const CCase& source);
JsonText SearchResults(const CCase& source);
JsonText FillWallResults(const CAntei& antei);
