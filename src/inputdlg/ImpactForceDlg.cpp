#include "inputdlg/ImpactForceDlg.h"

#include "inputdlg/explain/ExplanDlg.h"

CImpactForceDlg::CImpactForceDlg()
{
    const auto symbol = [](const char* text) { return Item(text).Align(Qt::AlignRight); };
    SetBody(Column{Group{"模式図", Row{Stretch(), Picture("impact-force"), Stretch()}},
                   Group{"土石等の定数", Row{Form{{"土石等の移動の高さ", symbol("hsm ="), m_editHsm, "(m)"},
                                                  {"土石等の密度", symbol("ρm ="), m_editRhoM, "(t/m{^3})"},
                                                  {"土石等の比重", symbol("σ ="), m_editSigma, "(t/m{^3})"},
                                                  {"土石等の容積濃度", symbol("c ="), m_editConc},
                                                  {"流体抵抗係数", symbol("fb ="), m_editFb},
                                                  {"待ち受け擁壁による衝撃力緩和係数", symbol("α' ="), m_editAlpha}},
                                             Stretch(), ExplainButton<CExplanDosekiDlg>().Align(Qt::AlignTop)}}});
}

void CImpactForceDlg::DoDataExchange(CDataExchange& dx)
{
    CImpact& impact = Impact();
    dx(m_editHsm, impact.m_dHsm);
    dx(m_editRhoM, impact.m_dRhoM);
    dx(m_editSigma, impact.m_dSigma);
    dx(m_editConc, impact.m_dConc);
    dx(m_editFb, impact.m_dFb);
    dx(m_editAlpha, impact.m_dAlpha);
}
