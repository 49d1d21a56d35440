// The excavation dialog: the trench, the pocket, the cut of the slope above it and their protection. It edits a copy.
#pragma once

#include "core/cost/PriceItems.h"
#include "core/model/Case.h"
#include "inputdlg/Swatch.h"
#include "platform/widgets/Dialog.h"

class CInputDigDlg : public CDialog
{
public:
    explicit CInputDigDlg(QWidget* parent = nullptr);
    void SetCase(CCase* pCase);

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnEdited() override;
    void OnOK() override;
    void keyPressEvent(QKeyEvent* event) override;

    // A pocket that is not fixed takes the width that the excavation leaves; a fixed one must be at least as wide.
    bool CheckPocket();
    void MemToCtrl();
    void ControlRH(bool rework);
    bool IsGravityWall() const;

    CCase* m_pCase = nullptr;
    CDigShave m_Work;

    CQ_Edit m_editB1{CDigShave::kLength};
    CCheckBox m_checkFixB2{"ポケット幅b2を固定する"};
    CQ_Edit m_editB2{CDigShave::kLength};
    CQ_Edit m_editB3{CDigShave::kLength};
    CQ_Edit m_editN1{CDigShave::kGradient};
    CQ_Edit m_editH1{CDigShave::kLength};
    CQ_Edit m_editH2{CDigShave::kLength};
    CCheckBox m_checkMatiuke{"根入れ深さまで埋戻しを行う。(待受け擁壁)"};
    CCheckBox m_checkRework{"仕戻しを考慮する"};
    CQ_Edit m_editH3{CDigShave::kLength};
    CQ_Edit m_editH4{CDigShave::kH4};
    CQ_Edit m_editN2{CDigShave::kGradient};
    CQ_Edit m_editN3{CDigShave::kGradient};
    std::array<CPanel, 2> m_cutGradients; // n2 and n3 with their reference buttons
    std::array<CSwatch, 2> m_swatches;
    std::array<CComboBox, 3> m_protection{CComboBox(ProtectionNames()), CComboBox(ProtectionNames()),
                                          CComboBox(ProtectionNames())};
};
