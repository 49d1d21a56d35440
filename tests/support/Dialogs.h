// Driving dialogs as a user does, by the captions that they show.
#pragma once

#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"
#include "support/Paths.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

// Answers message boxes and file dialogs, and keeps the messages.
struct ScriptedUser : Respondent {
    QStringList messages;
    std::deque<int> answers; // when there are none left: IDOK or IDYES
    QString file;
    QStringList proposals; // the files that the file dialogs proposed
    std::optional<COLORREF> colour;

    int Message(const QString& text, int style) override
    {
        messages << text;
        if (answers.empty())
            return (style & 0xF) >= MB_YESNOCANCEL ? IDYES : IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString File(const QString& proposal) override
    {
        proposals << proposal;
        return file;
    }
    std::optional<COLORREF> Colour() override { return colour; }
};

// The visible widgets of a kind, in reading order: top down, then left to right.
template <typename Kind>
std::vector<Kind*> Visible(QWidget& window)
{
    QApplication::processEvents();
    std::vector<Kind*> found;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* match = dynamic_cast<Kind*>(child); match && child->isVisible() && child->window() == window.window())
            found.push_back(match);
    }
    std::ranges::stable_sort(found, {}, [&](QWidget* widget) {
        const QPoint middle = widget->mapTo(window.window(), widget->rect().center());
        return std::pair(middle.y() / 4, middle.x());
    });
    return found;
}

// The nth visible button, check box or radio button with this caption.
inline QAbstractButton& FindButton(QWidget& window, const QString& caption, int nth = 0)
{
    for (QAbstractButton* button : Visible<QAbstractButton>(window)) {
        if (button->text() == caption && nth-- == 0)
            return *button;
    }
    throw std::runtime_error("no button " + caption.toStdString());
}

inline void Click(QWidget& window, const QString& caption, int nth = 0)
{
    FindButton(window, caption, nth).click();
}

// The nth field to the right of the (`which`th) label that contains this text.
inline CQ_Edit& FindField(QWidget& window, const QString& label, int nth = 0, int which = 0)
{
    for (CQ_Label* caption : Visible<CQ_Label>(window)) {
        if (!caption->GetCaption().contains(label) || which-- > 0)
            continue;
        const QRect place(caption->mapToGlobal(QPoint()), caption->size());
        for (CQ_Edit* edit : Visible<CQ_Edit>(window)) {
            const QPoint middle = edit->mapToGlobal(edit->rect().center());
            if (middle.x() > place.left() && std::abs(middle.y() - place.center().y()) < 10 && nth-- == 0)
                return *edit;
        }
        break;
    }
    throw std::runtime_error("no field beside " + label.toStdString());
}

// Replaces the text key by key, and stays in the field.
inline void Type(QLineEdit& edit, const QString& text)
{
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    for (QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(&edit, &key);
    }
}

// Types and leaves the field.
inline void Enter(CQ_Edit& edit, const QString& text)
{
    Type(edit, text);
    edit.Commit();
}

inline void ChooseTab(QWidget& window, int index)
{
    Visible<CTabCtrl>(window).at(0)->setCurrentIndex(index);
}

inline CSpreadSheet& FindGrid(QWidget& window, int nth = 0)
{
    return *Visible<CSpreadSheet>(window).at(nth);
}

// Row 0 is the column's title.
inline void ClickCell(CSpreadSheet& grid, int col, int row)
{
    QApplication::processEvents();
    const QModelIndex index = grid.model()->index(row > 0 ? row - 1 : 0, col - 1);
    grid.scrollTo(index);
    if (row == 0)
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          {grid.columnViewportPosition(col - 1) + 12, 5});
    else
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
}

// Types into a cell and leaves it being edited.
inline void TypeInCell(CSpreadSheet& grid, int col, int row, const QString& text)
{
    ClickCell(grid, col, row);
    QTest::keyClick(&grid, Qt::Key_F2);
    Type(*Visible<CQ_Edit>(grid).at(0), text);
}

// Runs `open`, and `use` on the modal dialog that it brings up. A dialog that is still open afterwards is cancelled.
inline void WithModal(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& use)
{
    const QWidget* before = QApplication::activeModalWidget();
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer<QWidget> dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == before)
            return;
        watch.stop();
        opened = true;
        try {
            use(*dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (dialog && dialog->isVisible())
            dialog->close();
    });
    watch.start(1);
    open();
    EXPECT_TRUE(opened) << "no dialog opened";
}

// The modeless dialog with this caption; none when it is not shown.
inline QWidget* FindWindow(const QString& caption)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == caption)
            return window;
    }
    return nullptr;
}

// The same, for a test that cannot go on without it.
inline QWidget& ShownWindow(const QString& caption)
{
    if (QWidget* window = FindWindow(caption))
        return *window;
    throw std::runtime_error("no window " + caption.toStdString());
}

// Checks that a window clips no text and fits a screen, and leaves its picture in build/pictures.
inline void Inspect(QWidget& window, const QString& name)
{
    QApplication::processEvents();
    for (QWidget* widget : Visible<QWidget>(window)) {
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if ((label && !label->wordWrap() && !label->text().isEmpty()) || (button && !button->text().isEmpty())) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width())
                << name.toStdString() << " clips " << (label ? label->text() : button->text()).toStdString();
        }
    }
    EXPECT_LE(window.height(), 1000) << name.toStdString();
    EXPECT_LE(window.width(), 1600) << name.toStdString();
    EXPECT_TRUE(window.grab().save(PicturePath(name + ".png")));
}
