#include "inputdlg/ImpactVolumeDlg.h"

#include "common/HostMessages.h"
#include "inputdlg/reference/RefDialogs.h"

CImpactVolumeDlg::CImpactVolumeDlg(CDialog& dialog)
{
    const Item terrain =
        Column{PointFields("斜面上端", m_top, dialog),
               Space(10),
               m_checkBottom,
               Panel{m_bottomPanel, Column{PointFields("斜面下端", m_bottom, dialog), m_checkFlatZero}},
               Space(10),
               Row{"堆積勾配", "β =", m_editBeta, "(°)"}};
    const Item volume =
        Column{m_method[0], Row{Space(20), Group{m_under5mGroup, Column(m_under5m)}}, m_method[1],
               Row{Space(20),
                   Panel{m_directPanel, Form{{Item("崩壊土砂量　V =").Align(Qt::AlignRight), m_editV, "(m{^3})"},
                                             {Item("崩壊幅　　 　 W =").Align(Qt::AlignRight), m_editW, "(m)"}}},
                   Space(10), Item(m_btnTable).Align(Qt::AlignBottom)}};
    SetBody(Column{Group{"崩壊地形の条件", Row{terrain, Stretch(), m_terrain}},
                   Group{"崩壊土砂量", Row{volume, Stretch(), Picture("collapse-volume")}}});
}

Item CImpactVolumeDlg::PointFields(const char* name, GroundPoint& point, CDialog& dialog)
{
    point.x.onKillFocus = [this, &point] { FollowGround(point, true); };
    point.y.onKillFocus = [this, &point] { FollowGround(point, false); };
    point.pick.onClick = [this, &point, &dialog] { PickPoint(dialog, m_pCase->GetGround(), Impact().*point.value); };
    return Row{name, "(X, Y) =", point.x, point.y, "(m)", point.pick};
}

void CImpactVolumeDlg::DoDataExchange(CDataExchange& dx)
{
    CImpact& impact = Impact();
    for (GroundPoint* point : {&m_top, &m_bottom}) {
        dx(point->x, (impact.*point->value).x);
        dx(point->y, (impact.*point->value).y);
    }
    dx(m_checkBottom, impact.m_bSetBottom);
    dx(m_checkFlatZero, impact.m_bFlatZero);
    dx(m_editBeta, impact.m_dBeta);
    dx(m_method, impact.m_nVWMethod);
    dx(m_under5m, impact.m_nUnder5m);
    dx(m_editV, impact.m_dV);
    dx(m_editW, impact.m_dW);
    EnableControls();
}

void CImpactVolumeDlg::EnableControls()
{
    const CImpact& impact = Impact();
    for (GroundPoint* point : {&m_top, &m_bottom})
        point->pick.setEnabled(m_pCase->GetGround());
    m_bottomPanel.setEnabled(impact.m_bSetBottom);
    m_terrain.SetPicture(impact.m_bSetBottom ? "collapse-terrain-bottom" : "collapse-terrain");

    const bool direct = impact.m_nVWMethod != 0;
    m_under5mGroup.setEnabled(!direct);
    m_directPanel.setEnabled(direct);
    m_btnTable.setText(direct ? "参考表から代入" : "参考表を見る");
}

void CImpactVolumeDlg::FollowGround(GroundPoint& point, bool fromX)
{
    const CShape* pGround = m_pCase->GetGround();
    if (!pGround)
        return;
    CDPoint& value = Impact().*point.value;
    if (fromX)
        value.y = pGround->GetY(value.x);
    else
        value.x = pGround->GetX(value.y);
    UpdateData(false);
}

void CImpactVolumeDlg::OnRefHoukai()
{
    CRefHoukaiDlg dialog(window());
    dialog.SetTarget(Impact().m_nVWMethod != 0);
    FillFromReference(dialog, m_editV, &m_editW, kRefQuiet);
}
