// The example designs on which the benchmarks run.
#pragma once

#include <QString>

QString ExamplePath(const QString& name);
