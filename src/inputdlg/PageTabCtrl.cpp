/*
 * Keeps each caption's colour in step with its tab's state. Whatever can change a state, such as
 * enabling, selecting, inserting or hovering, ends in Recolour, which works out all the colours
 * afresh.
 */
#include "inputdlg/PageTabCtrl.h"

#include <QHoverEvent>
#include <QTabBar>

CPageTabCtrl::CPageTabCtrl()
{
    // Qt sends hover events only to widgets with this attribute.
    tabBar()->setAttribute(Qt::WA_Hover);
    connect(this, &QTabWidget::currentChanged, this, [this] { Recolour(); });
}

CPageTabCtrl::~CPageTabCtrl()
{
    // The base destructor may still change the current tab, and the handler would then use members
    // already destroyed.
    disconnect(this, nullptr, this, nullptr);
}

void CPageTabCtrl::EnableTab(int index, bool enable)
{
    setTabEnabled(index, enable);
    Recolour();
}

bool CPageTabCtrl::SelectTab(int index)
{
    if (IsTabEnabled(index))
        SetCurSel(index);
    return GetCurSel() == index;
}

void CPageTabCtrl::DeleteTab(int index)
{
    if (QWidget* page = widget(index)) {
        removeTab(index);
        // removeTab leaves the page a child of the control, which would delete it along with
        // itself.
        page->setParent(nullptr);
    }
}

void CPageTabCtrl::DeleteAllTabs()
{
    while (count() > 0)
        DeleteTab(0);
}

void CPageTabCtrl::SetTextColour(State state, COLORREF colour)
{
    m_colours[state] = colour;
    Recolour();
}

bool CPageTabCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (m_colours[kMouseOver] && (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverLeave)) {
        const QPoint at = static_cast<QHoverEvent*>(event)->position().toPoint();
        m_nMouseOver = event->type() == QEvent::HoverMove ? tabBar()->tabAt(at) : -1;
        Recolour();
    }
    return CTabCtrl::eventFilter(watched, event);
}

void CPageTabCtrl::Recolour()
{
    for (int i = 0; i < count(); ++i) {
        // The first match wins: a selected tab under the mouse keeps the selected colour.
        const State state = !IsTabEnabled(i)    ? kDisabled
                            : i == GetCurSel()  ? kSelected
                            : i == m_nMouseOver ? kMouseOver
                                                : kNormal;
        tabBar()->setTabTextColor(i, m_colours[state] ? ToQColor(*m_colours[state]) : QColor());
    }
}
