// The page of the impact dialog for the constants of the moving debris.
#pragma once

#include "inputdlg/ImpactPage.h"

class CImpactForceDlg : public CImpactPage
{
public:
    CImpactForceDlg();

private:
    void DoDataExchange(CDataExchange& dx) override;

    CQ_Edit m_editHsm{CImpact::kHsm};
    CQ_Edit m_editRhoM{CImpact::kRhoM};
    CQ_Edit m_editSigma{CImpact::kSigma};
    CQ_Edit m_editConc{CImpact::kConc};
    CQ_Edit m_editFb{CImpact::kFb};
    CQ_Edit m_editAlpha{CImpact::kAlpha};
};
