// The search for the critical arc on the ACADS slope, and the list of its trials.
#include "WatchingProgress.h"
#include "core/model/Design.h"
#include "core/model/Progress.h"

#include <benchmark/benchmark.h>

namespace {

// With a pitch of 0.1 m in depth there are 119,187 arcs.
CCase& Acads(CDesign& design, double depthPitch)
{
    CCase& slope = *design.m_Cases.GetCase(0);
    slope.SetAreaBottom(-9);
    slope.SetShapePoints(SHAPE_GROUND, {{0, 13}, {5, 13}, {25, 3}, {30, 3}});
    slope.CreateTisoPolyProc();
    slope.GetTisoProp(0)->m_dGanma = 20;
    slope.GetTisoProp(0)->m_dC = 3;
    slope.GetTisoProp(0)->m_dFai = 19.6;
    slope.m_bKentou[kCompleted] = true;

    CStg1RepEngine& engine = *slope.GetStg1EnginePtr();
    CArcSetDepth& arcs = engine.ArcSet<CArcSetDepth>();
    engine.SetIDRepSet(arcs.WhatKind());
    static_cast<CCenterMesh&>(arcs) = {18, 28, 0.25, 18, 32, 0.25};
    arcs.m_dRStart = 1;
    arcs.m_dREnd = 6;
    arcs.m_dRPitch = depthPitch;
    return slope;
}

// From the case to the listed trials. The argument is the number of threads.
void SlopeSearch(benchmark::State& state)
{
    CDesign design;
    CCase& slope = Acads(design, 0.1);
    CStg1RepEngine& engine = *slope.GetStg1EnginePtr();
    SetThreadCount(int(state.range(0)));
    for (auto _ : state)
        engine.CalcLoop(nullptr, &slope);
    SetThreadCount(0);
    state.counters["arcs"] = {double(engine.GetTotalRepCount()), benchmark::Counter::kIsIterationInvariantRate};
    state.counters["Fs"] = engine.GetMinFs(kCompleted, engine.GetSerialRes(0));
}
BENCHMARK(SlopeSearch)->Arg(1)->Arg(8)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// The window's side of the search of 586,587 arcs: the longest time without a chance to repaint.
void SlopeSearchWhileWatched(benchmark::State& state)
{
    CDesign design;
    CCase& slope = Acads(design, 0.02);
    CStg1RepEngine& engine = *slope.GetStg1EnginePtr();
    WatchingProgress watch;
    for (auto _ : state)
        engine.CalcLoop(nullptr, &slope);
    state.counters["arcs"] = engine.GetTotalRepCount();
    state.counters["longest_gap_ms"] = double(watch.longestGapMs);
}
BENCHMARK(SlopeSearchWhileWatched)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void SlopeFilterAndSort(benchmark::State& state)
{
    CDesign design;
    CCase& slope = Acads(design, 0.05);
    CStg1RepEngine& engine = *slope.GetStg1EnginePtr();
    engine.CalcLoop(nullptr, &slope);
    for (auto _ : state)
        engine.SortSerial(engine.GetSerialRes(1), CRepMeshPoint::kKeyFs + kCompleted, false);
    state.counters["trials"] = engine.GetTotalRepCount();
}
BENCHMARK(SlopeFilterAndSort)->Unit(benchmark::kMillisecond);

} // namespace
