// The example designs on which the benchmarks run.
#pragma once

#include "core/model/Design.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

class CArcSetDepth;
class CStg1RepEngine;

QString ExamplePath(const QString& name);

// One run, timed by the clock on the wall, in milliseconds: for work that lasts long enough alone.
inline void OnceInMilliseconds(benchmark::internal::Benchmark* bench)
{
    bench->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The catch wall on a grid of 10,000 candidates, not yet calculated; no design when the example cannot be opened.
std::unique_ptr<CDesign> CatchWallOnALargeGrid(QString& problem);

// The example's first ground with `count` points on its edges, a millimetre up and down, so that none falls away.
QByteArray WithGroundOf(const QString& example, int count);

// The ACADS slope 1(a) of published-slopes.json, searched on the grid of centres and depths that `grid` sets.
struct SearchedSlope {
    std::unique_ptr<CDesign> design;
    CCase* slope = nullptr;
    CStg1RepEngine* engine = nullptr;

    explicit SearchedSlope(const std::function<void(CArcSetDepth& grid)>& grid);
};
