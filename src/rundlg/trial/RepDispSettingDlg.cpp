/*
 * Edits the case's display filters: a flag for each check box, paired by position, and an upper
 * price limit.
 */
#include "rundlg/trial/RepDispSettingDlg.h"

CRepDispSettingDlg::CRepDispSettingDlg(QWidget* parent) : CDialog("計算結果表示設定", parent)
{
    SetBody(Column{Column(std::vector<Item>(m_checkShow.begin(), m_checkShow.end())), Space(6),
                   Row{"概算工事費", m_editPriceMax, "(千円)以上は表示しない"}, "※入力しなければ、全て表示します。",
                   CloseButton()});
    KeepStandardEnter();
}

void CRepDispSettingDlg::DoDataExchange(CDataExchange& dx)
{
    for (std::size_t i = 0; i < m_checkShow.size(); ++i)
        dx(m_checkShow[i], m_pCase->m_bDispFilter[i]);
    dx(m_editPriceMax, m_pCase->m_dDispPriceMax);
}

void CRepDispSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The last box concerns the capture capacity, whose column CRepCalcDlg also hides without an
    // impact calculation.
    m_checkShow.back().setVisible(m_pCase->m_bImpactCalc);
}
