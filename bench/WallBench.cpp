// Whole candidates a second: the catch wall with all its load cases and stress checks, on a grid of 10,000.
#include "Examples.h"
#include "core/file/DesignFile.h"
#include "core/model/Design.h"
#include "core/model/Progress.h"

#include <QElapsedTimer>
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

BENCHMARK(WallTrial)->ArgName("threads")->Arg(1)->Arg(8)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);

// What a window would see of a trial: the longest time between two chances to repaint, and the time that a cancel
// takes to stop the work.
struct WatchingProgress : ProgressSink {
    qint64 cancelAtMs = -1; // never
    QElapsedTimer sinceBegin;
    qint64 lastMs = 0;
    qint64 longestGapMs = 0;
    qint64 cancelledAtMs = -1;
    qint64 endMs = 0;

    void Begin(const QString&) override
    {
        sinceBegin.start();
        lastMs = 0;
        longestGapMs = 0;
        cancelledAtMs = -1;
    }
    bool Advance(std::size_t, std::size_t) override
    {
        Note();
        if (cancelAtMs >= 0 && lastMs >= cancelAtMs && cancelledAtMs < 0)
            cancelledAtMs = lastMs;
        return cancelledAtMs < 0;
    }
    void End() override
    {
        Note();
        endMs = lastMs;
    }
    void Note()
    {
        const qint64 now = sinceBegin.elapsed();
        longestGapMs = std::max(longestGapMs, now - lastMs);
        lastMs = now;
    }
};

// The catch wall strengthened by its crest width B1 up to 99.999 m in steps of a millimetre: every candidate may try
// up to 99,000 walls. The argument is the time after which the user cancels, -1 for none.
void WallTrialWhileStrengthening(benchmark::State& state)
{
    const OpenedDesign opened = OpenDesign(ExamplePath("catch-wall.json"), Calculate::kNothing);
    if (!opened.design)
        return state.SkipWithError(qPrintable(opened.problem));
    CCase& trial = *opened.design->m_Cases.GetCase(0);
    trial.m_Repeat.m_nZoukyou = CRepeat::kCrestWidth;
    trial.m_Repeat.m_dZoukyou[CRepeat::kCrestWidth][CRepeat::kTo] = 99.999;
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
