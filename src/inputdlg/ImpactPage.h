// What the pages of the impact dialog share: each shows the case anew when it appears, and stores every edit at once.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"

class CImpactPage : public CPage
{
public:
    void SetCase(CCase* pCase) { m_pCase = pCase; }

protected:
    void OnEdited() override { UpdateData(true); }
    void OnShowWindow(bool show) override
    {
        if (show)
            UpdateData(false);
    }

    CImpact& Impact() { return m_pCase->m_Impact; }

    CCase* m_pCase = nullptr;
};
