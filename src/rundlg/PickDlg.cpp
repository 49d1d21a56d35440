/*
 * Ends a pick alike for both dialogs: OK stores the target before End tells the host, so the host
 * finds the new values, while cancelling stores nothing.
 */
#include "rundlg/PickDlg.h"

#include "common/HostMessages.h"
#include "core/drawing/ViewInf.h"

void CPickDlg::OnOK()
{
    SendCaseChanged();
    WriteTarget();
    End(IDOK);
}

void CPickDlg::OnCancel()
{
    SendCaseChanged();
    End(IDCANCEL);
}

void CPickDlg::End(int result)
{
    // Once unset, the cursor's square is no longer drawn by DrawMarks.
    m_ptMove = CDPoint();
    EndDialog(result);
    SendToHost(WM_MOUSE_INPUT_END, WPARAM(m_pDlgFlg), result == IDOK ? 0 : -1);
}

CDPoint CPickDlg::Snapped(const CDPoint& point) const
{
    return m_pShape ? m_pShape->GetOnlineNear(point) : CDPoint();
}

void CPickDlg::DrawMarks(const ViewInf& vif, const Points& picked) const
{
    const CPen pen{kBlack, 2};
    for (const CDPoint& point : picked) {
        if (point.IsSet())
            vif.Cross(point, 7, pen);
    }
    if (m_ptMove.IsSet())
        vif.Square(m_ptMove, 2, pen);
}
