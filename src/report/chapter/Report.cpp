// The design report: its front page, contents and outline, and the order of its sections.
#include "core/model/Case.h"
#include "core/wall/CalcRet.h"
#include "report/chapter/ReportSections.h"

namespace {

constexpr int kReportFields = 250;

QString WallKindName(int kind)
{
    static const QStringList kNames = {"重力式擁壁工", "もたれ式擁壁工", "コンクリート張工", "井桁式擁壁工"};
    // A kind outside the list gives an empty name rather than a failure.
    return kNames.value(kind);
}

} // namespace

ReportSwitches ReportSwitches::Of(const ReportSource& report)
{
    // The stored choice is held to 0 to 3 before it indexes the ranges.
    const auto& range = report.repeat.m_dZoukyou[std::clamp(report.repeat.m_nZoukyou, 0, 3)];
    // Only a wall of the kind YOHEKI_FACING goes without the section on earth pressure.
    return {.earthPressure = report.form.GetActiveYohekiKind() != YOHEKI_FACING,
            .normalLoads = HasNamedLoad(report.exam.KajuCond()[0]),
            .strengthening = HasValues(range[CRepeat::kFrom], range[CRepeat::kTo], range[CRepeat::kPitch]),
            .fence = report.repeat.m_bFence};
}

int ReportSwitches::ContentsBlock() const
{
    // Each switch that is off adds its own bit, which gives blocks 0 to 15: with all four on it is
    // block 0, without normal loads and fence it is 4 + 1 = 5.
    return 8 * !earthPressure + 4 * !normalLoads + 2 * !strengthening + !fence;
}

bool HasNamedLoad(const CKajuCond& loads)
{
    // One named load in either list is enough.
    return std::ranges::any_of(loads.m_TopKaju, &TOP_KAJU::IsNamed) ||
           std::ranges::any_of(loads.m_OtherKaju, &OTHER_KAJU::IsNamed);
}

void CStageManage::SetInsatuReport()
{
    ResetFields(kReportFields);
    const CShapeArray* strata = m_pCase->GetTisoPolyArray();
    const CSpTikei* ground = m_pCase->GetGround();
    const CCalcRet* exam = m_pCase->GetExam();
    // Every section from the contents on speaks of the examined wall; the print settings offer the report only then.
    if (!strata || !ground || !exam)
        return;
    const ReportSource report{.source = *m_pCase,
                              .exam = *exam,
                              .form = *m_pCase->m_FormCond.GetActiveForm(),
                              .constants = exam->Property(),
                              .repeat = m_pCase->m_RepeatCalc,
                              .candidates = m_pCase->GetCalcRetCount()};

    Sheet front(*this, "FrontPage.qfm");
    front[0] = WallKindName(report.form.GetActiveYohekiKind());
    // The case's texts take fields 1 to 3, behind the wall's kind in field 0.
    front.PutCaseTexts(1);
    front.Emit(1);

    const ReportSwitches on = ReportSwitches::Of(report);
    // The contents have to match the sections printed below: m_bImpact chooses this template and
    // also whether PrintCollapse runs, and the switches choose the block and also whether
    // PrintEarthPressure runs.
    Sheet contents(*this, exam->m_bImpact ? "Report_Contents2.qfm" : "Report_Contents.qfm");
    contents.Emit(on.ContentsBlock(), kKeepWithNext);
    contents.BreakPage();

    Sheet outline(*this, "Report_1_Outline.qfm");
    outline.Emit(0);
    outline.Emit(1);

    PrintStrata(*this, *strata);
    // Comes before the vertex table, which is printed from m_InpZahyoList.
    SortInpZahyo();
    PrintVertexTable(*this, m_InpZahyoList, *ground);
    PrintWallForm(*this, report);
    PrintExcavation(*this, report);
    if (on.earthPressure)
        PrintEarthPressure(*this, report);
    if (exam->m_bImpact)
        PrintCollapse(*this, report);
    PrintDesignConditions(*this, report);
    PrintLoads(*this, report);
    PrintStudy(*this, report, on);
}
