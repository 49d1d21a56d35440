// Picking a range in the view: two X coordinates on a shape, or two free Y coordinates. The host shows the dialog and
// feeds it the clicks and moves of its view.
#pragma once

#include "common/HostMessages.h"
#include "rundlg/PickDlg.h"

class CMouseDlg : public CPickDlg
{
public:
    static inline int _bDegmode = 0; // 1 while the dialog is shown

    explicit CMouseDlg(QWidget* parent = nullptr);

    // A PickAxis. It and the shape come before the targets.
    void SetXY(int axis) { m_nXY = axis; }
    // Begins a pick. An X range starts from the values that the targets hold.
    void SetBaseXPoint(double* pFrom, double* pTo);

    // A click sets the first and the second end in turn.
    void DispXPoint(const CDPoint* point);
    void SetMoveXPoint(const CDPoint* point);
    void Draw(const ViewInf* pVif) const { DrawMarks(*pVif, {m_ptFirst, m_ptSecond}); }

private:
    void OnShowWindow(bool show) override;
    void WriteTarget() override;

    double Coordinate(const CDPoint& point) const { return m_nXY == kPickX ? point.x : point.y; }
    void ShowEnds();

    double* m_pFromX = nullptr;
    double* m_pToX = nullptr;
    CDPoint m_ptFirst;
    CDPoint m_ptSecond;
    std::array<bool, 2> m_bPicked{}; // the end was clicked in this pick
    int m_nClick = 0;                // the end that the next click sets
    int m_nXY = kPickX;

    CQ_Label m_labelFirst{"X："};
    CQ_Label m_labelSecond{"X："};
    CReadout m_StaticFirst;
    CReadout m_StaticSecond;
};
