// The pages of the constants that all cases share. Each writes a field into the constants as soon as it is left.
#pragma once

#include "core/model/Property.h"
#include "platform/widgets/Dialog.h"

class CPropertyPageDlg : public CPage
{
public:
    void SetData(CProperty* pProperty) { m_pProperty = pProperty; }
    virtual void DispData() { UpdateData(false); }

protected:
    // A new field of this page, for one constant.
    CQ_Edit* Field(std::function<double&(CProperty&)> constant, const FieldSpec& spec);

    void DoDataExchange(CDataExchange& dx) override;
    void OnShowWindow(bool show) override;
    void OnEdited() override { UpdateData(true); }

    CProperty* m_pProperty = nullptr;

private:
    std::vector<std::pair<CQ_Edit*, std::function<double&(CProperty&)>>> m_fields;
};

// Unit weights
struct CPropertyGanmaDlg : CPropertyPageDlg {
    CPropertyGanmaDlg();
};

// Allowable values (kyoyou)
struct CPropertyKyoyouDlg : CPropertyPageDlg {
    CPropertyKyoyouDlg();
};

// Wall friction, the limit height of an excavation, gravity
class CPropertyOtherDlg : public CPropertyPageDlg
{
public:
    CPropertyOtherDlg();

private:
    void DoDataExchange(CDataExchange& dx) override;

    CRadioGroup m_radioDelta{"常時：δ=", "任意"};
    CPanel m_enteredDelta;
};

// What the excavation of a new case starts with
struct CPropertyDigDlg : CPropertyPageDlg {
    // With `limits`, the limit heights h3 and h5 make a group of their own.
    explicit CPropertyDigDlg(bool limits = true);
};
