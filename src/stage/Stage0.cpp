/*
 * Runs the commands for the basic conditions, most of them through a modal dialog that works on
 * the case and tells the host when it is accepted. The surcharge dialog is the exception: it is
 * modeless, owned by the stage and guarded by a static flag. Recognising the strata comes before
 * editing their constants, which Command008 refuses without them.
 */
#include "stage/Stage0.h"

#include "common/HostApp.h"
#include "common/HostMessages.h"
#include "core/model/Case.h"
#include "inputdlg/GenbaDlg.h"
#include "inputdlg/GeoListDlg.h"
#include "inputdlg/KajuTopDlg.h"
#include "inputdlg/KentouModelDlg.h"
#include "inputdlg/TisoPropertyDlg.h"

CStage0::CStage0() = default;

CStage0::~CStage0()
{
    CStage0::ClearDlg();
}

void CStage0::ClearDlg()
{
    // Closed before the reset, as the dialog has to exist while it hands over its edits.
    if (m_pKajuTopDlg)
        m_pKajuTopDlg->CloseKeepingEdits();
    m_pKajuTopDlg.reset();
}

int CStage0::DoCommand(int id)
{
    // The keys are the ids within this stage; an id that is not listed runs nothing and gives 0.
    return RunCommand(this, id,
                      {{2, &CStage0::Command002},
                       {3, &CStage0::Command003},
                       {7, &CStage0::Command007},
                       {8, &CStage0::Command008},
                       {9, &CStage0::Command009}});
}

void CStage0::Command002()
{
    CGenbaDlg dialog;
    dialog.SetCase(m_pCase);
    if (dialog.DoModal() == IDOK) {
        SendRefresh();
        SendToHost(WM_AREA_CHANGED);
    }
}

void CStage0::Command003()
{
    CKentouModelDlg dialog;
    dialog.SetData(m_pCase, HostApp().GetProperty());
    // Read after the dialog has closed, so the host learns the new setting.
    if (dialog.DoModal() == IDOK)
        SendToHost(WM_MODEL_CHANGED, m_pCase->IsCalcImpact());
}

void CStage0::Command007()
{
    const bool recognised = m_pCase->CreateTisoPolyProc();
    // Cleared even when the recognition fails.
    m_pCase->SetCoordModified1(false);
    // The constants of the strata come next, as if the user had chosen that command.
    if (recognised)
        SendHostCommand(int(SendToHost(WM_GET_STAGE_COMMAND, 0, 8)));
}

void CStage0::Command008()
{
    if (m_pCase->GetTisoPolyArray())
        EditStrata(0);
    else
        AfxMessageBox("先に [地層認識] を行ってください");
}

void CStage0::Command009()
{
    // The flag is static and so shared by all CStage0 objects.
    if (m_bKajuTopDlgShow)
        return;
    // Made only now, because a batch has stages but no windows.
    m_pKajuTopDlg = std::make_unique<CKajuTopDlg>();
    m_pKajuTopDlg->SetCase(m_pCase);
    m_pKajuTopDlg->Create();
    m_pKajuTopDlg->CenterOnMainWindow();
    m_pKajuTopDlg->ShowWindow(SW_SHOW);
    m_bKajuTopDlgShow = true;
}

void CStage0::EditTisoProp(CDPoint* pt)
{
    if (CShapeArray* strata = m_pCase->GetTisoPolyArray()) {
        // The search comes first because the id used next is that of the active shape.
        strata->FindPolygon(*pt);
        EditStrata(strata->GetActiveShapeId());
    }
}

void CStage0::EditStrata(int first)
{
    CTisoPropertyDlg dialog;
    dialog.SetCasePtr(m_pCase);
    dialog.SetId(first);
    if (dialog.DoModal() == IDOK) {
        // Only accepted constants go to the plan, before the redraw is requested.
        m_pCase->CopyTisoPropToPlan();
        SendRefresh();
    }
}

void CStage0::ShowTisoTable()
{
    CGeoListDlg().DoModal();
}
