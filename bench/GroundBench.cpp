// A ground line of many points, as a fine survey gives it, through all that opening an example calculates: on the
// catch wall the recognition of the strata, the trial and the arc search; on the two plans the pocket and the wall on
// fill as well; on the published slopes the slip surfaces.
#include "Examples.h"
#include "core/file/DesignFile.h"
#include "core/geometry/Polyline.h"
#include "core/model/Design.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

void GroundOfManyPoints(benchmark::State& state, const char* example)
{
    const QByteArray json = ExampleWithGroundOf(example, int(state.range(0)));
    const std::size_t before = mallinfo2().uordblks;
    std::size_t most = 0;
    for (auto _ : state) {
        const OpenedDesign opened = ParseDesign(json, Calculate::kEverything);
        if (!opened.design)
            return state.SkipWithError(qPrintable(opened.problem));
        most = std::max<std::size_t>(most, mallinfo2().uordblks - before);
    }
    state.counters["MB"] = double(most) / 1.0e6;
}
// Beyond 5,000 points a line is refused.
void Counts(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("points")->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(GroundOfManyPoints, CatchWall, "catch-wall")->Apply(Counts);
BENCHMARK_CAPTURE(GroundOfManyPoints, TwoPlans, "two-plans")->Apply(Counts);
BENCHMARK_CAPTURE(GroundOfManyPoints, PublishedSlopes, "published-slopes")->Apply(Counts);

// The check that a pocket's outline of that many vertices does not cross itself: a surveyed top, a straight floor.
void PocketOutlineOfManyPoints(benchmark::State& state)
{
    Points outline;
    for (int i = 0; i < state.range(0) - 2; ++i)
        outline.emplace_back(i * 0.01, 2 + i % 2 * 0.01);
    outline.emplace_back(outline.back().x, 0);
    outline.emplace_back(0, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(PolygonCrossesItself(outline));
}
BENCHMARK(PocketOutlineOfManyPoints)->ArgName("points")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
