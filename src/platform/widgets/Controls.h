// The plain controls of a dialog. Each commits the field being typed in before it acts, and calls its handler only for
// what the user does, never for a setter.
#pragma once

#include "platform/graphics/Color.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <vector>

using Handler = std::function<void()>;

// A caption; {^3} is a superscript and {_B} a subscript.
class CQ_Label : public QLabel
{
public:
    explicit CQ_Label(const QString& caption = {});
    CQ_Label(const QString& caption, COLORREF colour);

    void SetCaption(const QString& caption);
    // A text of the user's, shown exactly as it is.
    void SetPlainText(const QString& text);
    QString GetCaption() const { return m_caption; }
    void SetColour(COLORREF colour);
    void SetEnabled(bool enable) { setEnabled(enable); }

private:
    QString m_caption;
};

// A sunken box that shows a computed value.
class CReadout : public CQ_Label
{
public:
    explicit CReadout(int width = 76, Qt::Alignment alignment = Qt::AlignRight);
};

class CButton : public QPushButton
{
public:
    explicit CButton(const QString& caption, Handler onClick = {});

    Handler onClick;
    bool cancels = false; // acts whatever is being typed
};

class CCheckBox : public QCheckBox
{
public:
    explicit CCheckBox(const QString& caption);

    Handler onClick;

    int GetValue() const { return isChecked(); }
    void SetValue(int on) { setChecked(on != 0); }

protected:
    void nextCheckState() override;
};

// Radio buttons that stand for 0, 1, 2 and so on; -1 is none. They can be laid out one by one: group[0].
// As in any desktop program the group is one stop of Tab, entered at its chosen button, and the arrow keys choose
// within it.
class CRadioGroup
{
public:
    CRadioGroup(std::initializer_list<QString> captions);
    CRadioGroup(const CRadioGroup&) = delete;
    CRadioGroup& operator=(const CRadioGroup&) = delete;

    Handler onClick;

    QRadioButton& operator[](int index) { return *m_buttons.at(index); }
    int GetCount() const { return int(m_buttons.size()); }
    int GetValue() const { return m_value; }
    void SetValue(int value);
    void SetEnable(bool enable);

private:
    friend class GroupButton;

    // The arrow keys on button `from`: the next button that can be chosen in that direction, round at the end.
    void Step(int from, int step);
    bool MayChoose(int index) const;
    // Only the chosen button takes Tab, or the first that can be chosen while none is.
    void PlaceTabStop();

    std::vector<std::unique_ptr<QRadioButton>> m_buttons;
    int m_value = -1;
};

// A drop-down list; its value is the index of the chosen item.
class CComboBox : public QComboBox
{
public:
    explicit CComboBox(const QStringList& items = {});

    Handler onSelChange;

    void SetItems(const QStringList& items);
    int GetValue() const { return currentIndex(); }
    void SetValue(int index) { setCurrentIndex(index); }

protected:
    // Scrolling past a list must not change a condition.
    void wheelEvent(QWheelEvent* event) override;
};

// Controls are members of their dialog, so a container that is a member too must let go of them before it dies.
void MarkAsMember(QWidget& widget);
void ReleaseMembers(QWidget& container);

template <typename Widget>
class Container : public Widget
{
public:
    using Widget::Widget;
    ~Container() override { ReleaseMembers(*this); }
};

// Members for controls that are enabled or hidden together: with a titled frame, and without.
using CGroupBox = Container<QGroupBox>;
using CPanel = Container<QWidget>;

class CTabCtrl : public Container<QTabWidget>
{
public:
    CTabCtrl();
    ~CTabCtrl() override;

    Handler onSelChange;

    // The page, usually a CPage, is not owned.
    void AddTab(QWidget& page, const QString& caption);
    int GetCurSel() const { return currentIndex(); }
    void SetCurSel(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A page that is changed to from the keyboard is entered at its first field, not where it was left.
    void FocusFirstField(bool fromTabs);

    bool m_quiet = false;
};
