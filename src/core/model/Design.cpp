/*
 * Reaches across all cases of one design, and holds the pointer behind Current, which does not own
 * its design.
 */
#include "core/model/Design.h"

namespace {
CDesign* current = nullptr;
}

CDesign::~CDesign()
{
    // Without this, Current would return a reference to a destroyed design.
    if (current == this)
        current = nullptr;
}

CDesign& CDesign::Current()
{
    if (current)
        return *current;
    static CDesign initial;
    return initial;
}

void CDesign::MakeCurrent()
{
    current = this;
}

int CDesign::CountAdopted() const
{
    int count = 0;
    for (const auto& each : m_Cases)
        count += each->GetExamNum();
    return count;
}

CCalcRet* CDesign::GetCandidate(const COMP_DATA& entry) const
{
    const bool hasCase = entry.nCaseNo >= 0 && entry.nCaseNo < m_Cases.GetSize();
    return hasCase ? m_Cases.GetCase(entry.nCaseNo)->GetCalcRet(entry.nRetNo) : nullptr;
}

bool CDesign::DropStaleResults()
{
    bool dropped = false;
    // The |= does not short-circuit, so each case is refreshed even after an earlier one has
    // dropped results.
    for (const auto& each : m_Cases)
        dropped |= each->DropStaleResults();
    m_Kotei.CalcAntei();
    return dropped;
}

CGeologyArray* CGeologyArray::GetGeoList()
{
    return &CDesign::Current().m_Geology;
}
