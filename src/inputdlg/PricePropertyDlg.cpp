/*
 * Offers the two ways of showing subtotals and ties the choice to the table's m_nSubtotalMode,
 * doing nothing while no table is set.
 */
#include "inputdlg/PricePropertyDlg.h"

#include "core/cost/Price.h"

CPricePropertyDlg::CPricePropertyDlg(QWidget* parent) : CDialog("表示設定", parent)
{
    KeepStandardEnter();
    SetBody(Column{
        Group{"概算工事費の表示方法", Column(m_subtotals)},
        Paragraph("※「小計を 円 で表示する」 を選択すると、比較表の工事費計で整合がとれない場合があります。", 330),
        CloseButton()});
}

void CPricePropertyDlg::DoDataExchange(CDataExchange& dx)
{
    if (m_pPrice)
        dx(m_subtotals, m_pPrice->m_nSubtotalMode);
}
