// The display filters of the candidate list.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"

// Binds its controls to the case from SetCase, which must be set before the dialog opens.
class CRepDispSettingDlg : public CDialog
{
public:
    explicit CRepDispSettingDlg(QWidget* parent = nullptr);
    void SetCase(CCase* pCase) { m_pCase = pCase; }

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;

    CCase* m_pCase = nullptr;
    // In the order of CCase::m_bDispFilter. The capture box must stay last, as OnInitDialog hides
    // it by position.
    std::array<CCheckBox, 5> m_checkShow{CCheckBox("擁壁配置不可も表示する。"),
                                         CCheckBox("労働安全判定OUTも表示する。"), CCheckBox("安定計算OUTも表示する。"),
                                         CCheckBox("落石防護柵判定OUTも表示する。"),
                                         CCheckBox("崩壊土砂捕捉容量判定OUTも表示する。")};
    CQ_Edit m_editPriceMax{CCase::kDispPriceMax};
};
