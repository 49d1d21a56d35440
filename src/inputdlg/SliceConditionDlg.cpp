/*
 * Edits the slicing and calculation settings, which are held in static members and so are common
 * to all cases. CSliceSettingsDlg supplies the shared groups, their loading and the check for
 * blank fields; the two dialogs derived from it arrange the groups and store the values on OK.
 */
#include "inputdlg/SliceConditionDlg.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"
#include "core/numbers/Rounding.h"
#include "core/slope/SliceList.h"

namespace {
// A blank field reads as this value, which IsEntered tells from a real entry by its sign; zero
// counts as entered.
constexpr double kNotEntered = -1;
}

CSliceSettingsDlg::CSliceSettingsDlg(QWidget* parent) : CDialog("計算条件の詳細設定", parent)
{
    m_editWidth.SetBlankValue(kNotEntered);
}

Item CSliceSettingsDlg::WidthGroup(const QString& caption)
{
    return Group{"スライス最大幅", Column{Column(m_radioWidth), Row{Space(18), caption, m_editWidth, "(m)"}}};
}

Item CSliceSettingsDlg::NormalForceGroup()
{
    return Group{"N-U マイナス時", Column{"N - U < 0.0 の場合", Row{Space(12), Column(m_radioNU)}}};
}

Item CSliceSettingsDlg::ClosingRows()
{
    return Column{"※　この設定はすべてのケースに共通です。", OkCancel()};
}

void CSliceSettingsDlg::OnInitDialog()
{
    m_radioWidth.SetValue(CSliceList::GetEnRegDist());
    m_editWidth.SetValue(CSliceList::GetRegDist());
    m_radioNU.SetValue(CCase::GetNU());
    // Loading the values does not settle whether the width field is enabled, so the rule for edits
    // is applied once here.
    OnEdited();
}

void CSliceSettingsDlg::OnEdited()
{
    m_editWidth.SetEnable(m_radioWidth.GetValue() != Slicing::kAnyWidth);
}

void CSliceSettingsDlg::StoreWidth()
{
    CSliceList::SetEnRegDist(m_radioWidth.GetValue());
    // A width left blank while none is applied is stored as -1 and comes back as a blank field.
    CSliceList::SetRegDist(m_editWidth.GetValue());
}

bool CSliceSettingsDlg::IsEntered(CQ_Edit& edit)
{
    // A disabled field is not needed, and could not be filled in.
    if (edit.GetValue() >= 0 || !edit.isEnabled())
        return true;
    AfxMessageBox("値が未入力です。", MB_ICONEXCLAMATION, windowTitle());
    edit.setFocus();
    return false;
}

CSliceConditionDlg::CSliceConditionDlg(QWidget* parent) : CSliceSettingsDlg(parent)
{
    KeepStandardEnter();
    SetBody(Column{WidthGroup("スライス最大幅 ="), NormalForceGroup(), ClosingRows()});
}

void CSliceConditionDlg::OnOK()
{
    // A width that is to be applied but missing would leave the slices unlimited unseen.
    if (!IsEntered(m_editWidth))
        return;
    StoreWidth();
    CCase::SetNU(m_radioNU.GetValue());
    EndDialog(IDOK);
}

CSetCalcConditionDlg::CSetCalcConditionDlg(QWidget* parent) : CSliceSettingsDlg(parent)
{
    m_editGanmaW.SetBlankValue(kNotEntered);
    // The unit system changes only the captions here; the number is shown and stored as it is.
    const bool si = CUnitFilter::IsEnableSIUnit();
    const Item depth =
        Column{si ? "\"C = h\" に設定するとき" : "\"C = 1/10h\" に設定するとき", Row{Space(12), Column(m_radioDepth)}};
    const Item water = Row{"γ{_w} = ", m_editGanmaW, si ? "(kN/m{^3})" : "(tf/m{^3})"};
    SetBody(Column{Form{{WidthGroup("スライス最大幅 ＝"), NormalForceGroup().Grow()},
                        {Group{"必要抑止力の式", Column(m_radioRestraint)}, Group{"C,φ逆算値", depth}},
                        {Group{"水の単位体積重量", water}}},
                   ClosingRows()});
}

void CSetCalcConditionDlg::OnInitDialog()
{
    CSliceSettingsDlg::OnInitDialog();
    m_radioRestraint.SetValue(CCase::GetIsBunbo());
    // The buttons run opposite to the flag: true is the first button, number 0, and OnOK turns it
    // back by comparing with 0.
    m_radioDepth.SetValue(CCase::GetHMax() ? 0 : 1);
    m_editGanmaW.SetValue(CCase::GetGanmaW());
}

void CSetCalcConditionDlg::OnOK()
{
    // The choices take effect even when a field is then refused.
    CCase::SetIsBunbo(m_radioRestraint.GetValue());
    CCase::SetNU0(m_radioNU.GetValue());
    CCase::SetHMax(m_radioDepth.GetValue() == 0);
    if (!IsEntered(m_editGanmaW))
        return;
    CCase::SetGanmaW(m_editGanmaW.GetValue());
    // The water weight is already stored at this point, so a missing width holds back only the
    // width settings, the notice and the closing.
    if (!IsEntered(m_editWidth))
        return;
    StoreWidth();
    // The notice goes out only after all the settings have been stored.
    SendCaseChanged();
    EndDialog(IDOK);
}
