// Whole candidates a second: the catch wall with all its load cases and stress checks, on a grid of 10,000.
#include "Examples.h"
#include "core/file/DesignFile.h"
#include "core/model/Design.h"
#include "core/model/Progress.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

double MegabytesInUse()
{
    return double(mallinfo2().uordblks) / 1.0e6;
}

void WallTrial(benchmark::State& state)
{
    const OpenedDesign opened = OpenDesign(ExamplePath("catch-wall.json"), Calculate::kNothing);
    if (!opened.design)
        return state.SkipWithError(qPrintable(opened.problem));
    CCase& trial = *opened.design->m_Cases.GetCase(0);
    trial.m_Repeat.m_dXTo = 8.97;
    trial.m_Repeat.m_dXPitch = 0.03;
    trial.m_Repeat.m_dHTo = 4.98;
    trial.m_Repeat.m_dHPitch = 0.02;

    SetThreadCount(int(state.range(0)));
    const double before = MegabytesInUse();
    for (auto _ : state) {
        if (!trial.AddCalcResultData())
            state.SkipWithError("the trial was refused");
    }
    SetThreadCount(0);
    state.SetItemsProcessed(state.iterations() * trial.GetCalcRetCount());
    state.counters["candidates"] = trial.GetCalcRetCount();
    state.counters["MB"] = MegabytesInUse() - before;
}

} // namespace

BENCHMARK(WallTrial)->ArgName("threads")->Arg(1)->Arg(8)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);
