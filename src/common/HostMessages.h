// What the module tells and asks the host's main window. Every message is handled before the call returns.
#pragma once

#include "platform/widgets/App.h"

class CCase;
class CDialog;
class CDPoint;
class CShape;

// The ids that travel in the wParam of WM_COMMAND.
enum HostCommand {
    ID_HOST_REFRESH = 1126, // redraw the views
    ID_HOST_PRINT = 1157,   // print as the case's output target and print mode say
    ID_HOST_CADOUT = 32789,
    ID_FILE_PRINT_PREVIEW = 57609,
};

// A requester is the CDialog* that hid itself for a pick; the host shows it again afterwards.
enum HostMessage {
    WM_CASE_CHANGED = 1135,       // 1
    WM_AREA_CHANGED = 1142,       // the drawing area of the case
    WM_GET_STAGE_COMMAND = 1143,  // stage, command number; answers that command's WM_COMMAND id
    WM_MOUSE_RANGE_TARGET = 1147, // double* from, double* to
    WM_MOUSE_INPUT_END = 1148,    // requester; 0 accepted, -1 cancelled
    WM_MOUSE_RANGE_START = 1149,  // CShape* to pick along, requester
    WM_MOUSE_SHAPE_INPUT = 1151,  // SHAPE_SLIP or SHAPE_POCKET; requester or 0
    WM_SHAPE_UPDATED = 1152,      // CShape* that was rebuilt
    WM_MOUSE_POINT_TARGET = 1153, // CDPoint*, 1
    WM_MOUSE_POINT_START = 1155,  // CShape* to pick on, requester
    WM_MOUSE_RANGE_AXIS = 1158,   // PickAxis
    WM_MODEL_CHANGED = 1159,      // whether the impact force is studied
    WM_REPCALC_CLOSED = 1160,     // 1 when the candidates were calculated without impact
};

enum PickAxis { kPickX, kPickY };

LRESULT SendToHost(int message, WPARAM wParam = 0, LPARAM lParam = 0);
void SendHostCommand(int id);
void SendRefresh();
void SendCaseChanged();

// Sets the case's output target and print mode (PRNMODE_*), and has the host print.
void RequestPrint(CCase* pCase, int mode, bool toWord);

// Each hides the requester and returns at once; the result is in the target when the requester is shown again.
void PickRange(CDialog& requester, CShape* along, PickAxis axis, double& from, double& to);
void PickPoint(CDialog& requester, CShape* on, CDPoint& target);
void InputShape(CDialog* requester, int kind);
