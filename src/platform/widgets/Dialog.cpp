#include "platform/widgets/Dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

CDialog::CDialog(const QString& caption, QWidget* parent) : m_owner(parent)
{
    InitLook();
    setWindowTitle(caption);
    m_btnOK.onClick = [this] { OnOK(); };
    m_btnCancel.onClick = [this] { OnCancel(); };
    m_btnCancel.cancels = true;
    // A click must not take the focus first, or a field whose entry is refused would complain in its place.
    m_btnCancel.setFocusPolicy(Qt::TabFocus);
}

void CDialog::SetBody(const Item& body)
{
    body.FillWidget(*this, 10);
}

Item CDialog::OkCancel(std::vector<Item> others)
{
    others.insert(others.end(), {Stretch(), m_btnOK, m_btnCancel});
    return Row(others);
}

Item CDialog::CloseButton(std::vector<Item> others)
{
    m_btnOK.setText("閉じる");
    others.insert(others.end(), {Stretch(), m_btnOK});
    return Row(others);
}

int CDialog::DoModal()
{
    Create(m_owner ? m_owner : TopWindow());
    const int result = exec();
    DestroyWindow();
    return result == IDOK ? IDOK : IDCANCEL;
}

void CDialog::Create(QWidget* parent)
{
    if (m_created)
        return;
    m_created = true;
    // The toolkit keeps a window above its parent. DestroyWindow takes the dialog out of the parent's hands again.
    QWidget* owner = parent ? parent : m_owner ? m_owner : AfxGetMainWnd()->GetWidget();
    setParent(owner ? owner->window() : nullptr, Qt::Dialog);
    OnInitDialog();
    for (QDialog* child : findChildren<QDialog*>()) {
        if (auto* page = dynamic_cast<CDialog*>(child); page && !page->isWindow())
            page->OnInitDialog();
    }
}

void CDialog::ShowWindow(int command)
{
    setVisible(command != SW_HIDE);
    if (isVisible() && isWindow()) {
        raise();
        activateWindow();
    }
}

void CDialog::DestroyWindow()
{
    if (!m_created)
        return;
    m_created = false;
    hide();
    OnDestroy();
    setParent(nullptr, Qt::Dialog);
    PostNcDestroy();
}

void CDialog::CloseKeepingEdits()
{
    if (!m_created)
        return;
    // An entry outside its limits is no value and stays out; the others are kept all the same.
    CommitEveryEdit(this);
    OnKeepEdits();
    DestroyWindow();
}

void CDialog::CenterOnMainWindow()
{
    const QWidget* main = AfxGetMainWnd()->GetWidget();
    if (!main)
        return;
    if (!isVisible())
        adjustSize();
    const QRect frame = main->frameGeometry();
    // A dialog taller than the main window must not have its title bar above the screen.
    move(frame.left() + (frame.width() - frameSize().width()) / 2,
         std::max(frame.top() + (frame.height() - frameSize().height()) / 2, std::min(frame.top(), 0)));
}

void CDialog::MoveToFootOfScreen()
{
    constexpr int kTitleBar = 40;
    const QRect room = screen()->availableGeometry();
    const QSize size = sizeHint();
    move(std::max(room.left(), room.center().x() - size.width() / 2),
         std::max(room.top(), room.bottom() - size.height() - kTitleBar));
}

void CDialog::UpdateData(bool save)
{
    CDataExchange dx{save};
    DoDataExchange(dx);
}

void CDialog::NotifyEdited(QWidget* control, const Handler& handler)
{
    for (QWidget* widget = control->parentWidget(); widget; widget = widget->parentWidget()) {
        // The editor of a grid cell speaks through its grid.
        if (dynamic_cast<Editable*>(widget))
            break;
        if (auto* dialog = dynamic_cast<CDialog*>(widget)) {
            dialog->OnEdited();
            break;
        }
    }
    if (handler)
        handler();
}

bool CDialog::EnterMovesOn(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* dialog = dynamic_cast<const CDialog*>(widget))
            return dialog->m_enterMovesOn;
    }
    return false;
}

void CDialog::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    setResult(result);
    hide();
}

void CDialog::accept()
{
    if (CommitEdits(this))
        OnOK();
}

void CDialog::reject()
{
    OnCancel();
}

void CDialog::setVisible(bool visible)
{
    if (!isWindow())
        return QWidget::setVisible(visible);
    const bool changes = visible != isVisible();
    if (changes && visible) {
        OnShowWindow(true);
        // The toolkit would hold a new window to two thirds of the screen.
        if (!testAttribute(Qt::WA_Resized) && layout()) {
            layout()->invalidate();
            resize(sizeHint());
        }
    }
    QDialog::setVisible(visible);
    if (changes && !visible)
        OnShowWindow(false);
}

void CDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!isWindow() && !event->spontaneous())
        OnShowWindow(true);
}

void CDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // While its dialog is being taken apart, a page has nothing left to act on.
    if (!isWindow() && !event->spontaneous() && window()->isVisible() && dynamic_cast<CDialog*>(window()))
        OnShowWindow(false);
}

void CDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    OnCancel();
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(window()->focusWidget()))
            button->click();
        else if (m_enterMovesOn)
            focusNextChild();
        else if (isWindow())
            accept();
        else
            event->ignore();
    } else if (event->key() == Qt::Key_Escape && isWindow()) {
        OnCancel();
    } else {
        event->ignore();
    }
}

CPage::CPage() : CDialog({})
{
    setWindowFlags(Qt::Widget);
}
