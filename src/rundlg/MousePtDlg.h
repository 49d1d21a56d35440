// Picking one point on a shape in the view. The host shows the dialog and feeds it the clicks and moves of its view.
#pragma once

#include "rundlg/PickDlg.h"

class CMousePtDlg : public CPickDlg
{
public:
    static inline int _bDegmode = 0; // 1 while the dialog is shown

    explicit CMousePtDlg(QWidget* parent = nullptr);

    void SetFlg(int flag) { m_nFlg = flag; }
    // Begins a pick, from the point that the target holds. The shape comes first.
    void SetBasePoint(CDPoint* pTarget);

    void DispPoint(const CDPoint* point);
    void SetMovePoint(const CDPoint* point) { m_ptMove = Snapped(*point); }
    void Draw(const ViewInf* pVif) const { DrawMarks(*pVif, {m_ptPoint}); }

private:
    void OnShowWindow(bool show) override { _bDegmode = show; }
    void WriteTarget() override;

    CDPoint* m_pBasePoint = nullptr;
    CDPoint m_ptPoint;
    bool m_bPicked = false; // the point was clicked in this pick
    int m_nFlg = 0;         // what came with the target, for the host

    CReadout m_StaticX;
    CReadout m_StaticY;
};
