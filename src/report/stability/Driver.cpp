// The stability report of one load case: its front page, and the order of its chapters. Load case 4 carries load
// case 5 with it, so that the two reports on the collapse of the slope are one.
#include "core/model/Case.h"
#include "report/stability/Fields.h"

namespace {

constexpr const char* kWallKinds[] = {"重力式擁壁工", "もたれ式擁壁工", "コンクリート張工", "井桁式擁壁工"};
constexpr const char* kReportTitles[] = {"常時", "常時（堆積時）", "地震時", "地震時（堆積時）",
                                         "衝撃力作用時、崩壊土砂堆積時"};

// The name of a wall kind; none for a kind that has no report.
QString WallKindText(int kind)
{
    return kind >= 0 && kind < std::ssize(kWallKinds) ? kWallKinds[kind] : "";
}

} // namespace

void CStageManage::SetInsatuAntei_Detail(int kase)
{
    ResetFields(kAnteiFieldCount);
    // Load case 5 is printed with load case 4, and the others have no report of their own.
    if (!m_pCase->GetExam() || kase < LOADCASE_USUAL || kase > LOADCASE_SYOUGEKI)
        return;
    const AnteiCase subject = AnteiCase::Examined(*m_pCase, kase);
    const bool impact = kase == LOADCASE_SYOUGEKI;
    // Soil that stops before it strikes the wall leaves load case 4 without a check, but is still deposited.
    if (!subject.antei.IsJudged() && !(impact && subject.pRet->m_pAntei[LOADCASE_HOUKAI_TAISEKI]->IsJudged()))
        return;

    Sheet sheet(*this, "FrontPage.qfm");
    sheet.Put(0, {WallKindText(subject.form.GetActiveYohekiKind()), kReportTitles[kase], N3(subject.pRet->m_dX),
                  N3(subject.pRet->m_dY)});
    sheet.PutCaseTexts(706);
    // The running header of the chapters that follow, as that of the conditions: the site and the case.
    sheet[705] = m_pCase->GetGenba() + "　" + m_pCase->GetName();
    sheet[709] = subject.form.GetYohekiName();
    PutSubject(sheet, subject);
    sheet.Emit(0);

    SetInsatuAntei_1_Condition(subject);
    SetInsatuAntei_1_TopKaju(subject);
    SetInsatuAntei_1_OtherKaju(subject);
    if (impact)
        SetInsatuAntei_1_I_Condition(subject);
    sheet.BreakPage();
    SetInsatuAntei_2_Jiju(subject);
    SetInsatuAntei_2_Moment(subject);

    SetInsatuAntei_3_DoatuPos(subject);
    SetInsatuAntei_3_DoatuGraph(subject);
    SetInsatuAntei_3_DoatuWeight(subject);
    SetInsatuAntei_3_DoatuPow(subject);
    SetInsatuAntei_4_Suiatu(subject);
    SetInsatuAntei_5_OtherKaju(subject);
    if (impact)
        SetInsatuAntei_6_Syougeki(subject);
    // Without a force of the moving soil there is nothing to check under impact.
    if (!impact || subject.pRet->m_ImpactRet.m_dFsm > 0.0)
        SetInsatuAntei_6_Calculation(subject);
    SetInsatuAntei_Detail2(subject);

    if (!impact)
        return;
    const AnteiCase deposited = AnteiCase::Examined(*m_pCase, LOADCASE_HOUKAI_TAISEKI);
    PutSubject(sheet, deposited);

    // Chapters 7 and 8, then chapters 4 to 6 under the collapsed soil, with the normal loads.
    SetInsatuAntei_7_Hosoku(deposited);
    SetInsatuAntei_8_Houkai(deposited);
    SetInsatuAntei_8_HoukaiWeight(deposited);
    SetInsatuAntei_8_Hekimen(deposited);
    SetInsatuAntei_8_HekimenWeight(deposited);
    SetInsatuAntei_8_Syuukei(deposited);
    SetInsatuAntei_4_Suiatu(deposited);
    SetInsatuAntei_5_OtherKaju(deposited);
    SetInsatuAntei_6_Calculation(deposited);
    SetInsatuAntei_Detail2(deposited);
}
