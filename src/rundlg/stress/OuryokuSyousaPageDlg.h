// One page of the stress results: the stem and the toe slab of a candidate in one load case.
#pragma once

#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CCase;
class CCalcRet;

class COuryokuSyousaPageDlg : public CPage
{
public:
    COuryokuSyousaPageDlg();

    void SetCase(const CCase* pCase) { m_pCase = pCase; }
    void SetCalcRet(const CCalcRet* pCalcRet) { m_pCalcRet = pCalcRet; }
    void SetKase(int kase) { m_nKase = kase; }

    // They read the candidate again at every showing.
    void DispTatekabe();
    void DispTumasaki();

private:
    void OnShowWindow(bool show) override;

    const CCase* m_pCase = nullptr;
    const CCalcRet* m_pCalcRet = nullptr;
    int m_nKase = 0;

    CQ_Label m_labelFactor;
    CSpreadSheet m_SpreadTateF;
    CSpreadSheet m_SpreadTateS;
    CQ_Label m_labelNoStem;
    CSpreadSheet m_SpreadTumaF;
    CSpreadSheet m_SpreadTumaS;
    CQ_Label m_labelNoToe;
};
