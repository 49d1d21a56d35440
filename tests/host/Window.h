// The real main window, with a scripted user before it.
#pragma once

#include "host/MainWindow.h"
#include "host/ShapeEditor.h"
#include "support/Designs.h"
#include "support/Dialogs.h"

#include <QClipboard>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

// The fixture under the window tests. Members are destroyed in reverse order, so the window goes
// first, while the scripted user and the folder with its files still exist.
struct Window : testing::Test {
    QTemporaryDir folder;
    ScriptedUser user;
    MainWindow window;

    Window()
    {
        // A fixed size keeps the scale of the view, and with it the error of a clicked point, the
        // same from run to run.
        window.resize(1300, 900);
        window.show();
        QApplication::processEvents();
    }

    CCase& Case() { return window.Case(); }
    // Hands over the messages so far, joined by "|", and empties the list. A second call in a row
    // gives "", so a test calls it to discard what came before.
    std::string Said() { return std::exchange(user.messages, {}).join('|').toStdString(); }

    QString Write(const QString& name, const QByteArray& contents)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
        // The file closes as it goes out of scope, so the contents are written out before the
        // caller opens the name.
        return file.fileName();
    }

    // The examples name an examined candidate, so opening them calculates.
    void OpenExample(const QString& name, const JsonEdits& edits = {})
    {
        ASSERT_TRUE(window.Open(Write(name + ".json", ExampleJson(name, edits)))) << Said();
    }

    // As from the menu, but also when that is disabled.
    void Choose(const QString& caption)
    {
        const auto command = std::ranges::find(Commands(), caption, &Command::caption);
        // An assertion here leaves only this function, and the calling test goes on.
        ASSERT_NE(command, Commands().end()) << caption.toStdString();
        window.Run(*command);
        QApplication::processEvents();
    }

    // Turns drawing coordinates into a pixel at the current scale, so the result is out of date
    // once the view is scaled or moved.
    QPoint At(double x, double y) { return window.View().GetViewInf()->LPtoDP({x, y}).toPoint(); }

    void ClickAt(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&window.View(), button, {}, At(x, y));
    }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&window.View(), Qt::LeftButton, {}, from);
        // Built by hand so that the event carries the left button as held, which makes the move a
        // drag.
        QMouseEvent move(QEvent::MouseMove, to, window.View().mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&window.View(), &move);
        QTest::mouseRelease(&window.View(), Qt::LeftButton, {}, to);
    }

    void PasteRows(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        Click(window, "貼り付け");
    }
};

// A clicked point is as exact as a pixel.
MATCHER_P2(IsNear, x, y, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    // Each axis is judged alone: 3.1 passes for 3, and 3.2 does not.
    return std::abs(arg.x - x) < 0.11 && std::abs(arg.y - y) < 0.11;
}
