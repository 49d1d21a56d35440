/*
 * Holds two pages that edit the same m_Work by reference, so one assignment in OnInitDialog
 * supplies both.
 */
#include "inputdlg/DoatuCondDlg.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"

CDoatuCondDlg::CDoatuCondDlg(QWidget* parent) : CDialog("土圧算出条件", parent)
{
    m_tab.AddTab(m_kindPage, "擁壁に作用する土圧分類の選択");
    m_tab.AddTab(m_methodPage, "土圧算出方法の選択");
    SetBody(Column{m_tab, OkCancel()});
}

void CDoatuCondDlg::SetCase(CCase* pCase)
{
    m_pCase = pCase;
    m_kindPage.SetCase(pCase);
    m_methodPage.SetCase(pCase);
}

void CDoatuCondDlg::OnInitDialog()
{
    m_Work = m_pCase->m_CalcCond;
}

void CDoatuCondDlg::OnOK()
{
    m_pCase->m_CalcCond = m_Work;
    // The message follows the assignment, so that whoever handles it finds the new conditions.
    SendCaseChanged();
    EndDialog(IDOK);
}
