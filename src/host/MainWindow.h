// The program's window. It owns the design and the stage manager, runs the commands, and answers the module's messages.
#pragma once

#include "common/HostApp.h"
#include "core/model/Problem.h"
#include "host/Commands.h"
#include "host/MousePick.h"
#include "host/ProgressWindow.h"
#include "host/ResultWatch.h"
#include "host/SectionView.h"
#include "host/ShapeDraft.h"
#include "stage/StageManage.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class QHBoxLayout;
class ShapeEditor;
class SidePanel;

class MainWindow : public QMainWindow, public CMainWnd
{
public:
    MainWindow();
    ~MainWindow() override;

    CDesign& Design() { return m_app.GetDesign(); }
    CCase& Case() { return *Design().m_Cases.GetActiveCasePtr(); }
    SectionView& View() { return m_view; }

    // Does nothing during a pick, the entry of a shape or a calculation.
    void Run(const Command& command);
    // A command of the current stage.
    void RunStageCommand(int number);
    void SetStage(int stage);
    int GetStage() const { return m_manager.GetStage(); }
    // The requester, if any, is shown again afterwards.
    void EnterShape(int kind, CDialog* requester = nullptr);

    LRESULT SendMessage(int message, WPARAM wParam = 0, LPARAM lParam = 0) override;
    QWidget* GetWidget() override { return this; }

    // The design and its cases (MainWindowFile.cpp). Each tells the user why it fails.

    void NewDesign();
    void AskToOpen();
    // Does not ask about unsaved changes. A file that is refused changes nothing.
    bool Open(const QString& path);
    bool Save();
    bool SaveAs();
    // Whether the design differs from what was last opened or saved.
    bool IsModified();

    void SwitchCase(int index);
    void NewCase();
    void CopyCase();
    void DeleteCase();

    // Outputs of the active case (MainWindowOutput.cpp)

    void Print(bool preview);
    void ExportCad();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // MainWindowFrame.cpp
    void BuildFrame();
    void BuildMenus();
    // Brings the title, the side panel, the menus and the hint up to date.
    void ShowState();
    void ShowCursor(CDPoint point);

    void OnCommand(int id);
    void BeginTool(ViewTool* tool, CDialog* requester);
    void EndTool();
    // Ends any pick or entry and closes the modeless dialogs, which point into the case.
    void CloseDialogs();
    std::vector<QWidget*> OpenDialogs() const;
    // Discards the results that no longer belong to their inputs, and says so; but not while a command, a pick or a
    // modal dialog, which may be holding them, is under way.
    void Settle();

    bool MayDropDesign();
    bool SaveTo(const QString& path);
    void ShowSaved(const QString& path);
    // Makes a change after which another case, or another design, is the active one.
    void ChangeCase(const std::function<void()>& change);
    // A name beside the design file.
    QString ProposePath(const QString& suffix);

    CHostApp m_app;
    ProgressWindow m_progress;
    ProblemSink m_problems;
    CStageManage m_manager;
    ResultWatch m_results;
    QByteArray m_saved; // the design as its file has it
    int m_running = 0;  // commands, one within another

    SectionView m_view{m_manager};
    MousePick m_pick;
    ShapeEditor* m_editor = nullptr; // while a shape is entered
    QPointer<CDialog> m_requester;   // hidden until the pick or entry ends
    QTimer m_whenIdle;

    SidePanel* m_panel = nullptr;
    QHBoxLayout* m_columns = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_coordinates = nullptr;
    std::vector<QAction*> m_editActions; // all but those that only change the view
};
