#include "inputdlg/InputDigDlg.h"

#include "common/HostApp.h"
#include "inputdlg/explain/ExplanDlg.h"
#include "inputdlg/reference/RefDialogs.h"

#include <QKeyEvent>

namespace {

// A width typed exactly as it was worked out is wide enough, whatever its last binary digit.
constexpr double kNoise = 1.0e-9;

// A label with its name at the left of the column and its symbol next to the field.
Item Named(const char* name, const char* symbol)
{
    return Row{name, Stretch(), symbol};
}

} // namespace

CInputDigDlg::CInputDigDlg(QWidget* parent) : CDialog("掘削条件設定", parent)
{
    const Item trench = Form{{Named("掘削余裕幅", "b1="), m_editB1, "(m)"},
                             {Item(m_checkFixB2).Span(4)},
                             {Named("ポケット幅", "b2="), m_editB2, "(m)"},
                             {Named("小段幅", "b3="), m_editB3, "(m)"},
                             {Named("掘削勾配(1:n1)", "n1="), m_editN1},
                             {Named("擁壁根入れ深さ", "h1="), m_editH1, "(m)"},
                             {Named("擁壁突出高さ", "h2="), m_editH2, "(m)", Stretch()},
                             {Item(m_checkMatiuke).Span(4)}};
    const Item rework =
        Form{{m_checkRework, ExplainButton<CExplanSimodosiDlg>()},
             {Named("仕戻し制限高さ", "h3="), Row{m_editH3, "(m)"}},
             {Named("切土高", "h4="), Row{m_editH4, "(m)"}},
             {Named("地層1の切土勾配(1:n2)", "n2="),
              Panel{m_cutGradients[0], Row{m_editN2, RefButton<CRefCutKoubaiDlg>(m_editN2)}}, m_swatches[0]},
             {Named("地層2の切土勾配(1:n3)", "n3="),
              Panel{m_cutGradients[1], Row{m_editN3, RefButton<CRefCutKoubaiDlg>(m_editN3)}}, m_swatches[1]}};
    SetBody(Column{Group{"模式図", Row{Stretch(), Picture("excavation"), Stretch()}},
                   Group{"入力項目", Row{trench, Space(16), rework}},
                   Group{"工事費算出における法面保護工設定",
                         Column{Form{{"n1に対する工種　　：", m_protection[0]},
                                     {"地層1に対する工種：", m_protection[1]},
                                     {"地層2に対する工種：", m_protection[2]}},
                                "※新規でデータを登録したい場合はメニューバーにある概算工事費にて設定してください。"}},
                   OkCancel()});
}

void CInputDigDlg::SetCase(CCase* pCase)
{
    m_pCase = pCase;
    m_Work.SetCase(pCase);
}

bool CInputDigDlg::IsGravityWall() const
{
    return m_pCase->m_FormCond.GetActiveForm()->GetActiveYohekiKind() == YOHEKI_GRAVITY;
}

void CInputDigDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_editB1, m_Work.m_dB1);
    dx(m_checkFixB2, m_Work.m_bFixB2);
    dx(m_editB2, m_Work.m_dB2);
    dx(m_editB3, m_Work.m_dB3);
    dx(m_editN1, m_Work.m_dN1);
    dx(m_editH1, m_Work.m_dH1);
    dx(m_editH2, m_Work.m_dH2);
    if (IsGravityWall())
        dx(m_checkMatiuke, m_Work.m_bMatiuke);
    dx(m_checkRework, m_Work.m_bRework);
    dx(m_editH3, m_Work.m_dH3);
    dx(m_editH4, m_Work.m_dH4);
    dx(m_editN2, m_Work.m_dN2);
    dx(m_editN3, m_Work.m_dN3);
    for (int i = 0; i < std::ssize(m_protection); ++i)
        dx(m_protection[i], m_Work.m_nProtection[i]);
}

void CInputDigDlg::OnInitDialog()
{
    for (int i = 0; i < std::ssize(m_swatches); ++i)
        m_swatches[i].ShowStratum(m_pCase->GetTisoProp(i));
    m_Work.Copy(&m_pCase->m_DigShave);
    m_Work.ApplyDefaults(*HostApp().GetProperty());
    MemToCtrl();
}

void CInputDigDlg::OnEdited()
{
    UpdateData(true);
    // The width that was worked out is negative behind a wall that leans over its cut; as an entry it cannot be.
    if (m_Work.m_bFixB2 && HasValue(m_Work.m_dB2))
        m_Work.m_dB2 = std::clamp(m_Work.m_dB2, CDigShave::kLength.min, CDigShave::kLength.max);
    MemToCtrl();
}

void CInputDigDlg::MemToCtrl()
{
    CheckPocket();
    UpdateData(false);
    m_editB2.SetEnable(m_Work.m_bFixB2);
    m_checkMatiuke.setEnabled(IsGravityWall());
    m_editH2.SetEnable(!(IsGravityWall() && m_Work.m_bMatiuke));
    ControlRH(m_Work.m_bRework);
}

void CInputDigDlg::ControlRH(bool rework)
{
    for (CQ_Edit* edit : {&m_editB3, &m_editH3, &m_editH4})
        edit->SetEnable(rework);
    const std::array<bool, 2> cutInStratum = {rework, rework && m_pCase->GetTisoPropCount() >= 2};
    for (int i = 0; i < std::ssize(cutInStratum); ++i) {
        m_cutGradients[i].setEnabled(cutInStratum[i]);
        m_protection[i + 1].setEnabled(cutInStratum[i]);
    }
}

bool CInputDigDlg::CheckPocket()
{
    CForm* pForm = m_pCase->m_FormCond.GetActiveForm();
    const double floor = m_Work.GetPocketHeight(pForm->m_dH1);
    if (!HasValues(m_Work.m_dN1, m_Work.m_dB1, floor))
        return true;
    const double line = m_pCase->CalcPocketLine(pForm, floor);
    if (!HasValue(line))
        return true;
    const double width = floor * m_Work.m_dN1 + m_Work.m_dB1 - line;
    if (!m_Work.m_bFixB2)
        m_Work.m_dB2 = width;
    return width <= m_Work.m_dB2 + kNoise;
}

void CInputDigDlg::OnOK()
{
    if (!CheckPocket()) {
        AfxMessageBox("ポケット幅が正しくありません。");
        return;
    }
    m_pCase->m_DigShave.Copy(&m_Work);
    EndDialog(IDOK);
}

void CInputDigDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        CDialog::keyPressEvent(event);
}
