// The settings of the method of slices, which all cases share: in a short dialog and in a full one.
#pragma once

#include "core/model/Slicing.h"
#include "platform/widgets/Dialog.h"

// What the two have in common: the width of the slices and the treatment of a negative N − U.
class CSliceSettingsDlg : public CDialog
{
protected:
    explicit CSliceSettingsDlg(QWidget* parent);

    Item WidthGroup(const QString& caption);
    Item NormalForceGroup();
    Item ClosingRows();
    void StoreWidth();
    // A field that is in use must hold a value: says so and puts the focus there when it does not.
    bool IsEntered(CQ_Edit& edit);

    void OnInitDialog() override;
    void OnEdited() override;

    CRadioGroup m_radioWidth{"スライス最大幅を適用しない", "すべり面形状「円弧」区間のみ適用する",
                             "全ての区間でスライス最大幅を適用する"};
    CQ_Edit m_editWidth{Slicing::kMaxWidth};
    CRadioGroup m_radioNU{"マイナスのまま", "N - U = 0.0 とする"};
};

class CSliceConditionDlg : public CSliceSettingsDlg
{
public:
    explicit CSliceConditionDlg(QWidget* parent = nullptr);

private:
    void OnOK() override;
};

// Also the depth of the rule "C = h", the formula of the restraint force and the unit weight of water.
class CSetCalcConditionDlg : public CSliceSettingsDlg
{
public:
    explicit CSetCalcConditionDlg(QWidget* parent = nullptr);

private:
    void OnInitDialog() override;
    void OnOK() override;

    CRadioGroup m_radioDepth{"h = 最大層厚", "h = 平均層厚"};
    CRadioGroup m_radioRestraint{"ｐ・Fs ＝ （ΣS + Pr ） / ΣT", "ｐ・Fs ＝ ΣS  / （ΣT - Pr ）"};
    CQ_Edit m_editGanmaW{Slicing::kGammaWater};
};
