// Surcharges and wall loads together, on one tab for each load condition. It edits the case live; Cancel puts the old
// loads back. No command opens it: the stages offer the two kinds of load in dialogs of their own.
#pragma once

#include "inputdlg/LoadPanels.h"
#include "inputdlg/PageTabCtrl.h"

class CKajuCondPageDlg : public CPage
{
public:
    CKajuCondPageDlg();
    void SetData(CCase* pCase, CKajuCond* pCond);

private:
    CTopKajuPanel m_surcharges;
    COtherKajuPanel m_wallLoads;
};

// Modeless, since it gives way to the view for a mouse pick.
class CKajuCondDlg : public CDialog
{
public:
    explicit CKajuCondDlg(QWidget* parent = nullptr);
    void SetCase(CCase* pCase) { m_pCase = pCase; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CCase* m_pCase = nullptr;
    std::array<CKajuCond, 2> m_Backup;
    CPageTabCtrl m_tab;
    std::array<CKajuCondPageDlg, 2> m_pages;
};
