// The page of the impact dialog for the slope that collapses and the volume that comes down.
#pragma once

#include "inputdlg/ImpactPage.h"

class CImpactVolumeDlg : public CImpactPage
{
public:
    // The dialog hides during a pick with the mouse.
    explicit CImpactVolumeDlg(CDialog& dialog);

private:
    // A point of the existing ground: one coordinate is typed and the other follows, or both are picked.
    struct GroundPoint {
        CDPoint CImpact::*value;
        CQ_Edit x{CImpact::kCoordinate};
        CQ_Edit y{CImpact::kCoordinate};
        CButton pick{"マウス指定"};
    };

    void DoDataExchange(CDataExchange& dx) override;
    void EnableControls();
    Item PointFields(const char* name, GroundPoint& point, CDialog& dialog);
    void FollowGround(GroundPoint& point, bool fromX);
    void OnRefHoukai();

    GroundPoint m_top{&CImpact::m_ptTop};
    GroundPoint m_bottom{&CImpact::m_ptBottom};
    CCheckBox m_checkBottom{"斜面下端を設定する"};
    CCheckBox m_checkFlatZero{"斜面下端から平坦部の傾斜度を 0°として計算する"};
    CPanel m_bottomPanel;
    CQ_Edit m_editBeta{CImpact::kBeta};
    CPicture m_terrain{"collapse-terrain"};

    CRadioGroup m_method{"参考表から決定する　（自動計算）", "直接入力"};
    CRadioGroup m_under5m{"考慮しない (崩壊なし）", "5m の値を使用する"};
    CGroupBox m_under5mGroup{"斜面高 5m 未満の場合"};
    CQ_Edit m_editV{CImpact::kV};
    CQ_Edit m_editW{CImpact::kW};
    CPanel m_directPanel;
    CButton m_btnTable{"", [this] { OnRefHoukai(); }};
};
