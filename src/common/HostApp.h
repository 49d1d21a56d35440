// The host's application object, through which the module reaches what holds for all cases.
#pragma once

#include "core/model/Design.h"
#include "platform/widgets/App.h"

class CHostApp : public CWinApp
{
public:
    CHostApp() { SetDesign(std::make_unique<CDesign>()); }

    CDesign& GetDesign() { return *m_pDesign; }
    // Opening a file replaces all of the objects below, so the host closes every dialog first.
    void SetDesign(std::unique_ptr<CDesign> design)
    {
        m_pDesign = std::move(design);
        m_pDesign->MakeCurrent();
    }

    CCaseArray* GetCaseArray() { return &m_pDesign->m_Cases; }
    CCompare* GetCompare() { return &m_pDesign->m_Compare; }
    CKotei* GetKotei() { return &m_pDesign->m_Kotei; }
    CProperty* GetProperty() { return &m_pDesign->m_Property; }

private:
    std::unique_ptr<CDesign> m_pDesign;
};

inline CHostApp& HostApp()
{
    return *static_cast<CHostApp*>(AfxGetApp());
}
