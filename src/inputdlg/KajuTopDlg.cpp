#include "inputdlg/KajuTopDlg.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"
#include "stage/Stage0.h"

#include <QEvent>

CKajuTopDlg::CKajuTopDlg(QWidget* parent) : CDialog("上載荷重の設定", parent)
{
    SetBody(Column{Row{Group{"常時", m_panels[0]}.Grow(), Group{m_groupQuake, m_panels[1]}.Grow()}, m_checkImpact,
                   OkCancel({NameReminder()})});
}

void CKajuTopDlg::OnInitDialog()
{
    m_Backup = m_pCase->m_KajuCond;
    for (int side = 0; side < 2; ++side) {
        m_panels[side].SetCase(m_pCase);
        m_panels[side].SetCondition(&m_pCase->m_KajuCond[side]);
    }
    m_checkImpact.SetValue(m_pCase->m_Impact.m_bJoujiKaju);
    FollowModel();
}

void CKajuTopDlg::FollowModel()
{
    m_groupQuake.setEnabled(m_pCase->m_bJisin);
    m_checkImpact.setVisible(m_pCase->IsCalcImpact());
}

void CKajuTopDlg::changeEvent(QEvent* event)
{
    CDialog::changeEvent(event);
    // The user may come back from choosing another design model.
    if (event->type() == QEvent::ActivationChange && IsWindow() && isActiveWindow())
        FollowModel();
}

void CKajuTopDlg::OnKeepEdits()
{
    // The loads are in the case already; the tick waits for OK, since Cancel leaves the flag alone.
    m_pCase->m_Impact.m_bJoujiKaju = m_checkImpact.GetValue();
}

void CKajuTopDlg::OnOK()
{
    OnKeepEdits();
    SendRefresh();
    SendCaseChanged();
    DestroyWindow();
}

void CKajuTopDlg::OnCancel()
{
    // First, so that nothing that was still being typed arrives after the old values.
    DestroyWindow();
    bool restored = false;
    for (int side = 0; side < 2; ++side) {
        // Not the wall loads, which may have been entered while this dialog was open.
        const auto& old = m_Backup[side].m_TopKaju;
        restored |= std::exchange(m_pCase->m_KajuCond[side].m_TopKaju, old) != old;
    }
    if (restored)
        SendRefresh();
}

void CKajuTopDlg::OnDestroy()
{
    CStage0::m_bKajuTopDlgShow = false;
}
