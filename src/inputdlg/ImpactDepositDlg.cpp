#include "inputdlg/ImpactDepositDlg.h"

#include "common/HostMessages.h"
#include "inputdlg/explain/ExplanDlg.h"

CImpactDepositDlg::CImpactDepositDlg()
{
    SetBody(Column{Group{"地山との境界における壁面摩擦角の設定",
                         Row{Column{Row{"崩壊土砂堆積 　　δd´ =", m_editDelta, "(°)", Space(10),
                                        ExplainButton<CExplanZiyamaDlg>(SendCaseChanged)}},
                             Stretch(), Picture("collapse-friction")}},
                   Group{"崩壊土砂の試行くさび範囲設定",
                         Row{m_angles.Fields("範囲   ωd ="), Stretch(), Picture("collapse-wedges")}},
                   Group{"崩壊土砂の土質定数", Row{m_soil.Fields(), Stretch(), m_soil.StrataButtons()}}});
}

void CImpactDepositDlg::DoDataExchange(CDataExchange& dx)
{
    CImpact& impact = Impact();
    dx(m_editDelta, impact.m_dDeltaD);
    m_angles.Exchange(dx, impact);
    m_soil.Exchange(dx, impact.m_strSoil, impact.m_dGamma, impact.m_dPhi);
    m_soil.ShowStrata(m_pCase);
}
