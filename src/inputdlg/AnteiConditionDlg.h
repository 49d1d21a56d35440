// The conditions of the slope's stability (antei): the formula, and the situations with their planned safety factors.
#pragma once

#include "core/model/Case.h"
#include "core/slope/Situation.h"
#include "platform/widgets/Dialog.h"

// Needs SetCase before it is shown, as the handlers use m_pCase without a check. The case is not
// owned.
class CAnteiConditionDlg : public CDialog
{
public:
    explicit CAnteiConditionDlg(QWidget* parent = nullptr);
    void SetCase(CCase* pCase) { m_pCase = pCase; }

private:
    struct SituationRow {
        SituationRow(const QString& name, const QString& caption) : check(name), label(caption) {}

        CCheckBox check;
        CQ_Label label;
        CQ_Edit factor{CCase::kKeikakuFs};
    };

    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnEdited() override;
    void OnOK() override;

    CCase* m_pCase = nullptr;
    // The choice is exchanged with the number m_nKeisanSiki, so the order of the captions matters.
    CRadioGroup m_radioFormula{"Fellenius法（U = u･l）", "修正Fellenius法（道路土工）", "Fellenius法（U = u･b）"};
    // The rows stand in the order of the situation numbers, which index m_bKentou and m_dKeikakuFs
    // as well. SituationRow has no default constructor, so a row too few does not compile.
    SituationRow m_rows[kSituations] = {{"完成時(常時)", "完成時の計画安全率　："},
                                        {"仮設掘削時", "仮設時の計画安全率　："},
                                        {"堆積時", "堆積時の計画安全率　："},
                                        {"地震時", "地震時の計画安全率　："},
                                        {"崩壊土砂堆積時", "崩壊土砂堆積時の計画安全率："}};
};
