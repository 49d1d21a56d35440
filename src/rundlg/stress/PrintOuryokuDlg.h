// The choice of the lists to print of one candidate's stresses: the stress list, and the area lists of the stem.
#pragma once

#include "platform/widgets/Dialog.h"

class CCase;
class CCalcRet;

class CPrintOuryokuDlg : public CDialog
{
public:
    explicit CPrintOuryokuDlg(QWidget* parent = nullptr);

    // The opener has set the candidate to print and the output target.
    void SetCase(CCase* pCase) { m_pCase = pCase; }
    void SetCalcRet(const CCalcRet* pCalcRet) { m_pCalcRet = pCalcRet; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void Toggle(int flag, const CCheckBox& box);

    CCase* m_pCase = nullptr;
    const CCalcRet* m_pCalcRet = nullptr;
    CCheckBox m_checkOuryokuList{"応力度結果一覧表"};
    CCheckBox m_checkAreaList{"たて壁の土圧面積計算一覧表"};
};
