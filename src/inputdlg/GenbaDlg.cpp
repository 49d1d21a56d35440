/*
 * Edits the names of the site and the case, the remarks and the drawing area. The widths beside
 * the ranges are worked out again on each edit, straight from the fields. OnOK checks the fields
 * first and only then stores them, so a refused input leaves the case as it was.
 */
#include "inputdlg/GenbaDlg.h"

#include "common/HostMessages.h"
#include "common/Ranges.h"
#include "core/numbers/Format.h"

namespace {

QString Width(const CQ_Edit& from, const CQ_Edit& to)
{
    // The bounds may still be reversed while typing: from 10 to 4 the width reads as -6 until OK
    // puts them in order.
    return HasValues(from.GetValue(), to.GetValue()) ? AdjPtNum(to.GetValue() - from.GetValue(), 1) : "";
}

} // namespace

CGenbaDlg::CGenbaDlg(QWidget* parent) : CDialog("現場の設定", parent)
{
    SetBody(Column{
        Form{{"現場名：", Item(m_editGenba).Grow()}, {"ケース名：", m_editName}, {"備考：", m_editBikou}},
        Group{"座標軸の範囲",
              Form{{"Ｘ座標の範囲", Range(m_editLeft, m_editRight, "(m)"), Space(12), "Ｘ座標の幅", m_widthX, "(m)"},
                   {"Ｙ座標の範囲", Range(m_editBottom, m_editTop, "(m)"), Space(12), "Ｙ座標の幅", m_widthY, "(m)"}}},
        OkCancel()});
}

void CGenbaDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_editGenba, m_pCase->m_strGenba);
    dx(m_editName, m_pCase->m_strName);
    dx(m_editBikou, m_pCase->m_strBikou);
    dx(m_editLeft, m_pCase->m_Vif.m_dLeft);
    dx(m_editRight, m_pCase->m_Vif.m_dRight);
    dx(m_editBottom, m_pCase->m_Vif.m_dBottom);
    dx(m_editTop, m_pCase->m_Vif.m_dTop);
}

void CGenbaDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    OnEdited();
}

void CGenbaDlg::OnEdited()
{
    m_widthX.SetCaption(Width(m_editLeft, m_editRight));
    m_widthY.SetCaption(Width(m_editBottom, m_editTop));
}

void CGenbaDlg::OnOK()
{
    // The names may stay empty, but all four bounds are needed.
    if (!HasValues(m_editLeft.GetValue(), m_editRight.GetValue(), m_editBottom.GetValue(), m_editTop.GetValue())) {
        AfxMessageBox("座標軸の範囲が入力されていません。");
        return;
    }
    // Recognised strata that the new range would cut off would be dropped unseen, and their constants with them.
    const double bottom = std::min(m_editBottom.GetValue(), m_editTop.GetValue());
    // The lower of the two bounds is tested, as they are not yet in order. The strata matter only
    // when they have been recognised.
    if (const QString problem = m_pCase->IsTisoNinsiki() ? m_pCase->StrataProblemAbove(bottom) : QString();
        !problem.isEmpty()) {
        AfxMessageBox(problem);
        m_editBottom.setFocus();
        return;
    }
    UpdateData(true);
    // Reversed bounds are accepted and swapped: 10 and 4 are kept as 4 and 10.
    PutInOrder(m_pCase->m_Vif.m_dLeft, m_pCase->m_Vif.m_dRight);
    PutInOrder(m_pCase->m_Vif.m_dBottom, m_pCase->m_Vif.m_dTop);
    // Sent last, when the area is already in order.
    SendCaseChanged();
    EndDialog(IDOK);
}
