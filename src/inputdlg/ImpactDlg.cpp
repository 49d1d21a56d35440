#include "inputdlg/ImpactDlg.h"

#include "common/HostMessages.h"
#include "stage/Stage1.h"

namespace {

// The top lies higher than the bottom, and not on its valley side.
bool IsTopBeyondBottom(const CImpact& impact, const CShape* pGround)
{
    const CDPoint& top = impact.m_ptTop;
    const CDPoint& bottom = impact.m_ptBottom;
    const bool risesToTheRight = !pGround || pGround->IsRightUpper();
    return top.y > bottom.y && (risesToTheRight ? top.x >= bottom.x : top.x <= bottom.x);
}

} // namespace

CImpactDlg::CImpactDlg(QWidget* parent) : CDialog("衝撃力と崩壊土砂量の設定", parent)
{
    m_tab.AddTab(m_volumePage, "崩壊土砂量");
    m_tab.AddTab(m_forcePage, "移動の力");
    m_tab.AddTab(m_depositPage, "崩壊土砂堆積");
    SetBody(Column{m_tab, OkCancel()});
}

void CImpactDlg::SetData(CCase* pCase)
{
    m_pCase = pCase;
    m_Backup = pCase->m_Impact;
    m_volumePage.SetCase(pCase);
    m_forcePage.SetCase(pCase);
    m_depositPage.SetCase(pCase);
    m_tab.SetCurSel(0);
}

void CImpactDlg::OnOK()
{
    const CImpact& impact = m_pCase->m_Impact;
    if (impact.m_bSetBottom && !IsTopBeyondBottom(impact, m_pCase->GetGround())) {
        AfxMessageBox("斜面上端 と 斜面下端 の位置に矛盾があります。");
    } else if (!impact.m_bFixAngle && impact.m_dOmegaFrom > impact.m_dOmegaTo) {
        AfxMessageBox("試行くさびの 開始角度 が 終了角度 を超えています。");
    } else {
        SendCaseChanged();
        DestroyWindow();
    }
}

void CImpactDlg::OnCancel()
{
    // These two are set in other dialogs, which the user may have visited while this one was open.
    m_Backup.m_bImpact = m_pCase->m_Impact.m_bImpact;
    m_Backup.m_bJoujiKaju = m_pCase->m_Impact.m_bJoujiKaju;
    DestroyWindow();
    m_pCase->m_Impact = m_Backup;
}

void CImpactDlg::OnDestroy()
{
    CStage1::m_bImpactDlgShow = 0;
}
