// What surrounds the view: menus, tool bar, side panel, status bar and title.
#include "core/numbers/Format.h"
#include "host/MainWindow.h"
#include "host/SidePanel.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

void MainWindow::BuildFrame()
{
    m_panel = new SidePanel;
    m_panel->onCommand = [this](const Command& command) { Run(command); };
    m_panel->onCase = [this](int index) { SwitchCase(index); };
    m_panel->onStage = [this](int stage) { SetStage(stage); };

    auto* middle = new QWidget;
    m_columns = new QHBoxLayout(middle);
    m_columns->setContentsMargins({});
    m_columns->setSpacing(1);
    m_columns->addWidget(m_panel);
    m_columns->addWidget(&m_view, 1);
    setCentralWidget(middle);

    m_hint = new QLabel;
    // With so small a minimum, a long hint is cut off instead of forcing the window wider.
    m_hint->setMinimumWidth(1);
    m_coordinates = new QLabel;
    // Room for a long pair of coordinates is reserved, so the hint beside it does not shift as the
    // numbers change.
    m_coordinates->setMinimumWidth(fontMetrics().horizontalAdvance("X = -9999.999　Y = -9999.999"));
    statusBar()->addWidget(m_hint, 1);
    statusBar()->addPermanentWidget(m_coordinates);

    BuildMenus();
    m_view.setFocus();
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowIcon(QIcon(":/pictures/app.svg"));
    // On a screen with 1280 x 720 available the window becomes 1203 x 677; on a large one it gets
    // the full 1320 x 940.
    resize(QSize(1320, 940).boundedTo(screen()->availableSize() * 0.94));
}

void MainWindow::BuildMenus()
{
    QToolBar* tools = addToolBar("ツールバー");
    tools->setMovable(false);
    tools->setIconSize({18, 18});
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Each menu has its letter, so that the keyboard reaches it with Alt.
    constexpr char kLetters[] = "BWPSOFCTV"; // by CommandGroup
    for (const int group : {kFile, kCases, kBasics, kTrial, kPocket, kSlope, kOutput, kSettings, kView}) {
        // The letter is looked up by the group's value, not by its place in this loop, so kLetters
        // must follow the enumeration even if the menus are reordered.
        QMenu* menu = menuBar()->addMenu(QString("%1(&%2)").arg(GroupName(group)).arg(kLetters[group]));
        bool onToolBar = false;
        for (const Command& command : Commands()) {
            if (command.group != group)
                continue;
            if (command.separated)
                menu->addSeparator();
            // The lambda keeps a reference to the command, so the list behind Commands() has to
            // outlive the menus.
            QAction* action = menu->addAction(command.caption, this, [this, &command] { Run(command); });
            action->setStatusTip(command.hint);
            action->setShortcut(command.shortcut);
            // These are the actions that ShowState turns off while a tool is at work in the view.
            if (command.company != Command::kAnyTime)
                m_editActions.push_back(action);
            if (command.icon.isEmpty())
                continue;
            // The exchange is false only at a group's first icon, which gets a separator before it
            // unless the tool bar is still empty. Later icons of the group follow without one.
            if (!std::exchange(onToolBar, true) && !tools->actions().isEmpty())
                tools->addSeparator();
            action->setIcon(QIcon(":/pictures/" + command.icon + ".svg"));
            tools->addAction(action);
        }
    }
}

void MainWindow::ShowState()
{
    const QString& path = Design().m_strPath;
    // Qt replaces "[*]" with its modified mark, or with nothing, according to setWindowModified.
    setWindowTitle((path.isEmpty() ? "無題" : QFileInfo(path).fileName()) + "[*] - zelStage");
    setWindowModified(IsModified());

    const ViewTool* tool = m_view.GetTool();
    m_panel->Show(Design().m_Cases, m_manager.GetStage());
    // While a tool is active, the case and stage cannot be switched from the panel, nor the
    // collected actions run.
    m_panel->setEnabled(!tool);
    for (QAction* action : m_editActions)
        action->setEnabled(!tool);

    // A temporary message, such as the one after a save, covers the hint label, so it is cleared
    // to let the tool's hint be seen at once.
    if (tool)
        statusBar()->clearMessage();
    m_hint->setText(tool                          ? tool->Hint()
                    : m_manager.OnUseDragScroll() ? "ホイール：拡大・縮小　ドラッグ：スクロール"
                                                  : "ホイール：拡大・縮小");
}

void MainWindow::ShowCursor(CDPoint point)
{
    // An unset point empties the label.
    m_coordinates->setText(point.IsSet() ? "X = " + AdjPtNum(point.x, 3) + "　Y = " + AdjPtNum(point.y, 3) : "");
}
