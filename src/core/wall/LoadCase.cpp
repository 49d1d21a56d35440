// The constants that depend on the load case.
#include "core/wall/LoadCase.h"

#include "core/model/Property.h"

// Impact cases are told apart first; any number that is neither impact nor earthquake,
// LOADCASE_KOTEI included, gets the normal factor.
double RequiredSlidingFs(const CProperty& constants, int kase)
{
    if (IsImpactCase(kase))
        return kase == LOADCASE_SYOUGEKI ? constants.m_dFsSyougeki : constants.m_dFsHoukai;
    return IsJisinCase(kase) ? constants.m_dFsJisin : constants.m_dFsJouji;
}

double StressIncrease(const CProperty& constants, int kase)
{
    if (IsImpactCase(kase))
        return kase == LOADCASE_SYOUGEKI ? constants.m_dWarimasiSyougeki : constants.m_dWarimasiHoukai;
    // Outside impact and earthquake the allowable stresses stay unraised.
    return IsJisinCase(kase) ? constants.m_dWarimasiJisin : 1.0;
}
