// The additional loads that act directly on the wall. It edits copies, which OK writes back.
#pragma once

#include "inputdlg/LoadPanels.h"

class CAddKajuDlg : public CDialog
{
public:
    explicit CAddKajuDlg(QWidget* parent = nullptr);
    void SetCase(CCase* pCase) { m_pCase = pCase; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    CCase* m_pCase = nullptr;
    std::array<CKajuCond, 2> m_Work;
    std::array<COtherKajuPanel, 2> m_panels{COtherKajuPanel(), COtherKajuPanel()}; // normal, seismic
    CGroupBox m_groupQuake{"地震時"};
};
