// The page of the ranges over which the wall's position and height are tried. Each method has its own arrangement.
#pragma once

#include "common/HostMessages.h"
#include "rundlg/trial/RepeatPage.h"

class CRepeatRangeDlg : public CRepeatPage
{
public:
    CRepeatRangeDlg();

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override { Load(); }
    void Load() override;

    Item PositionX();
    Item PositionY();
    Item Height();
    Item FixedPoint();
    void OnKillFocusHeightTo();
    void OnPick(PickAxis axis);

    CQ_Edit m_editXFrom{CRepeat::kCoordinate};
    CQ_Edit m_editXTo{CRepeat::kCoordinate};
    CQ_Edit m_editXPitch{CRepeat::kStep};
    CQ_Edit m_editYFrom{CRepeat::kCoordinate};
    CQ_Edit m_editYTo{CRepeat::kCoordinate};
    CQ_Edit m_editYPitch{CRepeat::kStep};
    CQ_Edit m_editHFrom{CRepeat::kHeight};
    CQ_Edit m_editHTo{CRepeat::kHeight};
    CQ_Edit m_editHPitch{CRepeat::kStep};
    CQ_Edit m_editFixedH{CRepeat::kHeight};     // in place of the height range
    CQ_Edit m_editFixedX{CRepeat::kCoordinate}; // in place of the X range
    CQ_Edit m_editKisoEL{CRepeat::kCoordinate};
    CRadioGroup m_radioFixPos{"天端背面", "つま先"};
    CCheckBox m_checkFixKiso{"基礎標高を固定する"};
    CPicture m_picturePosition{"trial_range_x"};
    CPicture m_pictureHeight{"trial_range_height"};
    CPicture m_pictureFixedPoint{"trial_fix_toe"};
    CGroupBox m_groupPosition{"X,Y座標の設定"};
    CGroupBox m_groupHeight{"擁壁形状の設定"};
    CGroupBox m_groupFixedPoint{"X,Y座標の設定"};
    CPanel m_panelY;
};
