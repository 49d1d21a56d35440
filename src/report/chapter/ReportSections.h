// The sections of the design report. CStageManage::SetInsatuReport calls them in order; all of them share the one
// field array, whose plan is this:
//
//     0 wall kind, 1 site, 2 case, 3 remarks                      10-14, 20-24 the first and second stratum
//     30-34 a row of the vertex table                             40-51 the wall's dimensions
//     60-71 excavation                                            75, 76, 90-96, 112, 113, 116 impact and collapse
//     80-87 soil and trial wedges of the earth pressure           100-108 design conditions of the stability
//     115, 120-139, 150-174 surcharges and loads on the wall      180-192, 200-211, 220-222 the trial's conditions
//     230, 240-248 the number of candidates and the examined one
#pragma once

#include "report/Sheet.h"

class CCalcRet;
class CCase;
class CForm;
class CKajuCond;
class CProperty;
class CRepeat;
class CShapeArray;
class CSpTikei;

// What the report is about. The conditions are those with which the examined candidate was calculated, so that the
// report states what its numbers rest on.
struct ReportSource {
    const CCase& source;
    const CCalcRet& exam;
    const CForm& form; // the active wall form, which the trial varied
    const CProperty& constants;
    const CRepeat& repeat;
    int candidates;
};

// Which of the optional sections are printed: they choose the variant of the contents page.
struct ReportSwitches {
    bool earthPressure; // no earth pressure acts on a concrete facing
    bool normalLoads;
    bool strengthening; // the trial strengthens unstable walls
    bool fence;

    static ReportSwitches Of(const ReportSource& report);
    // The block of the contents page: a bit for each section that is left out.
    int ContentsBlock() const;
};

void PrintStrata(CStageManage& job, const CShapeArray& strata);
void PrintVertexTable(CStageManage& job, const CInpZahyoList& rows, const CSpTikei& ground);
void PrintWallForm(CStageManage& job, const ReportSource& report);
void PrintExcavation(CStageManage& job, const ReportSource& report);
void PrintEarthPressure(CStageManage& job, const ReportSource& report);
void PrintCollapse(CStageManage& job, const ReportSource& report);
void PrintDesignConditions(CStageManage& job, const ReportSource& report);
void PrintLoads(CStageManage& job, const ReportSource& report);
void PrintStudy(CStageManage& job, const ReportSource& report, const ReportSwitches& on);

// Whether a load table has anything to show: a load acts when it has a name.
bool HasNamedLoad(const CKajuCond& loads);
