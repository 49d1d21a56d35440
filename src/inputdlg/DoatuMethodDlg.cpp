/*
 * Edits the calculation method, the range of the trial wedges and the soil constants in conditions
 * shared with the first page. The kind of pressure is chosen on that page, so this one looks it up
 * whenever it is shown and turns to the matching sheet.
 */
#include "inputdlg/DoatuMethodDlg.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"
#include "inputdlg/explain/ExplanDlg.h"

CDoatuMethodDlg::CDoatuMethodDlg(CCalcCond& conditions) : m_conditions(conditions)
{
    // The sheets are picked by m_nDoatuKind as index, so their order must stay: the cut first,
    // then the fill.
    for (const Item& settings : {CutSettings(), Item(Column{Picture("pressure-fill"), "試行くさび"})}) {
        auto* sheet = new QWidget;
        settings.FillWidget(*sheet, 0);
        // The stack takes ownership of the sheet.
        m_byKind.addWidget(sheet);
    }
    SetBody(Column{Row{"土圧分類：", m_kindName}, m_byKind,
                   Group{"試行くさび範囲設定", Row{Column{m_angles.Fields("範囲   ω ="), Space(4), m_checkStartAway,
                                                          Row{Space(20), "hs =", m_editHs, "(m)"}},
                                                   Stretch(), Picture("wedge-start")}},
                   Group{"安定計算に用いる土質定数", Row{m_soil.Fields(), Stretch(), m_soil.StrataButtons()}}});
}

Item CDoatuMethodDlg::CutSettings()
{
    return Column{
        Row{Column{PictureChoice(m_method, 0, "cut-method-1"), "道路土工-擁壁工指針、P68の式で算出します。(推奨)"}
                .Grow(),
            Column{PictureChoice(m_method, 1, "cut-method-2"),
                   "土塊を3つに分けて算出します。翠嶺技研独自の式となります。"}
                .Grow()},
        Group{"地山との境界における壁面摩擦角の設定",
              Row{"常時 　　δ´ =", m_editDelta, "(°)", Space(24), "地震時  δ{_E}´=", m_editDeltaE, "(°)", Stretch(),
                  ExplainButton<CExplanZiyamaDlg>(SendCaseChanged)}}};
}

void CDoatuMethodDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_method, m_conditions.m_nCutMethod);
    dx(m_editDelta, m_conditions.m_dDelta[0]);
    // Without an earthquake the seismic angle is left out of the exchange, so the stored value is
    // neither shown nor overwritten.
    if (m_pCase->m_bJisin)
        dx(m_editDeltaE, m_conditions.m_dDelta[1]);
    m_angles.Exchange(dx, m_conditions);
    dx(m_checkStartAway, m_conditions.m_bStartAway);
    dx(m_editHs, m_conditions.m_dHs);
    // This comes after the exchange of m_bStartAway, so the field follows the tick both on loading
    // and on each edit.
    m_editHs.SetEnable(m_conditions.m_bStartAway);
    m_soil.Exchange(dx, m_conditions.m_strSoil, m_conditions.m_dGamma, m_conditions.m_dPhi, m_conditions.m_dC);
}

void CDoatuMethodDlg::OnInitDialog()
{
    UpdateData(false);
    m_editDeltaE.SetEnable(m_pCase->m_bJisin);
    m_soil.ShowStrata(m_pCase);
}

void CDoatuMethodDlg::OnShowWindow(bool show)
{
    // Hiding needs no work. On showing, the kind may have changed since OnInitDialog, which is why
    // the sheet is not chosen there.
    if (!show)
        return;
    m_byKind.setCurrentIndex(m_conditions.m_nDoatuKind);
    m_kindName.SetCaption(m_conditions.m_nDoatuKind == CCalcCond::kCut ? "直線すべり土塊による土圧"
                                                                       : "盛土部擁壁に作用する土圧");
}
