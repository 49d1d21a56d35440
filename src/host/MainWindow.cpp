// How the main window runs commands, answers messages, and keeps results in step with their inputs.
#include "host/MainWindow.h"

#include "core/file/DesignFile.h"
#include "host/ShapeEditor.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

void ShowProblem(const QString& reason)
{
    const CursorOverride cursor(Qt::ArrowCursor);
    AfxMessageBox(reason);
}

// Messages carry pointers as integers. Nothing checks the type, so it must be the one that the
// sender used for that message; 0 becomes null, which means no requester.
template <typename Target>
Target* As(std::intptr_t parameter)
{
    return reinterpret_cast<Target*>(parameter);
}

} // namespace

MainWindow::MainWindow() : m_problems(ShowProblem)
{
    InitLook();
    m_view.SetCase(&Case());
    m_view.onCursor = [this](CDPoint point) { ShowCursor(point); };
    CStageBase::SetViewInfo(m_view.GetViewInf());
    BuildFrame();

    // A start before it has fired restarts it, so a burst of messages ends in one settling.
    m_whenIdle.setSingleShot(true);
    connect(&m_whenIdle, &QTimer::timeout, this, [this] {
        // An open dialog may yet take its changes back.
        if (OpenDialogs().empty())
            Settle();
        if (!m_progress.IsRunning())
            ShowState();
    });
    qApp->installEventFilter(this);
    // The fresh design is recorded as the saved state, so that an untouched one does not count as
    // modified.
    ChangeCase([this] { m_saved = DesignToJson(Design(), false); });
}

MainWindow::~MainWindow()
{
    // The filter goes first, so that dialogs closed next no longer start m_whenIdle.
    qApp->removeEventFilter(this);
    CloseDialogs();
    CStageBase::SetViewInfo(nullptr);
}

void MainWindow::Run(const Command& command)
{
    if (command.company == Command::kAnyTime)
        return command.run(*this);
    // all_of stops at the first dialog whose edits cannot be committed; the command is then
    // dropped and the dialogs stay open.
    if (m_view.GetTool() || m_progress.IsRunning() || !std::ranges::all_of(OpenDialogs(), CommitEdits))
        return;
    if (command.company == Command::kAlone)
        CloseDialogs();
    if (command.group < kStageCount)
        SetStage(command.group);
    // The edits just committed may have made results stale; these go before the command can use
    // them.
    Settle();
    {
        // A count and not a flag, since a command may send WM_COMMAND and so run another: it goes
        // 1, 2, 1, 0, and Settle acts again at 0. The block must end before the next Settle, which
        // would otherwise return at once.
        const QScopedValueRollback running(m_running, m_running + 1);
        command.run(*this);
    }
    Settle();
    ShowState();
}

void MainWindow::RunStageCommand(int number)
{
    m_manager.SetComid(m_manager.GetStage(), number);
    m_manager.DoCommand(m_view.GetViewInf());
}

void MainWindow::SetStage(int stage)
{
    if (stage != m_manager.GetStage()) {
        // A dialog left open would lose the mouse, or the candidate that it shows, to the other stage.
        CloseDialogs();
        m_manager.SetStage(stage);
        m_view.Refresh();
    }
    ShowState();
}

LRESULT MainWindow::SendMessage(int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(int(wParam));
        break;
    case WM_GET_STAGE_COMMAND:
        // Stage 1 and number 5 give 40105, an id that WM_COMMAND accepts.
        return StageCommandId(int(wParam), int(lParam));
    case WM_AREA_CHANGED:
        m_view.ShowAll();
        break;
    case WM_CASE_CHANGED:
    case WM_SHAPE_UPDATED:
    case WM_MODEL_CHANGED:
    case WM_REPCALC_CLOSED:
        // The sender may not have finished its change.
        m_view.Redraw();
        m_whenIdle.start();
        break;

    case WM_MOUSE_RANGE_START:
        // BeginTool must come before the start of the pick, because ending an earlier tool closes
        // m_pick.
        BeginTool(&m_pick, As<CDialog>(lParam));
        m_pick.StartRange(As<CShape>(wParam), As<CDialog>(lParam));
        break;
    case WM_MOUSE_RANGE_AXIS:
        m_pick.SetAxis(int(wParam));
        break;
    case WM_MOUSE_RANGE_TARGET:
        m_pick.ShowRange(As<double>(wParam), As<double>(lParam), m_view);
        ShowState();
        break;
    case WM_MOUSE_POINT_START:
        BeginTool(&m_pick, As<CDialog>(lParam));
        m_pick.StartPoint(As<CShape>(wParam), As<CDialog>(lParam));
        break;
    case WM_MOUSE_POINT_TARGET:
        m_pick.ShowPoint(As<CDPoint>(wParam), int(lParam), m_view);
        ShowState();
        break;
    case WM_MOUSE_SHAPE_INPUT:
        EnterShape(int(wParam), As<CDialog>(lParam));
        break;
    case WM_MOUSE_INPUT_END:
        EndTool();
        break;
    }
    return 0;
}

