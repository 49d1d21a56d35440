// The keys of the design file, object by object. Their meaning is in docs/design-file.md.
#pragma once

#include "core/file/Codec.h"
#include "core/file/DesignFile.h"
#include "core/model/Design.h"

#include <map>

// The constants, the soils and the strata (DescribeConstants.cpp)
Codec Describe(CProperty& constants);
Codec Describe(Slicing& slicing);
Codec Describe(CGeology& soil);
Codec Describe(CTisoProp& stratum);
// A set of allowable stresses, of the constants' table and of a wall's stress check.
Codec Describe(COuryoku& allowable);

// The conditions of a wall (DescribeConditions.cpp)
Codec Describe(CFormCond& forms);
Codec Describe(CDigShave& excavation, const CProperty& constants);
Codec Describe(CCalcCond& earthPressure);
Codec Describe(CKajuCond& loads);
Codec Describe(CImpact& impact);
Codec Describe(CDanmenCond& stress);
Codec Describe(CRepeat& trial, const CFormCond& forms);

// What the file says about calculations and their candidates. These exist only after the whole file has been read, so
// it is kept beside the design until then; the writer gathers the same from the design.

struct CandidateNote {
    int candidate = -1;
    QString method;
    QString comment;
};

struct PlanRecord {
    int caseNo = -1;
    CandidateNote note;
    bool printed = true;
    int row = -1; // in the comparison dialog, when that is not its place among the plans
};

struct CaseRecord {
    // What is set up
    bool hasTrial = false;
    bool hasSearch = false;
    bool hasTrialAsRun = false;   // m_RepeatCalc differs from m_Repeat
    bool hasPocketVolume = false; // it was entered over the area of the soil

    // What had been calculated
    bool trialDone = false;
    bool pocketDone = false;
    bool slipDone = false;
    bool searchDone = false;

    int storedList = -1;    // which of the file's lists of candidates is this case's
    std::vector<int> order; // the place in the trial of each listed candidate; empty while they are not sorted
    int examine = -1;
    std::vector<CandidateNote> notes; // of candidates that are no plans
};

// The lists of candidates in a file, a line for each candidate, in the order of the text. They are read only to make
// the candidates again, and only when the file is trusted.
struct StoredLists {
    bool trusted = false;
    std::vector<std::vector<QByteArrayView>> lists;
};

struct DesignRecord {
    bool withResults = true;
    StoredLists stored; // of the text that is being read
    int restored = 0;   // candidates made again from it
    std::map<int, CaseRecord> cases;
    std::vector<PlanRecord> plans;
    int chosen = -1;
    bool hasFillWall = false;
};

// Whether the two give the same candidates for the wall of a case.
bool SameTrial(CRepeat a, CRepeat b, const CCase& source);
// The record of a design as it stands (Records.cpp)
DesignRecord RecordOf(const CDesign& design);
// Calculates what the record asks for and gives the candidates what it says of them. False when the user cancelled.
bool Replay(CDesign& design, DesignRecord& record, Calculate calculate);

// DescribeSlope.cpp
Codec DescribeSlope(CCase& source, CaseRecord& record);
// DescribeCase.cpp
std::vector<Key> NoteKeys(CandidateNote& note);
Codec Describe(CCase& source, CaseRecord& record, bool withResults);
// DescribeDesign.cpp
Codec Describe(CDesign& design, DesignRecord& record);
