// The stability report of one load case: its front page, and the order of its chapters.
#include "core/model/Case.h"
#include "report/stability/Fields.h"

namespace {

constexpr const char* kWallKinds[] = {"重力式擁壁工", "もたれ式擁壁工", "コンクリート張工", "井桁式擁壁工"};
constexpr const char* kReportTitles[] = {"常時", "常時（堆積時）", "地震時", "地震時（堆積時）",
                                         "衝撃力作用時、崩壊土砂堆積時"};

} // namespace

void CStageManage::SetInsatuAntei_Detail(int kase)
{
    ResetFields(kAnteiFieldCount);
    if (!m_pCase->GetExam())
        return;
    const AnteiCase subject = AnteiCase::Examined(*m_pCase, kase);
    const bool impact = kase == LOADCASE_SYOUGEKI;
    // Soil that stops before it strikes the wall leaves load case 4 without a check, but is still deposited.
    if (!subject.antei.IsJudged() && !(impact && subject.pRet->m_pAntei[LOADCASE_HOUKAI_TAISEKI]->IsJudged()))
        return;

    Sheet sheet(*this, "FrontPage.qfm");
    sheet.Put(0, {kWallKinds[subject.form.GetActiveYohekiKind()], kReportTitles[kase], N3(subject.pRet->m_dX),
                  N3(subject.pRet->m_dY)});
    sheet[705] = m_pCase->GetName();
    sheet.PutCaseTexts(706);
    sheet[709] = subject.form.GetYohekiName();
    PutSubject(sheet, subject);
    sheet.Emit(0);

    // Chapters 1 to 6

    // The stress checks

    if (!impact)
        return;
    const AnteiCase deposited = AnteiCase::Examined(*m_pCase, LOADCASE_HOUKAI_TAISEKI);
    PutSubject(sheet, deposited);

    // Chapters 7 and 8

    // Chapters 4 to 6 under the collapsed soil

    // The stress checks under the collapsed soil
}
