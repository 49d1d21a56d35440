/*
 * Opens the dialogs for the conditions of the calculation on the current case. The modal ones live
 * only for the length of their command, while the repeat and impact dialogs are members that are
 * made on demand, reused at the next opening and released by ClearDlg. Impact and stress checks
 * are refused with a message when the model or the wall kind rules them out.
 */
#include "stage/Stage1.h"

#include "common/HostApp.h"
#include "common/HostMessages.h"
#include "inputdlg/AddKajuDlg.h"
#include "inputdlg/DanmenCondDlg.h"
#include "inputdlg/DoatuCondDlg.h"
#include "inputdlg/ImpactDlg.h"
#include "inputdlg/InputDigDlg.h"
#include "inputdlg/InputYohekiDlg.h"
#include "rundlg/trial/RepeatCondDlg.h"
#include "stage/StageManage.h"

CStage1::CStage1() = default;

CStage1::~CStage1()
{
    CStage1::ClearDlg();
}

int CStage1::DoCommand(int id)
{
    return RunCommand(this, id,
                      {{1, &CStage1::Command101},
                       {5, &CStage1::Command105},
                       {9, &CStage1::Command109},
                       {10, &CStage1::Command110},
                       {11, &CStage1::Command111},
                       {12, &CStage1::Command112},
                       {13, &CStage1::Command113},
                       {14, &CStage1::Command114}});
}

void CStage1::ClearDlg()
{
    // Either dialog may never have been opened, hence the tests. After the reset the next command
    // makes a new one.
    if (m_pRepeatCondDlg)
        m_pRepeatCondDlg->CloseKeepingEdits();
    m_pRepeatCondDlg.reset();
    if (m_pImpactDlg)
        m_pImpactDlg->CloseKeepingEdits();
    m_pImpactDlg.reset();
}

void CStage1::Command109()
{
    CInputYohekiDlg dialog;
    dialog.SetFormCond(&m_pCase->m_FormCond);
    dialog.SetMode(CInputYohekiDlg::ModeFor(*m_pCase));
    if (dialog.DoModal() == IDOK)
        SendRefresh();
}

void CStage1::Command110()
{
    CInputDigDlg dialog;
    dialog.SetCase(m_pCase);
    // The answer is not used; unlike Command109, no redraw is requested from here.
    dialog.DoModal();
}

void CStage1::Command111()
{
    CDoatuCondDlg dialog;
    dialog.SetCase(m_pCase);
    dialog.DoModal();
}

void CStage1::Command112()
{
    CAddKajuDlg dialog;
    dialog.SetCase(m_pCase);
    dialog.DoModal();
}

void CStage1::Command113()
{
    // Returns without a message, so that the single dialog object is not created again while it is
    // in use.
    if (m_bImpactDlgShow)
        return;
    if (!m_pCase->IsCalcImpact()) {
        AfxMessageBox("衝撃力の検討が考慮されていません。\n [基本条件設定]－[検討モデルの設定]にて確認してください。");
        return;
    }
    // Made on first use, since a batch has stages but no widgets.
    if (!m_pImpactDlg)
        m_pImpactDlg = std::make_unique<CImpactDlg>();
    // Set at every opening, because a reused dialog may have been shown for another case.
    m_pImpactDlg->SetData(m_pCase);
    m_pImpactDlg->Create();
    m_pImpactDlg->CenterOnMainWindow();
    m_pImpactDlg->ShowWindow(SW_SHOW);
    m_bImpactDlgShow = 1;
}

void CStage1::Command114()
{
    // Read from the active form at each call, so a wall kind changed through Command109 counts at
    // once.
    const int kind = m_pCase->m_FormCond.GetActiveForm()->GetActiveYohekiKind();
    if (kind == YOHEKI_CRIB) {
        AfxMessageBox("井桁擁壁工を選択している場合、断面照査の検討はできません。");
    } else if (kind == YOHEKI_FACING) {
        AfxMessageBox("コンクリート張工を選択している場合、断面照査の検討はできません。");
    } else {
        CDanmenCondDlg dialog;
        dialog.SetData(m_pCase, HostApp().GetProperty());
        dialog.DoModal();
    }
}

void CStage1::SetPrintDataNum(int index)
{
    // The index is a static of the manager, so it holds whichever stage object set it.
    CStageManage::SetPrintDataNum(index);
}
