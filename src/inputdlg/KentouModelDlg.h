// The design (kentou) model: the situations that the wall is examined for, shown with their criteria.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CKentouModelDlg : public CDialog
{
public:
    explicit CKentouModelDlg(QWidget* parent = nullptr);
    void SetData(CCase* pCase, const CProperty* pProperty);

private:
    void OnInitDialog() override { OnEdited(); }
    void OnEdited() override;
    void OnOK() override;

    CCase* m_pCase = nullptr;
    const CProperty* m_pProperty = nullptr;
    CSpreadSheet m_grid;
    CRadioGroup m_radioModel{"常時",
                             "常時、堆積を考慮",
                             "常時、地震時",
                             "常時、地震時、堆積を考慮",
                             "常時、衝撃力（崩壊土砂堆積も考慮）",
                             "常時、地震時、衝撃力（崩壊土砂堆積も考慮）"};
};
