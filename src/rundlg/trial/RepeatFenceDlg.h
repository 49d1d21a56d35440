// The page of the rockfall fence on the wall: how high rocks jump, and which fence heights are tried.
#pragma once

#include "rundlg/trial/RepeatPage.h"

class CRepeatFenceDlg : public CRepeatPage
{
public:
    CRepeatFenceDlg();

    // Makes the heights of the conditions ones that the lists offer.
    static void SnapHeights(CRepeat& repeat);

private:
    void DoDataExchange(CDataExchange& dx) override;
    void Load() override;

    CCheckBox m_checkFence{"防護柵の検討を行う"};
    CCheckBox m_checkHalf{"最低柵高の1/2を考慮する"};
    CQ_Edit m_editJump{CRepeat::kJumpH1};
    CComboBox m_comboHeight;
    CComboBox m_comboHeightTo;
    CQ_Label m_labelHeight;
    CPanel m_panelFence;
    CGroupBox m_groupRange{"柵高可変条件"};
};
