// The first page of the earth-pressure dialog: cut or fill, the deposit's gradient, groundwater and cohesion.
#pragma once

#include "core/model/CalcCond.h"
#include "platform/widgets/Dialog.h"

class CCase;

class CDoatuKindDlg : public CPage
{
public:
    explicit CDoatuKindDlg(CCalcCond& conditions);
    void SetCase(const CCase* pCase) { m_pCase = pCase; }

private:
    // What is set once for the normal state and once for the earthquake.
    struct State {
        CQ_Label betaLabel;
        CQ_Edit beta{CCalcCond::kBeta};
        CQ_Label betaUnit{"(°)"};
        CGroupBox cohesionGroup;
        CRadioGroup cohesion{"考慮しない", "考慮する（C・l のみ考慮）", "考慮する（粘着高さも考慮）"};
    };

    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnEdited() override { UpdateData(true); }

    CCalcCond& m_conditions;
    const CCase* m_pCase = nullptr;
    CRadioGroup m_kind{"切土部土圧", "盛土部土圧"};
    CRadioGroup m_groundwater{"考慮しない", "考慮する"};
    std::array<State, 2> m_states;
    CGroupBox m_betaGroup{"堆積勾配のβ設定"};
    CGroupBox m_cohesionGroup{"粘着力の考慮"};
    CPanel m_impactNotes;
};
