/*
 * Puts the pages of constants into dialogs. The pages write straight into the shared object, so
 * closing has nothing to confirm and only commits the field still being typed in. SetData must
 * come before the dialog is shown.
 */
#include "inputdlg/PropertyDlg.h"

CPropertyDlg::CPropertyDlg(QWidget* parent) : CDialog("その他定数の設定", parent)
{
    m_tab.AddTab(m_pageGanma, "単位体積重量");
    m_tab.AddTab(m_pageKyoyou, "許容値");
    m_tab.AddTab(m_pageOther, "その他");
    SetBody(Column{m_tab, CloseButton({Button("初期値に戻す", [this] { OnPushDefault(); })})});
}

void CPropertyDlg::SetData(CProperty* pProperty)
{
    m_pProperty = pProperty;
    m_pageGanma.SetData(pProperty);
    m_pageKyoyou.SetData(pProperty);
    m_pageOther.SetData(pProperty);
}

void CPropertyDlg::OnPushDefault()
{
    if (AfxMessageBox("全ての項目値を初期値に戻します。よろしいですか？", MB_YESNO) != IDYES)
        return;
    m_pProperty->Init();
    // Only the visible page needs refreshing, since the others read the constants again when they
    // are shown.
    static_cast<CPropertyPageDlg*>(m_tab.currentWidget())->DispData();
}

// Closing in any way leaves the field, and so stores it.
void CPropertyDlg::OnCancel()
{
    CommitEdits(this);
    CDialog::OnCancel();
}

CPropertyRefDlg::CPropertyRefDlg(QWidget* parent) : CDialog("参考値(掘削条件の初期値)", parent)
{
    KeepStandardEnter();
    SetBody(Column{m_page, "※新規入力時に初期値として、この値が入ります。", CloseButton()});
}

void CPropertyRefDlg::OnCancel()
{
    CommitEdits(this);
    CDialog::OnCancel();
}
