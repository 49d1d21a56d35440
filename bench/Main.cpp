// The entry point of the benchmarks: Google Benchmark inside a Qt application without a display.
#include "Examples.h"

#include <QApplication>
#include <benchmark/benchmark.h>

QString ExamplePath(const QString& name)
{
    return QString(ZEL_SOURCE_DIR) + "/examples/" + name;
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