void MainWindow::OnCommand(int id)
{
    switch (id) {
    case ID_HOST_REFRESH:
        return m_view.Refresh();
    case ID_HOST_PRINT:
    case ID_FILE_PRINT_PREVIEW:
        return Print(id == ID_FILE_PRINT_PREVIEW);
    case ID_HOST_CADOUT:
        return ExportCad();
    default:
        // Entries without an id have 0, so without the test of id a message with 0 would run the
        // first of them.
        if (const auto command = std::ranges::find(Commands(), id, &Command::id); id && command != Commands().end())
            Run(*command);
    }
}

void MainWindow::EnterShape(int kind, CDialog* requester)
{
    if (kind != SHAPE_GROUND && !Case().GetGround()) {
        AfxMessageBox("先に [地形線の入力] を行ってください");
        if (requester)
            requester->ShowWindow(SW_SHOW);
        return;
    }
    auto* editor = new ShapeEditor(Case(), kind);
    BeginTool(editor, requester);
    // Set after BeginTool, whose EndTool empties m_editor: set earlier, with another entry under
    // way, the new editor would be deleted and the old one left behind.
    m_editor = editor;
    editor->onChanged = [this] { m_view.Redraw(); };
    editor->onEnd = [this] { EndTool(); };
    m_columns->addWidget(editor);
    editor->show();
    editor->setFocus();
    ShowState();
}

void MainWindow::BeginTool(ViewTool* tool, CDialog* requester)
{
    // This shows the earlier tool's requester again, so the new one is stored afterwards;
    // otherwise it would be shown and forgotten here.
    EndTool();
    m_requester = requester;
    m_view.SetTool(tool);
}

void MainWindow::EndTool()
{
    if (!m_view.GetTool())
        return;
    // Cleared first, because Settle does nothing while a tool is set, and a nested call then
    // returns at once.
    m_view.SetTool(nullptr);
    m_pick.Close();
    if (ShapeEditor* editor = std::exchange(m_editor, nullptr)) {
        // It may be the one that is calling.
        editor->onChanged = {};
        editor->hide();
        editor->deleteLater();
    }
    if (CDialog* requester = std::exchange(m_requester, nullptr))
        requester->ShowWindow(SW_SHOW);
    else
        Settle();
    ShowState();
}

void MainWindow::CloseDialogs()
{
    // The raised count keeps the Settle in EndTool from opening a message box midway. With
    // m_requester cleared, EndTool does not show a dialog that ClearDlg is about to close.
    const QScopedValueRollback running(m_running, m_running + 1);
    m_requester = nullptr;
    EndTool();
    m_manager.ClearDlg();
}

std::vector<QWidget*> MainWindow::OpenDialogs() const
{
    std::vector<QWidget*> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A requester hidden for a pick is not visible, so it does not count as open.
        if (window->isVisible() && dynamic_cast<CDialog*>(window))
            dialogs.push_back(window);
    }
    return dialogs;
}

void MainWindow::Settle()
{
    if (m_running > 0 || m_view.GetTool() || m_progress.IsRunning() || QApplication::activeModalWidget())
        return;
    Design().DropStaleResults();
    m_view.Redraw();
    if (const QString losses = m_results.TakeLosses(Design()); !losses.isEmpty()) {
        // Brought up to date before the message box, so that the window behind it already shows
        // the loss.
        ShowState();
        AfxMessageBox(losses, MB_OK | MB_ICONINFORMATION);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Not every dialog says when it has changed something or has closed.
    if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched))
        m_whenIdle.start();
    // The filter merely watches; false lets the event go on to its receiver.
    return false;
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    ViewTool* tool = m_view.GetTool();
    if (tool && event->key() == Qt::Key_Escape)
        tool->Cancel();
    else if (tool && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        tool->Accept();
    else if (m_editor && event->matches(QKeySequence::Undo))
        m_editor->Undo();
    else
        QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // An entry asks before it is lost, and goes on when the user declines.
    if (m_view.GetTool())
        m_view.GetTool()->Cancel();
    // What is being typed in a dialog belongs to the design that the user is asked to save.
    const bool typed = std::ranges::all_of(OpenDialogs(), CommitEdits);
    // MayDropDesign stands last, so the user is not asked about the design when a failed commit,
    // an active tool or a running calculation already keeps the window open.
    event->setAccepted(typed && !m_view.GetTool() && !m_progress.IsRunning() && MayDropDesign());
    if (event->isAccepted())
        CloseDialogs();
}
