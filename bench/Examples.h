// The example designs on which the benchmarks run.
#pragma once

#include "core/model/Design.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class CArcSetDepth;
class CStg1RepEngine;

QString ExamplePath(const QString& name);
// The example's design, its first ground given `count` points on its edges, a millimetre up and down, so that none
// falls away.
QByteArray ExampleWithGroundOf(const QString& example, int count);

// The ACADS slope 1(a) of published-slopes.json, searched on the grid of centres and depths that `grid` sets.
struct SearchedSlope {
    std::unique_ptr<CDesign> design;
    CCase* slope = nullptr;
    CStg1RepEngine* engine = nullptr;

    explicit SearchedSlope(const std::function<void(CArcSetDepth& grid)>& grid);
};
