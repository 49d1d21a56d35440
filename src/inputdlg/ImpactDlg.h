// The modeless dialog of the impact force and the collapsed soil. It edits the case live; Cancel undoes all of that.
#pragma once

#include "inputdlg/ImpactDepositDlg.h"
#include "inputdlg/ImpactForceDlg.h"
#include "inputdlg/ImpactVolumeDlg.h"

class CImpactDlg : public CDialog
{
public:
    explicit CImpactDlg(QWidget* parent = nullptr);
    // Before each Create.
    void SetData(CCase* pCase);

private:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

    CCase* m_pCase = nullptr;
    CImpact m_Backup;
    CTabCtrl m_tab;
    CImpactVolumeDlg m_volumePage{*this};
    CImpactForceDlg m_forcePage;
    CImpactDepositDlg m_depositPage;
};
