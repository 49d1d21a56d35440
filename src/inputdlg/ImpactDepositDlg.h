// The page of the impact dialog for the collapsed soil at rest: its trial wedges and its constants.
#pragma once

#include "inputdlg/ImpactPage.h"
#include "inputdlg/SoilPicker.h"
#include "inputdlg/TrialAngles.h"

class CImpactDepositDlg : public CImpactPage
{
public:
    CImpactDepositDlg();

private:
    void DoDataExchange(CDataExchange& dx) override;

    CQ_Edit m_editDelta{CImpact::kDeltaD};
    CTrialAngles<CImpact> m_angles;
    CSoilPicker m_soil{CImpact::kSoil, CImpact::kGamma, CImpact::kPhi};
};
