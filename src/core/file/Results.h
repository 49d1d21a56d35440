// The results as a design file holds them for other programs: unrounded, and never read back.
#pragma once

#include "core/file/JsonText.h"

class CAntei;
class CCase;

JsonText CandidateResults(const CCase& source);
JsonText PocketResults(const CCase& source);
JsonText SlipResults(const CCase& source);
JsonText SearchResults(const CCase& source);
JsonText FillWallResults(const CAntei& antei);
