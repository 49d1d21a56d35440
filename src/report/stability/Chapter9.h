// What the writers of chapter 9, the stress checks of the stem and of the toe slab, share.
//
// Besides the fields of their tables they fill 730 to 749: 730 the end of a frame's name for the position being
// printed ("-常時検討2"), 731 and up the numbers that a formula needs and no other field carries.
#pragma once

#include "core/wall/CalcRet.h"
#include "report/stability/Fields.h"

inline constexpr int kPositionFigure = 730;

// Which figure and table a group of check positions gets: the wall number, 20 for a stem section of a leaning wall
// that cuts off its head alone, 21 for the toe slab.
inline constexpr int kGroupHead = 20;
inline constexpr int kGroupToe = 21;
int SectionGroup(const CForm& wall, const CDanmenSyousa& section, bool stem);

// Sections of the stem or of the toe slab, each with its number from 0.
using Sections = std::vector<std::pair<int, const CDanmenSyousa*>>;
// Those that have results in the load case.
Sections SectionsWithResults(const CCalcRet& ret, int kase, bool stem);

// "(検討位置2)".
QString PositionCaption(int pos);

// Whether a toe section's result says anything about the ground under it: a state other than none and outside.
bool HasToeReaction(const CCalcRet& ret, int kase);

// The factor on the allowable stresses in the load case: that of earthquake, impact or collapsed soil, else 1.
double AllowableIncrease(const CCalcRet& ret, int kase);
// The allowable stresses as the verdicts take them, increased: 740 σca, 741 σcat, 742 τca, to two decimals, or three
// where the third counts; with the factor of the load case, or unchanged.
void PutAllowableStresses(const Sheet& sheet, const COuryoku& allowable, double factor);
