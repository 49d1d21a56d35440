/*
 * Derives the pocket floor and the crest height from the entered dimensions, taking the wall
 * number from the case it points at, or 0 without one.
 */
#include "core/model/DigShave.h"

#include "core/model/Case.h"
#include "core/model/Property.h"

void CDigShave::ApplyDefaults(const CProperty& constants)
{
    if (std::exchange(m_bDefaultsSet, true))
        return;
    m_dB1 = constants.m_dB1;
    m_dB2 = constants.m_dB2;
    m_dH1 = constants.m_dH1;
    m_dH2 = constants.m_dH2;
    m_dH3 = constants.m_dH3;
}

void CDigShave::Copy(const CDigShave* other)
{
    // Saved because the assignment overwrites m_pCase too; an object without a case keeps the
    // other's.
    const CCase* pOwn = m_pCase;
    *this = *other;
    if (pOwn)
        m_pCase = pOwn;
}

double CDigShave::GetPocketHeight(double H1) const
{
    return GetPocketHeight(H1, m_pCase ? m_pCase->m_FormCond.GetActiveYohekiNum() : 0);
}

double CDigShave::GetPocketHeight(double H1, int wallNumber) const
{
    if (m_bMatiuke && wallNumber == 0)
        return m_dH1;
    // H1 = 3 and h2 = 2.5 put the floor at 0.5.
    return HasValues(H1, m_dH2) ? H1 - m_dH2 : NO_VALUE;
}

double CDigShave::GetOutHeight(double H1) const
{
    const double pocketHeight = GetPocketHeight(H1);
    return HasValues(H1, pocketHeight) ? H1 - pocketHeight : NO_VALUE;
}
