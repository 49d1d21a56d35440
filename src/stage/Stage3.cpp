#include "stage/Stage3.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"
#include "inputdlg/AnteiConditionDlg.h"
#include "rundlg/slope/EnkoKeijouDlg.h"
#include "rundlg/slope/RepEnkoCalcDlg.h"
#include "rundlg/slope/RepEnkoFilterDlg.h"
#include "rundlg/slope/SiteiSuberiDlg.h"

CStage3::~CStage3()
{
    CStage3::ClearDlg();
}

void CStage3::ResetEnkoKeijouDlgHandle()
{
    m_pEnkoKeijouDlg = nullptr;
}

int CStage3::DoCommand(int id)
{
    return RunCommand(this, id,
                      {{1, &CStage3::Command301},
                       {2, &CStage3::Command302},
                       {8, &CStage3::Command308},
                       {10, &CStage3::Command310},
                       {11, &CStage3::Command311},
                       {14, &CStage3::Command314}});
}

void CStage3::OnLButtonDown(ViewInf* pVif, CDPoint* pPoint)
{
    if (m_pEnkoKeijouDlg)
        m_pEnkoKeijouDlg->OnLButtonDown(pVif, pPoint);
}

void CStage3::OnMouseMove(ViewInf* pVif, CDPoint* pPoint)
{
    if (m_pEnkoKeijouDlg)
        m_pEnkoKeijouDlg->OnMouseMove(pVif, pPoint);
}

void CStage3::Draw(ViewInf* pVif)
{
    // A search has nothing to say about the designated slip surface.
    if (m_pCase->IsRepeatCase())
        GetRepEngine()->Draw(pVif);
    if (const CSpSuberi* face = m_pCase->GetRepSlideFace())
        face->Draw(pVif, 0, -1, -1);
}

void CStage3::ClearDlg()
{
    // Closing it from here deletes it as every close does.
    if (CEnkoKeijouDlg* dialog = std::exchange(m_pEnkoKeijouDlg, nullptr))
        dialog->CloseKeepingEdits();
}

void CStage3::Command301()
{
    CAnteiConditionDlg dialog;
    dialog.SetCase(m_pCase);
    dialog.DoModal();
}

void CStage3::Command302()
{
    // The entry, once stored, makes the case show the designated surface.
    SendRefresh();
    InputShape(nullptr, SHAPE_SLIP);
}

void CStage3::Command308()
{
    // A refusal leaves the search shown, if it was.
    if (!m_pCase->GetExam()) {
        AfxMessageBox("計算結果から照査対象データを選択してください。");
        return;
    }
    if (m_pCase->CheckValidDataSetting())
        return;
    // The dialog calculates the designated surface as it opens; from then on that is the one shown and printed.
    m_pCase->SetRepeatCase(false);
    SendRefresh();
    CSiteiSuberiDlg dialog;
    dialog.SetCase(m_pCase);
    dialog.SetViewInf(m_pVif);
    dialog.SetRepEngine(GetRepEngine());
    dialog.DoModal();
}

// The search dialogs show the search in the view while they are open. The case keeps showing it, and prints it, only
// once the user has accepted a range or a filter or has run the search; a dialog that is cancelled leaves it as it was.

void CStage3::Command310()
{
    // One at a time: a second command brings the open one forward.
    if (m_pEnkoKeijouDlg) {
        m_pEnkoKeijouDlg->ShowWindow(SW_SHOWNORMAL);
        return;
    }
    auto* dialog = new CEnkoKeijouDlg(GetRepEngine());
    dialog->SetStage(this);
    dialog->SetCase(m_pCase);
    dialog->Create();
    SendRefresh();
    dialog->ShowWindow(SW_SHOWNORMAL);
    m_pEnkoKeijouDlg = dialog;
}

void CStage3::Command311()
{
    CRepEnkoFilterDlg dialog;
    dialog.SetRepeateKey(GetRepEngine()->GetRepKeyPtr());
    if (dialog.DoModal() == IDOK)
        m_pCase->SetRepeatCase(true);
    SendRefresh();
}

void CStage3::Command314()
{
    const bool searching = m_pCase->IsRepeatCase();
    m_pCase->SetRepeatCase(true);
    SendRefresh();
    CRepEnkoCalcDlg dialog;
    dialog.SetCase(m_pCase);
    dialog.SetViewInf(m_pVif);
    dialog.SetRepEngine(GetRepEngine());
    dialog.DoModal();
    if (!dialog.HasChosenSearch())
        m_pCase->SetRepeatCase(searching);
    SendRefresh();
}
