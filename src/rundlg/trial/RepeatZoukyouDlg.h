// The page that says how an unstable wall is strengthened (zoukyou): which dimension grows, how far and by what steps.
#pragma once

#include "rundlg/trial/RepeatPage.h"

class CRepeatZoukyouDlg : public CRepeatPage
{
public:
    CRepeatZoukyouDlg();

private:
    // From, to and pitch of one dimension.
    struct RangeFields : std::array<CQ_Edit, 3> {
        explicit RangeFields(int row);
    };

    void DoDataExchange(CDataExchange& dx) override;
    void OnEdited() override {}
    void Load() override;

    Item Choice(int row, const QString& symbol, const QString& pitch, const QString& unit);
    void OnChoose();
    void OnKillFocus(int row, int field);
    void OnConfirmForm();
    bool CheckOrder(int row);

    CRadioGroup m_radioZoukyou{"前面勾配のみ増加する（全ての種類に適用）",
                               "背面勾配のみ増加する（重力式・もたれ式のみ適用）",
                               "天端幅のみ増加する（重力式・もたれ式のみ適用）", "控厚のみ増加する（井桁のみ適用）"};
    std::array<RangeFields, 4> m_edit{RangeFields(0), RangeFields(1), RangeFields(2), RangeFields(3)};
};
