// The application object and its main window, as far as the stage module knows them.
#pragma once

#include <cstdint>

class QWidget;

using WPARAM = std::intptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr int WM_COMMAND = 0x111;

// The receiver of the module's messages. There is one at a time; it registers itself.
class CMainWnd
{
public:
    CMainWnd();
    virtual ~CMainWnd();
    CMainWnd(const CMainWnd&) = delete;
    CMainWnd& operator=(const CMainWnd&) = delete;

    // Handles the message before it returns.
    virtual LRESULT SendMessage(int message, WPARAM wParam = 0, LPARAM lParam = 0) = 0;
    // None in a batch.
    virtual QWidget* GetWidget() { return nullptr; }

private:
    CMainWnd* m_previous;
};

// The application object; likewise one at a time.
class CWinApp
{
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

private:
    CWinApp* m_previous;
};

CWinApp* AfxGetApp();
// Never null: where there is no main window, the messages are dropped.
CMainWnd* AfxGetMainWnd();

// The window over which a dialog opens: the topmost modal one, else the main window, else none.
QWidget* TopWindow();

// Gives the application its style, its font and the toolkit's Japanese texts. Does nothing the second time.
void InitLook();
