/*
 * Holds the current application object and main window in two pointers, and sets up the look of
 * the program. Each constructor puts its object in the pointer and remembers the one before, which
 * the destructor puts back; nested objects must therefore be destroyed in the reverse order of
 * their making.
 */
#include "platform/widgets/App.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyle>
#include <QTranslator>
#include <utility>

namespace {

CWinApp* application = nullptr;
CMainWnd* mainWindow = nullptr;

// Its base constructor registers it like any other window, which leaves it as the one to fall back
// on when a real window is gone.
struct NoWindow : CMainWnd {
    LRESULT SendMessage(int, WPARAM, LPARAM) override { return 0; }
} noWindow;

} // namespace

CMainWnd::CMainWnd() : m_previous(std::exchange(mainWindow, this)) {}

CMainWnd::~CMainWnd()
{
    mainWindow = m_previous;
}

CWinApp::CWinApp() : m_previous(std::exchange(application, this)) {}

CWinApp::~CWinApp()
{
    application = m_previous;
}

CWinApp* AfxGetApp()
{
    return application;
}

CMainWnd* AfxGetMainWnd()
{
    return mainWindow;
}

QWidget* TopWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : mainWindow->GetWidget();
}

void InitLook()
{
    static bool done = false;
    // The flag is set on the first call whatever follows, so the QApplication must exist by then.
    if (std::exchange(done, true))
        return;
    QApplication::setStyle("Fusion");
    QFont font("IPAPGothic");
    font.setPixelSize(13);
    QApplication::setFont(font);
    // The sketches and verdict colours are made for a light ground, and a disabled field often shows a computed value.
    QPalette colours = QApplication::style()->standardPalette();
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(100, 100, 100));
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(145, 145, 145));
    QApplication::setPalette(colours);
    // installTranslator does not take ownership, so qApp is made the parent. If the texts cannot
    // be loaded, none are installed.
    auto* japanese = new QTranslator(qApp);
    if (japanese->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(japanese);
}
