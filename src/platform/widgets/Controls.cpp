/*
 * Builds the controls of a dialog on Qt's widgets. Buttons that do not cancel, check boxes, radio
 * buttons and clicks on tabs first call CommitEdits and drop the action when it answers false.
 * Check boxes, radio groups and combo boxes hand their handler to CDialog::NotifyEdited, while
 * buttons and tabs call theirs directly. Radio groups and tabs also steer the keyboard focus.
 * Widgets marked as members are taken out of their containers before Qt would delete them as
 * children.
 */
#include "platform/widgets/Controls.h"

#include "platform/graphics/Script.h"
#include "platform/widgets/Dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QWheelEvent>

namespace {
constexpr const char* kMemberProperty = "member";
}

CQ_Label::CQ_Label(const QString& caption)
{
    SetCaption(caption);
}

CQ_Label::CQ_Label(const QString& caption, COLORREF colour) : CQ_Label(caption)
{
    SetColour(colour);
}

void CQ_Label::SetCaption(const QString& caption)
{
    // Without marks the two are equal, and the caption is shown as plain text, where < and & need
    // no escaping.
    if (WithoutScripts(caption) == caption)
        return SetPlainText(caption);
    m_caption = caption;
    setTextFormat(Qt::RichText);
    setText(ScriptsToHtml(caption));
}

void CQ_Label::SetPlainText(const QString& text)
{
    m_caption = text;
    setTextFormat(Qt::PlainText);
    setText(text);
}

void CQ_Label::SetColour(COLORREF colour)
{
    // The disabled colour is not set, so a label with a colour of its own still turns grey when it
    // is disabled.
    QPalette colours;
    colours.setColor(QPalette::Active, QPalette::WindowText, ToQColor(colour));
    colours.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(colour));
    setPalette(colours);
}

CReadout::CReadout(int width, Qt::Alignment alignment)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(alignment | Qt::AlignVCenter);
    setMargin(2);
    setMinimumWidth(width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

CButton::CButton(const QString& caption, Handler handler) : QPushButton(caption), onClick(std::move(handler))
{
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter in a field could
    // press one.
    setAutoDefault(false);
    setMinimumWidth(std::max(sizeHint().width(), fontMetrics().horizontalAdvance(caption) + 24));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, [this] {
        // The order matters: a button that cancels never gets to CommitEdits. Nor does one without
        // a handler.
        if (onClick && (cancels || CommitEdits(this)))
            onClick();
    });
}

CCheckBox::CCheckBox(const QString& caption) : QCheckBox(caption) {}

// Qt calls this for a click but not for setChecked, which keeps setters from reaching the handler.
// Returning early leaves the box as it was.
void CCheckBox::nextCheckState()
{
    if (!CommitEdits(this))
        return;
    QCheckBox::nextCheckState();
    CDialog::NotifyEdited(this, onClick);
}

class GroupButton : public QRadioButton
{
public:
    GroupButton(const QString& caption, CRadioGroup& group, int index)
        : QRadioButton(caption), m_group(group), m_index(index)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                         : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                                     : 0;
        if (step != 0 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            m_group.Step(m_index, step);
        else
            QRadioButton::keyPressEvent(event);
    }

    void changeEvent(QEvent* event) override
    {
        QRadioButton::changeEvent(event);
        // The button may have been the group's stop of Tab, or may now become it, so the stop is
        // placed anew once Qt has handled the change.
        if (event->type() == QEvent::EnabledChange)
            m_group.PlaceTabStop();
    }

    bool event(QEvent* event) override
    {
        const bool result = QRadioButton::event(event);
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            m_group.PlaceTabStop();
        return result;
    }

private:
    CRadioGroup& m_group;
    int m_index;
};

CRadioGroup::CRadioGroup(std::initializer_list<QString> captions)
{
    for (const QString& caption : captions) {
        const int value = GetCount();
        QRadioButton* button = m_buttons.emplace_back(std::make_unique<GroupButton>(caption, *this, value)).get();
        // The group, not the parent widget, says which buttons exclude each other.
        button->setAutoExclusive(false);
        QObject::connect(button, &QRadioButton::clicked, button, [this, button, value] {
            // Qt has already changed the clicked button. The old choice is shown again first, so
            // that it stands if the commit is refused; only then does the new value take effect.
            SetValue(m_value);
            if (!CommitEdits(button))
                return;
            SetValue(value);
            CDialog::NotifyEdited(button, onClick);
        });
    }
    PlaceTabStop();
}

void CRadioGroup::SetValue(int value)
{
    // Any value without a button, such as -1, clears them all. setChecked does not emit clicked,
    // so the handler is not called.
    m_value = value;
    for (int i = 0; i < GetCount(); ++i)
        m_buttons[i]->setChecked(i == value);
    PlaceTabStop();
}

