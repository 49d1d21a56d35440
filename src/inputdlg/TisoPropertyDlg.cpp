/*
 * Edits the strata of a case through the working copies in m_WorkProps, one of which, m_nId, is on
 * screen. OnInitDialog makes the copies, MemToCtrl shows the current one, and OnEdited stores each
 * change in it straight away. Choosing another name in the list therefore only moves m_nId and
 * shows that record. OnOK copies the records back into the case, so SetCasePtr must have been
 * called before the dialog opens.
 */
#include "inputdlg/TisoPropertyDlg.h"

#include "common/HostMessages.h"
#include "core/cost/PriceItems.h"
#include "inputdlg/reference/RefDialogs.h"

CTisoPropertyDlg::CTisoPropertyDlg(QWidget* parent) : CDialog("土質定数設定", parent)
{
    m_comboCostClass.SetItems(SoilClassNames());
    m_listNames.SetRowMode(true);
    m_listNames.SetVisibleRows(4);
    // The last argument is the row being entered, counted from 1, while m_WorkProps counts from 0:
    // row 3 shows record 2. Nothing has to be saved first, because OnEdited has done so.
    m_listNames.onLeaveCell = [this](int, int, int, int row) {
        m_nId = row - 1;
        MemToCtrl();
        return true;
    };
    m_listNames.onDblClick = [this](int, int) {
        OnColorSet();
        m_soil.OnSearchGeology();
    };

    SetBody(Column{Row{m_listNames, Space(6),
                       Form{{"地層名", Item(m_editName).Grow()},
                            {"表示色", Row{m_swatch, Button("設定", [this] { OnColorSet(); })}}}
                           .Grow()},
                   Group{"地層", m_soil.Fields()},
                   Group{"摩擦係数μ", Row{"μ =", m_editMu, Space(12), "C{_B} =", m_editCB, "(kN/m{^2})",
                                          RefButton<CRefKeisuDlg>(m_editMu, &m_editCB)}},
                   Group{"許容支持力度", Row{"qa =", m_editQa, "(kN/m{^2})", RefButton<CRefSupportDlg>(m_editQa)}},
                   Group{"工事費算出用の土質選択", Row{m_comboCostClass}}, OkCancel()});
}

void CTisoPropertyDlg::DoDataExchange(CDataExchange& dx)
{
    CTisoProp& prop = m_WorkProps[m_nId];
    dx(m_editName, prop.m_strName);
    m_soil.Exchange(dx, prop.m_strDositu, prop.m_dGanma, prop.m_dFai, prop.m_dC);
    dx(m_editMu, prop.m_dMu);
    dx(m_editCB, prop.m_dCB);
    dx(m_editQa, prop.m_dQa);
    dx(m_comboCostClass, prop.m_nCostClass);
}

void CTisoPropertyDlg::MakeWorkProp()
{
    // Without strata the fields edit a record that goes nowhere.
    m_WorkProps.assign(std::max(m_pCase->GetTisoPropCount(), 1), {});
    for (int i = 0; i < m_pCase->GetTisoPropCount(); ++i)
        m_WorkProps[i].Copy(m_pCase->GetTisoProp(i));
}

void CTisoPropertyDlg::OnInitDialog()
{
    MakeWorkProp();
    const int count = int(m_WorkProps.size());
    // A stale index from SetId is pulled into range: with 3 strata, 5 becomes 2.
    m_nId = std::clamp(m_nId, 0, count - 1);
    m_listNames.SetMaxRows(count);
    for (int i = 0; i < count; ++i)
        m_listNames.At(1, i + 1).text = m_WorkProps[i].m_strName;
    m_listNames.SetActiveCell(1, m_nId + 1);
    MemToCtrl();
}

void CTisoPropertyDlg::MemToCtrl()
{
    UpdateData(false);
    m_swatch.SetColor(m_WorkProps[m_nId].m_Color);
}

void CTisoPropertyDlg::OnEdited()
{
    UpdateData(true);
    m_listNames.At(1, m_nId + 1).text = m_WorkProps[m_nId].m_strName;
}

// The colour is not part of DoDataExchange, so it is written to the working copy here. A cancelled
// choice changes nothing.
void CTisoPropertyDlg::OnColorSet()
{
    QColor& colour = m_WorkProps[m_nId].m_Color;
    if (const auto chosen = AskColour(ToColorRef(colour))) {
        colour = ToQColor(*chosen);
        m_swatch.SetColor(colour);
        SendCaseChanged();
    }
}

void CTisoPropertyDlg::OnOK()
{
    // Runs over the strata of the case and not over m_WorkProps, so that the spare record of an
    // empty case is never written back.
    for (int i = 0; i < m_pCase->GetTisoPropCount(); ++i) {
        CTisoProp* prop = m_pCase->GetTisoProp(i);
        if (prop->Compare(&m_WorkProps[i]))
            SendCaseChanged();
        prop->Copy(&m_WorkProps[i]);
    }
    SendCaseChanged();
    EndDialog(IDOK);
}
