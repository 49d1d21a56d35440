/*
 * Shows one point snapped to the shape and stores it on OK if it was picked.
 */
#include "rundlg/MousePtDlg.h"

#include "core/numbers/Format.h"

CMousePtDlg::CMousePtDlg(QWidget* parent) : CPickDlg(parent)
{
    KeepStandardEnter();
    SetBody(Column{Form{{"X：", m_StaticX}, {"Y：", m_StaticY}}.Align(Qt::AlignHCenter), OkCancel()});
}

void CMousePtDlg::SetBasePoint(CDPoint* pTarget)
{
    m_pBasePoint = pTarget;
    DispPoint(pTarget);
    // DispPoint marks a starting point that is set as picked; clearing this afterwards keeps OK
    // without a click from rewriting the target.
    m_bPicked = false;
}

void CMousePtDlg::DispPoint(const CDPoint* point)
{
    m_ptPoint = m_ptMove = Snapped(*point);
    m_bPicked = m_ptPoint.IsSet();
    m_StaticX.SetCaption(AdjPtNum(m_ptPoint.x, 3));
    m_StaticY.SetCaption(AdjPtNum(m_ptPoint.y, 3));
}

void CMousePtDlg::WriteTarget()
{
    if (m_bPicked && m_pBasePoint)
        *m_pBasePoint = m_ptPoint;
}
