/*
 * Keeps the adopted candidates packed at the front of a fixed array, so searches stop at
 * m_nCompCount. Case number and candidate index together identify an entry. Removing or
 * renumbering entries goes through Revise, which closes the gaps, carries the chosen plan along
 * and ends in CompOrder.
 */
#include "core/model/Compare.h"

#include <algorithm>

int CCompare::GetCompCountCheck() const
{
    return int(std::count_if(m_Comp.begin(), m_Comp.begin() + m_nCompCount, std::mem_fn(&COMP_DATA::bComp)));
}

int CCompare::GetCompNum(int order) const
{
    for (int i = 0; i < m_nCompCount; ++i) {
        if (m_Comp[i].bComp && m_Comp[i].nOrder == order)
            return i;
    }
    return -1;
}

int CCompare::Find(int caseNo, int retNo) const
{
    for (int i = 0; i < m_nCompCount; ++i) {
        if (m_Comp[i].nCaseNo == caseNo && m_Comp[i].nRetNo == retNo)
            return i;
    }
    return -1;
}

bool CCompare::CreateCompData(int caseNo, int retNo)
{
    // A repeated request succeeds without a second entry, even in a full table.
    if (Find(caseNo, retNo) >= 0)
        return true;
    if (m_nCompCount == kPlaces)
        return false;
    m_Comp[m_nCompCount++] = {.nCaseNo = caseNo, .nRetNo = retNo};
    return true;
}

void CCompare::DeleteCompData(int caseNo, int retNo)
{
    if (Find(caseNo, retNo) >= 0)
        Revise([&](COMP_DATA& entry) { return entry.nCaseNo != caseNo || entry.nRetNo != retNo; });
}

void CCompare::CompOrder()
{
    std::vector<COMP_DATA*> printed;
    for (int i = 0; i < m_nCompCount; ++i) {
        if (m_Comp[i].bComp)
            printed.push_back(&m_Comp[i]);
        else
            m_Comp[i].nOrder = 0;
    }
    // Printed orders 2, 5, 5 become 1, 2, 3 and m_nOrderNext ends at 4; equal orders keep their
    // array sequence.
    std::ranges::stable_sort(printed, {}, &COMP_DATA::nOrder);
    m_nOrderNext = 1;
    for (COMP_DATA* entry : printed)
        entry->nOrder = m_nOrderNext++;
}

void CCompare::OnCandidatesMoved(int caseNo, const std::vector<int>& newIndexOfOld)
{
    Revise([&](COMP_DATA& entry) {
        if (entry.nCaseNo != caseNo)
            return true;
        if (entry.nRetNo < 0 || entry.nRetNo >= int(newIndexOfOld.size()))
            return false;
        // With {2, 0, 1} the entry of candidate 0 now points at 2.
        entry.nRetNo = newIndexOfOld[entry.nRetNo];
        return true;
    });
}

void CCompare::OnCandidatesDropped(int caseNo)
{
    Revise([&](COMP_DATA& entry) { return entry.nCaseNo != caseNo; });
}

void CCompare::OnCaseDeleted(int caseNo)
{
    // These entries go first; otherwise those of the next case would take over the number and mix
    // with them.
    OnCandidatesDropped(caseNo);
    Revise([&](COMP_DATA& entry) {
        // The comparison counts as 0 or 1: after case 1 is deleted, case 3 becomes 2.
        entry.nCaseNo -= entry.nCaseNo > caseNo;
        return true;
    });
}

void CCompare::Revise(const std::function<bool(COMP_DATA&)>& change)
{
    // Looked up before the numbers are rewritten; a plan whose entry is removed ends as −1.
    const int chosen = Find(m_nSelCase, m_nSelCalcNo);
    m_nSelCase = m_nSelCalcNo = -1;
    int kept = 0;
    for (int i = 0; i < m_nCompCount; ++i) {
        COMP_DATA entry = m_Comp[i];
        if (!change(entry))
            continue;
        m_Comp[kept++] = entry;
        if (i == chosen) {
            m_nSelCase = entry.nCaseNo;
            m_nSelCalcNo = entry.nRetNo;
        }
    }
    m_nCompCount = kept;
    std::fill(m_Comp.begin() + kept, m_Comp.end(), COMP_DATA());
    CompOrder();
}
