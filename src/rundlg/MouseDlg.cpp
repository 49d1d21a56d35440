/*
 * Fills the two ends of a range in turn from the clicks and, on OK, copies each clicked end to its
 * own target. The ends are not sorted, so the first may exceed the second.
 */
#include "rundlg/MouseDlg.h"

#include "core/numbers/Format.h"

CMouseDlg::CMouseDlg(QWidget* parent) : CPickDlg(parent)
{
    KeepStandardEnter();
    SetBody(Column{Form{{m_labelFirst, m_StaticFirst}, {m_labelSecond, m_StaticSecond}}.Align(Qt::AlignHCenter),
                   OkCancel()});
}

void CMouseDlg::SetBaseXPoint(double* pFrom, double* pTo)
{
    m_pFromX = pFrom;
    m_pToX = pTo;
    const auto onShape = [this](double x) {
        if (m_nXY != kPickX || !m_pShape || !HasValue(x))
            return CDPoint();
        // A value beyond the ends of the shape is shown at the height of the nearer end.
        return CDPoint(x, m_pShape->GetY(std::clamp(x, m_pShape->Left(), m_pShape->Right())));
    };
    m_ptFirst = onShape(*pFrom);
    m_ptSecond = m_ptMove = onShape(*pTo);
    // The starting marks do not count as picks, so OK without a click leaves both targets alone.
    m_bPicked = {};
    m_nClick = 0;
    ShowEnds();
}

void CMouseDlg::DispXPoint(const CDPoint* point)
{
    SetMoveXPoint(point);
    // An unset point, as Snapped gives without a shape, neither moves an end nor uses up its turn.
    if (!m_ptMove.IsSet())
        return;
    (m_nClick == 0 ? m_ptFirst : m_ptSecond) = m_ptMove;
    // Comes before the flip, since it flags the end just set: three clicks set ends 0, 1 and 0
    // again.
    m_bPicked[m_nClick] = true;
    m_nClick = 1 - m_nClick;
    ShowEnds();
}

void CMouseDlg::SetMoveXPoint(const CDPoint* point)
{
    m_ptMove = m_nXY == kPickX ? Snapped(*point) : *point;
}

void CMouseDlg::ShowEnds()
{
    m_StaticFirst.SetCaption(AdjPtNum(Coordinate(m_ptFirst), 3));
    m_StaticSecond.SetCaption(AdjPtNum(Coordinate(m_ptSecond), 3));
}

void CMouseDlg::OnShowWindow(bool show)
{
    _bDegmode = show;
    m_nClick = 0;
    m_labelFirst.SetCaption(m_nXY == kPickX ? "X1：" : "Y1：");
    m_labelSecond.SetCaption(m_nXY == kPickX ? "X2：" : "Y2：");
}

void CMouseDlg::WriteTarget()
{
    if (m_bPicked[0] && m_pFromX)
        *m_pFromX = Coordinate(m_ptFirst);
    if (m_bPicked[1] && m_pToX)
        *m_pToX = Coordinate(m_ptSecond);
}
