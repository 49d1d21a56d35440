// The stress results of one candidate, a tab for each load case that it was checked in. Its print buttons ask which
// lists to print.
#pragma once

#include "rundlg/stress/OuryokuSyousaPageDlg.h"

#include <memory>

class CStage1;

class COuryokuSyousaListDlg : public CDialog
{
public:
    explicit COuryokuSyousaListDlg(QWidget* parent = nullptr);

    void SetCase(CCase* pCase) { m_pCase = pCase; }
    void SetStage(CStage1* pStage) { m_pStage = pStage; }
    // The candidate's index in the case's candidate array.
    void SetIndex(int index) { m_nIndex = index; }

private:
    void OnInitDialog() override;
    void OnDestroy() override;
    void OnPrint(bool toWord);

    CCase* m_pCase = nullptr;
    CStage1* m_pStage = nullptr;
    int m_nIndex = -1;
    CTabCtrl m_Tab;
    std::vector<std::unique_ptr<COuryokuSyousaPageDlg>> m_pPage;
};
