// The comparison table: up to nine candidates, from any cases of the design.
#pragma once

#include "platform/base/FieldSpec.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

// One adopted candidate.
struct COMP_DATA {
    bool bComp = false; // it is printed in the table
    int nOrder = 0;     // in this place, from 1; 0 when it is not printed
    int nCaseNo = -1;
    int nRetNo = -1; // index among that case's candidates

    bool operator==(const COMP_DATA&) const = default;
};

class CCompare
{
public:
    static constexpr int kPlaces = 9;
    static constexpr FieldSpec kTitle = TextField(40);

    QString m_strTitle;
    std::array<COMP_DATA, kPlaces> m_Comp; // the first m_nCompCount are in use
    int m_nCompCount = 0;
    int m_nOrderNext = 1;
    // The plan that was finally chosen; −1 none
    int m_nSelCase = -1;
    int m_nSelCalcNo = -1;

    int GetCompCount() const { return m_nCompCount; }
    // How many entries are printed.
    int GetCompCountCheck() const;
    // The entry that is printed in that place; −1 none.
    int GetCompNum(int order) const;
    // The entry of a candidate; −1 none.
    int Find(int caseNo, int retNo) const;

    // Gives the candidate an entry, not yet printed, unless it has one. False when all places are taken.
    bool CreateCompData(int caseNo, int retNo);
    void DeleteCompData(int caseNo, int retNo);
    // Numbers the printed entries 1, 2, ... in the order that they have.
    void CompOrder();

    // The entries, and the chosen plan, follow what happens to cases and candidates.
    void OnCandidatesMoved(int caseNo, const std::vector<int>& newIndexOfOld);
    void OnCandidatesDropped(int caseNo);
    void OnCaseDeleted(int caseNo);

private:
    // Hands `change` each entry, which it may alter; those for which it answers false are removed.
    void Revise(const std::function<bool(COMP_DATA&)>& change);
};
