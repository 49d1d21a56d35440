#include "host/ProgressWindow.h"

#include "platform/widgets/App.h"

#include <QApplication>

namespace {
constexpr int kSteps = 1000;
}

void ProgressWindow::Begin(const QString& title)
{
    if (m_titles.empty()) {
        m_sinceBegin.start();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    m_titles.push_back(title);
}

bool ProgressWindow::Advance(std::size_t done, std::size_t total)
{
    // Events are handled only behind the modal bar, so nothing can be started or changed under the work. Before the
    // bar shows, the window still repaints, and what the user does waits.
    if (!m_dialog) {
        if (m_sinceBegin.elapsed() < m_delayMs) {
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        }
        m_dialog = new QProgressDialog(m_titles.back(), "中止", 0, kSteps, TopWindow());
        // A title of its own, so that nobody, and no script, takes the bar for a message of the program.
        m_dialog->setObjectName("progress");
        m_dialog->setWindowTitle(QApplication::applicationName() + " - 処理中");
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumWidth(360);
        m_dialog->show();
        QApplication::changeOverrideCursor(Qt::BusyCursor);
    }
    // Cancelling, like Esc and the close box, hides the bar.
    const auto cancelled = [this] { return !m_dialog->isVisible(); };
    if (!cancelled()) {
        m_dialog->setLabelText(m_titles.back());
        // Work whose end is not known yet shows a busy bar.
        m_dialog->setMaximum(total > 0 ? kSteps : 0);
        m_dialog->setValue(total > 0 ? int(kSteps * done / total) : 0);
    }
    if (!cancelled())
        QApplication::processEvents();
    return !cancelled();
}

void ProgressWindow::End()
{
    m_titles.pop_back();
    if (m_titles.empty()) {
        delete m_dialog;
        QApplication::restoreOverrideCursor();
    }
}

CursorOverride::CursorOverride(Qt::CursorShape shape)
{
    QApplication::setOverrideCursor(shape);
}

CursorOverride::~CursorOverride()
{
    QApplication::restoreOverrideCursor();
}
