// The dialogs of the constants that all cases share. They edit live and have no Cancel.
#pragma once

#include "inputdlg/PropertyPages.h"

class CPropertyDlg : public CDialog
{
public:
    explicit CPropertyDlg(QWidget* parent = nullptr);
    void SetData(CProperty* pProperty);

private:
    void OnCancel() override;
    void OnPushDefault();

    CProperty* m_pProperty = nullptr;
    CTabCtrl m_tab;
    CPropertyGanmaDlg m_pageGanma;
    CPropertyKyoyouDlg m_pageKyoyou;
    CPropertyOtherDlg m_pageOther;
};

// Only the initial values of the excavation.
class CPropertyRefDlg : public CDialog
{
public:
    explicit CPropertyRefDlg(QWidget* parent = nullptr);
    void SetData(CProperty* pProperty) { m_page.SetData(pProperty); }

private:
    void OnCancel() override;

    CPropertyDigDlg m_page{false};
};
