// The surcharges on the ground. The dialog is modeless and edits the case live; Cancel puts the old loads back.
#pragma once

#include "inputdlg/LoadPanels.h"

class CKajuTopDlg : public CDialog
{
public:
    explicit CKajuTopDlg(QWidget* parent = nullptr);
    void SetCase(CCase* pCase) { m_pCase = pCase; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnKeepEdits() override;
    void OnDestroy() override;
    void changeEvent(QEvent* event) override;

    void FollowModel();

    CCase* m_pCase = nullptr;
    std::array<CKajuCond, 2> m_Backup;
    std::array<CTopKajuPanel, 2> m_panels{CTopKajuPanel(), CTopKajuPanel()}; // normal, seismic
    CGroupBox m_groupQuake{"地震時"};
    CCheckBox m_checkImpact{"衝撃力作用時 および 崩壊土砂堆積時 に、常時の荷重を考慮する"};
};
