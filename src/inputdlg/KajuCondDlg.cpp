#include "inputdlg/KajuCondDlg.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"
#include "inputdlg/explain/ExplanDlg.h"

CKajuCondPageDlg::CKajuCondPageDlg()
    : m_surcharges(CLoadPanel::kDropDown), m_wallLoads(CLoadPanel::kDropDown, {ExplainButton<CExplanKajuDlg>()})
{
    SetBody(Column{Group{"上載荷重", m_surcharges}, Group{"擁壁にかかる荷重", m_wallLoads}, NameReminder()});
}

void CKajuCondPageDlg::SetData(CCase* pCase, CKajuCond* pCond)
{
    m_surcharges.SetCase(pCase);
    m_surcharges.SetCondition(pCond);
    m_wallLoads.SetCondition(pCond);
}

CKajuCondDlg::CKajuCondDlg(QWidget* parent) : CDialog("荷重条件の設定", parent)
{
    m_tab.AddTab(m_pages[0], "常時の荷重設定");
    m_tab.AddTab(m_pages[1], "地震時の荷重設定");
    SetBody(Column{m_tab, OkCancel()});
}

void CKajuCondDlg::OnInitDialog()
{
    m_Backup = m_pCase->m_KajuCond;
    for (int side = 0; side < 2; ++side)
        m_pages[side].SetData(m_pCase, &m_pCase->m_KajuCond[side]);
    m_tab.EnableTab(1, m_pCase->m_bJisin);
}

void CKajuCondDlg::OnOK()
{
    SendCaseChanged();
    DestroyWindow();
}

void CKajuCondDlg::OnCancel()
{
    DestroyWindow();
    m_pCase->m_KajuCond = m_Backup;
}
