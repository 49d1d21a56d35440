// The designated slip surface: on the existing slope it relates the safety factor Fs, the cohesion C and the angle φ,
// back-calculating one of them from the other two, or takes the strata's own C and φ for Fs; on the planned ground it
// then gives the factor of every studied situation with its verdict. Every value goes into the case at once.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

// Asks which of the two strengths to back-calculate.
class CGyakuSelectDlg : public CDialog
{
public:
    enum Select { kCohesion, kFriction };

    explicit CGyakuSelectDlg(QWidget* parent = nullptr);
    int GetSelect() const { return m_nSelect; }

private:
    int m_nSelect = kCohesion;
};

class CSiteiSuberiDlg : public CDialog
{
public:
    explicit CSiteiSuberiDlg(QWidget* parent = nullptr);

    void SetCase(CCase* pCase) { m_pCase = pCase; }
    void SetViewInf(ViewInf* pView) { m_pView = pView; }
    void SetRepEngine(CStg1RepEngine* pEngine) { m_pEngine = pEngine; }

private:
    void OnInitDialog() override;

    void OnRadioGyakusan();
    void OnRadioTiso();
    void OnKillFocusFs();
    void OnKillFocusC();
    void OnKillFocusTanF();
    void OnKillFocusF();
    // Back-calculates what the edited field leaves open: 0 after Fs, 1 after C, 2 after φ or tanφ.
    void GyakusanProc(int from);
    void CalcKeikaku();
    void DispKeikaku();
    // The strengths of the case into their fields.
    void DispStrength();
    void ShowStrength(bool show);
    void OnPrint(bool toWord);

    CCase* m_pCase = nullptr;
    ViewInf* m_pView = nullptr;
    CStg1RepEngine* m_pEngine = nullptr;
    double m_dTanF = NO_VALUE;

    CRadioGroup m_radioMode{"逆算によりC,φを算出", "地層のC,φを使用する"};
    CQ_Edit m_editFs{CCase::kVFs};
    CQ_Edit m_editC{CCase::kSlipC};
    CQ_Edit m_editTanF{CCase::kSlipTanF};
    CQ_Edit m_editF{CCase::kSlipF};
    // The strengths, hidden while the strata's own are used.
    CQ_Label m_labelC{"粘着力"};
    CQ_Label m_labelCIs{"C ="};
    CQ_Label m_labelCUnit{"(kN/m{^2})"};
    CQ_Label m_labelTanFIs{"tanφ ="};
    CQ_Label m_labelF{"土のせん断抵抗角"};
    CQ_Label m_labelFIs{"φ ="};
    CQ_Label m_labelFUnit{"(°)"};
    CSpreadSheet m_gridKeikaku;
};
