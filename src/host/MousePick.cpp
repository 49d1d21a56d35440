/*
 * Runs a pick with one of two dialogs, for a range or for a single point, and passes the view's
 * clicks and moves to it. StartRange or StartPoint sets m_isRange, which decides from then on
 * which dialog is shown, drawn and fed. A start call therefore has to come before the matching
 * show call.
 */
#include "host/MousePick.h"

void MousePick::StartRange(CShape* along, CDialog* requester)
{
    m_isRange = true;
    m_range.SetShape(along);
    m_range.SetDlgFlg(requester);
}

void MousePick::SetAxis(int axis)
{
    m_axis = axis;
    m_range.SetXY(axis);
}

void MousePick::ShowRange(double* from, double* to, const QWidget& view)
{
    m_range.SetBaseXPoint(from, to);
    Show(view);
}

void MousePick::StartPoint(CShape* on, CDialog* requester)
{
    m_isRange = false;
    m_point.SetShape(on);
    m_point.SetDlgFlg(requester);
}

void MousePick::ShowPoint(CDPoint* target, int flag, const QWidget& view)
{
    m_point.SetFlg(flag);
    m_point.SetBasePoint(target);
    Show(view);
}

void MousePick::Show(const QWidget& view)
{
    Dialog().Create();
    Dialog().move(view.mapToGlobal(QPoint(48, 12)));
    Dialog().ShowWindow(SW_SHOW);
}

void MousePick::Close()
{
    // Both dialogs are taken down, whichever was in use, so the call does not depend on m_isRange.
    m_range.DestroyWindow();
    m_point.DestroyWindow();
}

QString MousePick::Hint() const
{
    const QString what = !m_isRange         ? "地形線上の点"
                         : m_axis == kPickX ? "範囲の始点と終点を地形線上で順に"
                                            : "範囲の始点と終点の高さを順に";
    // The point phrase is a noun and needs the particle before the verb; the range phrases end in
    // an adverb and take none.
    return what + (m_isRange ? "" : "を") + "クリックし、[OK]を押してください。（Enter：決定　Esc：中止）";
}

void MousePick::Draw(const ViewInf& vif) const
{
    m_isRange ? m_range.Draw(&vif) : m_point.Draw(&vif);
}

void MousePick::OnClick(const ViewInf&, CDPoint point)
{
    m_isRange ? m_range.DispXPoint(&point) : m_point.DispPoint(&point);
}

CDPoint MousePick::OnMove(const ViewInf&, CDPoint point)
{
    m_isRange ? m_range.SetMoveXPoint(&point) : m_point.SetMovePoint(&point);
    // The view reports the dialog's point as the cursor position, not the raw one from the mouse.
    return Dialog().GetMovePoint();
}