void CRadioGroup::SetEnable(bool enable)
{
    for (const auto& button : m_buttons)
        button->setEnabled(enable);
}

bool CRadioGroup::MayChoose(int index) const
{
    const QRadioButton& button = *m_buttons[index];
    // isHidden() is also true of a button that has not been shown yet. The attribute singles out
    // those hidden by an explicit call, so the group works before its dialog opens.
    return button.isEnabled() && !(button.isHidden() && button.testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void CRadioGroup::Step(int from, int step)
{
    for (int i = 1; i < GetCount(); ++i) {
        // Adding GetCount() * i keeps the sum from going negative: with three buttons, a step of
        // -1 from 0 gives (0 - 1 + 3) % 3 = 2. The loop ends before it comes back to from.
        const int index = (from + step * i + GetCount() * i) % GetCount();
        if (MayChoose(index)) {
            QRadioButton& button = *m_buttons[index];
            button.setFocus(Qt::OtherFocusReason);
            // The choice follows only if the focus really moved. click() takes the same way as the
            // mouse, with its commit and its notice.
            if (button.hasFocus() && !button.isChecked())
                button.click();
            return;
        }
    }
}

void CRadioGroup::PlaceTabStop()
{
    // A chosen button that is disabled or hidden gives way to the first that can be chosen. If
    // there is none, stop remains -1 and no button takes Tab.
    int stop = m_value >= 0 && m_value < GetCount() && MayChoose(m_value) ? m_value : -1;
    for (int i = 0; i < GetCount() && stop < 0; ++i)
        stop = MayChoose(i) ? i : -1;
    for (int i = 0; i < GetCount(); ++i)
        m_buttons[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

CComboBox::CComboBox(const QStringList& items)
{
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(20);
    addItems(items);
    // Qt emits activated only when the user picks an item, even the same one again, and not for
    // setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this] { CDialog::NotifyEdited(this, onSelChange); });
}

void CComboBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
}

void CComboBox::wheelEvent(QWheelEvent* event)
{
    // An ignored event goes on to the parent, so an area around the list can still scroll.
    event->ignore();
}

void MarkAsMember(QWidget& widget)
{
    widget.setProperty(kMemberProperty, true);
}

void ReleaseMembers(QWidget& container)
{
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Setting no parent keeps Qt from deleting a member that its dialog destroys itself. The
        // member's own children go with it; widgets that are not marked, such as the stack inside
        // a tab control, are searched further down.
        if (child->property(kMemberProperty).toBool())
            child->setParent(nullptr);
        else
            ReleaseMembers(*child);
    }
}

CTabCtrl::CTabCtrl()
{
    setUsesScrollButtons(false);
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        FocusFirstField(false);
        // Adding the first page already changes the current one, so a control not yet visible
        // stays silent, as does a change made by SetCurSel.
        if (onSelChange && !m_quiet && isVisible())
            onSelChange();
    });
}

void CTabCtrl::keyPressEvent(QKeyEvent* event)
{
    // The base class turns the page first, so that FocusFirstField finds the new one as the
    // current widget.
    QTabWidget::keyPressEvent(event);
    const bool turned = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (turned && event->modifiers() & Qt::ControlModifier)
        FocusFirstField(true);
}

void CTabCtrl::FocusFirstField(bool fromTabs)
{
    // When the focus came along from the page before, or the keys turned the page; a click on a tab leaves it there.
    QWidget* page = currentWidget();
    QWidget* focused = QApplication::focusWidget();
    if (!page || !focused || (focused != page && !page->isAncestorOf(focused) && !(fromTabs && focused == tabBar())))
        return;
    // The focus chain is a ring through the whole window, so the search ends when it is back at
    // the page. In a radio group only the button that takes Tab qualifies, which is the chosen one
    // if it can be entered.
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && next->isVisible() && next->isEnabled() && !next->focusProxy() &&
            (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

CTabCtrl::~CTabCtrl()
{
    // The base destructor takes the pages out, which can change the current one; the handler would
    // then use members that are already destroyed.
    disconnect(this, nullptr, this, nullptr);
}

void CTabCtrl::AddTab(QWidget& page, const QString& caption)
{
    MarkAsMember(page);
    addTab(&page, caption);
}

void CTabCtrl::SetCurSel(int index)
{
    const QScopedValueRollback quiet(m_quiet, true);
    setCurrentIndex(index);
}

bool CTabCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Answering true swallows the event: the wheel never turns pages, and a press on a tab is lost
    // when the field being typed in cannot be committed.
    if (event->type() == QEvent::Wheel || (event->type() == QEvent::MouseButtonPress && !CommitEdits(this)))
        return true;
    return QTabWidget::eventFilter(watched, event);
}
