// Whole candidates a second: the catch wall with all its load cases and stress checks, on a grid of 10,000.
#include "Examples.h"
#include "WatchingProgress.h"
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
    QString problem;
    const std::unique_ptr<CDesign> design = CatchWallOnALargeGrid(problem);
    if (!design)
        return state.SkipWithError(qPrintable(problem));
    CCase& trial = *design->m_Cases.GetCase(0);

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

BENCHMARK(WallTrial)->ArgName("threads")->Arg(1)->Arg(8)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);

// The catch wall strengthened by its crest width B1 up to 50 m in steps of a millimetre: each of its 20 candidates
// may try some 49,000 walls, as many as the limit of work allows. The argument is the time after which the user
// cancels, -1 for none.
void WallTrialWhileStrengthening(benchmark::State& state)
{
    const OpenedDesign opened = OpenDesign(ExamplePath("catch-wall.json"), Calculate::kNothing);
    if (!opened.design)
        return state.SkipWithError(qPrintable(opened.problem));
    CCase& trial = *opened.design->m_Cases.GetCase(0);
    trial.m_Repeat.m_nZoukyou = CRepeat::kCrestWidth;
    trial.m_Repeat.m_dZoukyou[CRepeat::kCrestWidth][CRepeat::kTo] = 50;
    trial.m_Repeat.m_dZoukyou[CRepeat::kCrestWidth][CRepeat::kPitch] = 0.001;
    // Ground that bears almost nothing fails every wall, the wider the worse.
    for (int i = 0; i < trial.GetTisoPropCount(); ++i)
        trial.GetTisoProp(i)->m_dQa = 1;
    WatchingProgress watch;
    watch.cancelAtMs = state.range(0);
    bool ran = false;
    for (auto _ : state)
        ran = trial.AddCalcResultData();
    state.counters["ran"] = ran;
    state.counters["candidates"] = trial.GetCalcRetCount();
    state.counters["longest_gap_ms"] = double(watch.longestGapMs);
    if (watch.cancelledAtMs >= 0)
        state.counters["cancel_to_stop_ms"] = double(watch.endMs - watch.cancelledAtMs);
}

BENCHMARK(WallTrialWhileStrengthening)
    ->ArgName("cancel_ms")
    ->Arg(-1)
    ->Arg(1000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
