/*
 * Loads the engine's key into a private copy, refreshes that copy on every edit to enable the
 * limit fields, and returns the offered members on OK.
 */
#include "rundlg/slope/RepEnkoFilterDlg.h"

CRepEnkoFilterDlg::CRepEnkoFilterDlg(QWidget* parent) : CDialog("計算結果表示条件", parent)
{
    // The key's switch for overhanging arcs is not offered, and passes through unchanged.
    SetBody(Column{"下記の条件により計算結果を表示します。", Space(4),
                   Form{{m_checkFs, m_editFs, "より小さい"}, {m_checkDepth, m_editDepth, "(m) より大きい"}},
                   OkCancel()});
}

void CRepEnkoFilterDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_checkFs, m_Key.m_bFs);
    dx(m_editFs, m_Key.m_dFs);
    dx(m_checkDepth, m_Key.m_bDepth);
    dx(m_editDepth, m_Key.m_dDepth);
}

void CRepEnkoFilterDlg::OnInitDialog()
{
    // Filled before anything else, because OnEdited below reads the fields back into this copy.
    m_Key = *m_pKey;
    CDialog::OnInitDialog();
    OnEdited();
}

void CRepEnkoFilterDlg::OnEdited()
{
    UpdateData(true);
    m_editFs.SetEnable(m_Key.m_bFs);
    m_editDepth.SetEnable(m_Key.m_bDepth);
}

void CRepEnkoFilterDlg::OnOK()
{
    UpdateData(true);
    // Copied member by member, so the rest of the engine's key is left untouched.
    m_pKey->m_bFs = m_Key.m_bFs;
    m_pKey->m_dFs = m_Key.m_dFs;
    m_pKey->m_bDepth = m_Key.m_bDepth;
    m_pKey->m_dDepth = m_Key.m_dDepth;
    EndDialog(IDOK);
}
