// The entry point of the benchmarks: Google Benchmark inside a Qt application without a display.
#include "Examples.h"

#include "core/file/DesignFile.h"
#include "core/model/Design.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

QString ExamplePath(const QString& name)
{
    return QString(ZEL_SOURCE_DIR) + "/examples/" + name;
}

namespace {
// `--open FILE`: opens the file in this fresh process, as a user who starts the program does, and writes how many
// seconds it took and how many candidates were made again from it. A benchmark starts it.
int OpenOnly(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QElapsedTimer clock;
    clock.start();
    const OpenedDesign opened = OpenDesign(QString::fromLocal8Bit(argv[2]));
    std::printf("%.4f %d\n", clock.nsecsElapsed() / 1.0e9, opened.design ? opened.restored : -1);
    return opened.design ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--open") == 0)
        return OpenOnly(argc, argv);
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
