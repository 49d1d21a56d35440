// The shape editor of the real window on a ground line of many points: each step with the view that it redraws.
#include "host/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

QAbstractButton* ButtonOf(QWidget& window, const QString& caption)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() == caption && button->isVisible())
            return button;
    }
    return nullptr;
}

// A zigzag of the given number of points, 10 mm apart.
QString Rows(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString("%1\t%2\n").arg(i * 0.01, 0, 'f', 2).arg(i % 2 * 0.01 + i * 0.003, 0, 'f', 3);
    return text;
}

// The argument is the number of points; each step is a paste of the whole line, a PageDown in the table and an undo.
void EditorOnALongLine(benchmark::State& state)
{
    MainWindow window;
    window.resize(1300, 900);
    window.show();
    window.EnterShape(SHAPE_GROUND);
    QApplication::clipboard()->setText(Rows(int(state.range(0))));
    QAbstractButton* paste = ButtonOf(window, "貼り付け");
    QAbstractButton* undo = ButtonOf(window, "元に戻す");
    QWidget* table = QApplication::focusWidget();
    if (!paste || !undo)
        return state.SkipWithError("no editor");
    const auto shown = [&] {
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.View().grab());
    };
    for (auto _ : state) {
        paste->click();
        shown();
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(table ? table : &window, &pageDown);
        shown();
        undo->click();
        shown();
    }
    if (ViewTool* editor = window.View().GetTool())
        editor->Cancel(); // nothing is left to undo, so it asks nothing
}
BENCHMARK(EditorOnALongLine)->ArgName("points")->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
