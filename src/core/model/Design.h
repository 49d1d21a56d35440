// Everything that one design file holds.
#pragma once

#include "core/cost/Price.h"
#include "core/model/Case.h"
#include "core/model/CaseArray.h"
#include "core/model/Compare.h"
#include "core/model/Geology.h"
#include "core/model/Kyoudo.h"
#include "core/model/Property.h"
#include "core/model/Slicing.h"
#include "core/wall/Kotei.h"

// Its cases point at it, so it stays where it is made. A new one has one empty case.
class CDesign
{
public:
    CProperty m_Property;
    Slicing m_Slicing;
    CCompare m_Compare;
    CKotei m_Kotei; // the wall on fill
    CGeologyArray m_Geology = CGeologyArray::Initial();
    CKyoudoArray m_Kyoudo;
    CPrice m_Price;
    CCaseArray m_Cases{*this};
    QString m_strPath; // the file that it was opened from or saved to; empty before that
    // The stage that the window showed when the design was saved, −1 when not known. The report's figures of the
    // section show the current stage's drawing, so a design opened again prints them as they were printed.
    static constexpr int kStages = 4;
    int m_nStage = -1;

    CDesign() { m_Kotei.SetProperty(&m_Property); }
    CDesign(const CDesign&) = delete;
    CDesign& operator=(const CDesign&) = delete;
    ~CDesign();

    // The design behind the static accessors (CCase::GetNU, CGeologyArray::GetGeoList, ...): the one last made current
    // while it lives, else one with the initial values. A calculation reads the design of its case instead.
    static CDesign& Current();
    void MakeCurrent();

    // The candidates of all cases that are adopted; the comparison table has CCompare::kPlaces for them.
    int CountAdopted() const;
    // The candidate of an entry of the comparison table.
    CCalcRet* GetCandidate(const COMP_DATA& entry) const;

    // Discards the results whose inputs have changed since they were calculated, with their entries in the comparison
    // table, and brings strata, costs, pocket checks and the wall on fill up to date. True when something was
    // discarded.
    bool DropStaleResults();
};
