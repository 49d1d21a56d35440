/*
 * Opens the modeless pocket-volume check on the examined candidate, after refusing a case that has
 * none or one calculated with impact. ClearDlg closes the dialog and lets it go.
 */
#include "stage/Stage2.h"

#include "core/model/Case.h"
#include "core/wall/CalcRet.h"
#include "rundlg/result/PocketSyousaDlg.h"

CStage2::CStage2() = default;

CStage2::~CStage2()
{
    CStage2::ClearDlg();
}

int CStage2::DoCommand(int id)
{
    return RunCommand(this, id, {{1, &CStage2::Command201}});
}

void CStage2::ClearDlg()
{
    if (m_pPocketSyousaDlg)
        m_pPocketSyousaDlg->CloseKeepingEdits();
    m_pPocketSyousaDlg.reset();
}

void CStage2::Command201()
{
    const CCalcRet* exam = m_pCase->GetExam();
    // Has to come before the impact test, which reads through this pointer.
    if (!exam) {
        AfxMessageBox("計算結果から照査対象データを選択してください。");
        return;
    }
    if (exam->m_bImpact) {
        AfxMessageBox("衝撃力を検討している場合は、ポケット量の照査はできません。");
        return;
    }
    // Made on first use, since a batch has stages but no widgets.
    if (!m_pPocketSyousaDlg)
        m_pPocketSyousaDlg = std::make_unique<CPocketSyousaDlg>();
    // Case and pocket line are set at every opening, since the dialog may be a reused one.
    m_pPocketSyousaDlg->SetCase(m_pCase);
    m_pPocketSyousaDlg->Create();
    m_pPocketSyousaDlg->CenterOnMainWindow();
    m_pPocketSyousaDlg->ShowWindow(SW_SHOW);
    m_pPocketSyousaDlg->UpdatePocketLine();
}
