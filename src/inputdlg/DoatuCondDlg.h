// The dialog of the earth-pressure (doatu) conditions. Its two pages edit a copy.
#pragma once

#include "inputdlg/DoatuKindDlg.h"
#include "inputdlg/DoatuMethodDlg.h"

class CDoatuCondDlg : public CDialog
{
public:
    explicit CDoatuCondDlg(QWidget* parent = nullptr);
    void SetCase(CCase* pCase);

private:
    void OnInitDialog() override;
    void OnOK() override;

    CCase* m_pCase = nullptr;
    CCalcCond m_Work;
    CTabCtrl m_tab;
    CDoatuKindDlg m_kindPage{m_Work};
    CDoatuMethodDlg m_methodPage{m_Work};
};
