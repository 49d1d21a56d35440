// The second page of the earth-pressure dialog: the method, the trial wedges and their soil.
#pragma once

#include "core/model/CalcCond.h"
#include "inputdlg/SoilPicker.h"
#include "inputdlg/TrialAngles.h"

#include <QStackedWidget>

// The conditions are held by reference and must outlive the page. SetCase has to come before the
// first exchange, which reads the case's earthquake setting.
class CDoatuMethodDlg : public CPage
{
public:
    explicit CDoatuMethodDlg(CCalcCond& conditions);
    void SetCase(const CCase* pCase) { m_pCase = pCase; }

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    // Each edit writes the fields to the shared conditions, with no wait for OK.
    void OnEdited() override { UpdateData(true); }

    // Lays out the members themselves, so it serves for one sheet only.
    Item CutSettings();

    CCalcCond& m_conditions;
    const CCase* m_pCase = nullptr;
    CQ_Label m_kindName;
    Container<QStackedWidget> m_byKind; // by CCalcCond::m_nDoatuKind
    CRadioGroup m_method{"切土部土圧1", "切土部土圧2"};
    CQ_Edit m_editDelta{CCalcCond::kDelta};
    // The seismic angle, stored as m_dDelta[1].
    CQ_Edit m_editDeltaE{CCalcCond::kDelta};
    CTrialAngles<CCalcCond> m_angles;
    CCheckBox m_checkStartAway{"擁壁底面から離れて試行くさびを開始する"};
    CQ_Edit m_editHs{CCalcCond::kHs};
    CSoilPicker m_soil{CCalcCond::kSoil, CCalcCond::kGamma, CCalcCond::kPhi, CCalcCond::kC};
};
