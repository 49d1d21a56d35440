// zelstage: the window, or with --batch the same calculations and outputs without one.
#include "host/Batch.h"
#include "host/MainWindow.h"
#include "platform/base/Terminal.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kFailed = 2;

int Fail(const QString& problem)
{
    PrintLine("zelstage: " + problem);
    return kFailed;
}

bool HasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << NameFromSystem(argv[i]);
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.problem.isEmpty())
        return Fail(line.problem);
    if (line.help) {
        std::fputs(Usage().toUtf8().constData(), stdout);
        return 0;
    }

    if (line.batch) {
        // Pages need fonts but no display, and standard error is kept for the one line that says why a batch failed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "*.warning=false");
    } else if (!HasDisplay()) {
        return Fail("画面がありません。画面なしで計算するには --batch を指定してください。");
    }
    argc = 1;
    QApplication application(argc, argv);
    QApplication::setApplicationName("zelStage");
    if (line.batch) {
        const QString problem = RunBatch(line);
        return problem.isEmpty() ? 0 : Fail(problem);
    }

    MainWindow window;
    window.show();
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &window, [&] { window.Open(line.file); });
    return QApplication::exec();
}
