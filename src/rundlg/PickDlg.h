// What the two mouse-input dialogs share: the shape that a pick snaps to, the marks in the view, and how a pick ends.
#pragma once

#include "core/geometry/Shape.h"
#include "platform/widgets/Dialog.h"

class CPickDlg : public CDialog
{
public:
    void SetShape(CShape* pShape) { m_pShape = pShape; }
    // The window that asked for the pick; it is named in WM_MOUSE_INPUT_END.
    void SetDlgFlg(CDialog* pRequester) { m_pDlgFlg = pRequester; }
    CDPoint GetMovePoint() const { return m_ptMove; }

protected:
    explicit CPickDlg(QWidget* parent) : CDialog("マウス入力", parent) {}

    // Stores what was picked; nothing when no point was.
    virtual void WriteTarget() = 0;
    void OnOK() override;
    void OnCancel() override;

    // The nearest point of the shape; not set without a shape.
    CDPoint Snapped(const CDPoint& point) const;
    // A cross at each picked point and a square at the cursor.
    void DrawMarks(const ViewInf& vif, const Points& picked) const;

    CShape* m_pShape = nullptr;
    CDPoint m_ptMove; // under the cursor

private:
    void End(int result);

    CDialog* m_pDlgFlg = nullptr;
};
