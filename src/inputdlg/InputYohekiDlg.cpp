#include "inputdlg/InputYohekiDlg.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"

CInputYohekiDlg::Mode CInputYohekiDlg::ModeFor(const CCase& site)
{
    return site.IsCalcImpact() ? kUnderImpact : kAnyWall;
}

CInputYohekiDlg::CInputYohekiDlg(QWidget* parent) : CDialog("擁壁形状入力", parent)
{
    m_tab.AddTab(m_kindPage, "擁壁種類の選択");
    m_tab.AddTab(m_sizePage, "擁壁の寸法入力");
    SetBody(Column{m_tab, OkCancel()});
}

void CInputYohekiDlg::OnOK()
{
    *m_pFormCond = m_Work;
    SendCaseChanged();
    EndDialog(IDOK);
}
