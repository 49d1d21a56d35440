/*
 * Turns what the module asks of the host into window messages, all sent through SendToHost. The
 * picks hide the requester first, then send the start message before the ones that describe the
 * target.
 */
#include "common/HostMessages.h"

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"

LRESULT SendToHost(int message, WPARAM wParam, LPARAM lParam)
{
    return AfxGetMainWnd()->SendMessage(message, wParam, lParam);
}

void SendHostCommand(int id)
{
    SendToHost(WM_COMMAND, id);
}

void SendRefresh()
{
    SendHostCommand(ID_HOST_REFRESH);
}

void SendCaseChanged()
{
    SendToHost(WM_CASE_CHANGED, 1);
}

void RequestPrint(CCase* pCase, int mode, bool toWord)
{
    // Set before the command goes out, since the host reads both while it handles it.
    pCase->m_bPrnWord = toWord;
    pCase->m_nPrnMode = mode;
    SendHostCommand(ID_HOST_PRINT);
}

void PickRange(CDialog& requester, CShape* along, PickAxis axis, double& from, double& to)
{
    requester.ShowWindow(SW_HIDE);
    SendToHost(WM_MOUSE_RANGE_START, WPARAM(along), LPARAM(&requester));
    SendToHost(WM_MOUSE_RANGE_AXIS, axis);
    // The host receives the addresses themselves, so both variables must live until the pick ends,
    // which is after this call returns.
    SendToHost(WM_MOUSE_RANGE_TARGET, WPARAM(&from), LPARAM(&to));
}

void PickPoint(CDialog& requester, CShape* on, CDPoint& target)
{
    requester.ShowWindow(SW_HIDE);
    SendToHost(WM_MOUSE_POINT_START, WPARAM(on), LPARAM(&requester));
    SendToHost(WM_MOUSE_POINT_TARGET, WPARAM(&target), 1);
}

void InputShape(CDialog* requester, int kind)
{
    if (requester)
        requester->ShowWindow(SW_HIDE);
    SendToHost(WM_MOUSE_SHAPE_INPUT, kind, LPARAM(requester));
}
