// The name, colour and soil constants of each stratum (tiso). It edits copies, which OK writes back.
#pragma once

#include "core/model/Case.h"
#include "inputdlg/SoilPicker.h"
#include "platform/widgets/Grid.h"

class CTisoPropertyDlg : public CDialog
{
public:
    explicit CTisoPropertyDlg(QWidget* parent = nullptr);
    void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
    // The stratum that is shown first.
    void SetId(int index) { m_nId = index; }

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnEdited() override;
    void OnOK() override;

    void MakeWorkProp();
    void MemToCtrl();
    void OnColorSet();

    CCase* m_pCase = nullptr;
    int m_nId = 0;
    std::vector<CTisoProp> m_WorkProps;

    CSpreadSheet m_listNames{{TextColumn("地層名一覧", 180, GridCell::kLeft)}};
    CQ_Edit m_editName{CTisoProp::kName};
    CSwatch m_swatch;
    CSoilPicker m_soil{CTisoProp::kDositu, CTisoProp::kGanma, CTisoProp::kFai, CTisoProp::kC};
    CQ_Edit m_editMu{CTisoProp::kMu};
    CQ_Edit m_editCB{CTisoProp::kCB};
    CQ_Edit m_editQa{CTisoProp::kQa};
    CComboBox m_comboCostClass;
};
