// The calculations that a dialog starts, at the limits of their inputs: how long the window's thread goes without a
// chance to repaint, and how soon a cancel stops them.
#include "Examples.h"
#include "WatchingProgress.h"
#include "core/drawing/DrawSection.h"
#include "core/file/DesignFile.h"
#include "core/model/Design.h"
#include "core/slope/Contour.h"
#include "core/wall/CalcRet.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kPoints = CShape::kMostPoints;

// A slope of 5 km surveyed every metre, with two strata, the groundwater and a slip surface of as many points.
struct LongSlope {
    CDesign design;
    CCase& slope = *design.m_Cases.GetCase(0);

    explicit LongSlope(int mode)
    {
        const auto height = [](double x) { return 0.05 * x + 0.3 * std::sin(x / 7); };
        Points ground, stratum, water, slip;
        for (int i = 0; i < kPoints; ++i) {
            const double x = i;
            ground.emplace_back(x, height(x));
            stratum.emplace_back(x, height(x) - 4);
            water.emplace_back(x, height(x) - 2);
        }
        for (int i = 0; i < kPoints; ++i) {
            const double share = double(i) / (kPoints - 1);
            const double x = 10 + share * (kPoints - 21);
            slip.emplace_back(x, height(x) - 30 * std::sin(M_PI * share));
        }
        design.m_Slicing.maxWidth = 0.1;
        slope.SetAreaBottom(-100);
        slope.SetShapePoints(SHAPE_GROUND, ground);
        slope.SetShapePoints(SHAPE_WATER, water);
        slope.SetShapePoints(SHAPE_SLIP, slip);
        slope.SetTisoLines({stratum});
        slope.CreateTisoPolyProc();
        for (int i = 0; i < slope.GetTisoPropCount(); ++i) {
            slope.GetTisoProp(i)->m_dGanma = 18 + i;
            slope.GetTisoProp(i)->m_dC = 10 + 5 * i;
            slope.GetTisoProp(i)->m_dFai = 25 + 5 * i;
        }
        slope.m_nSiteiMode = mode;
        slope.m_bKentou.fill(true);
        slope.m_dKeikakuFs.fill(1.2);
        // Back-calculated: φ from the factor and the cohesion.
        slope.SetVFs(1.0, 0);
        slope.SetC(10, 0);
    }
};

void Watched(benchmark::State& state, const std::function<void()>& work)
{
    WatchingProgress watch;
    watch.cancelAtMs = state.range(0);
    for (auto _ : state)
        watch.Watch(work);
    state.counters["longest_gap_ms"] = double(watch.longestGapMs);
    if (watch.cancelledAtMs >= 0)
        state.counters["cancel_to_stop_ms"] = double(watch.endMs - watch.cancelledAtMs);
}

// The argument is the time after which the user cancels, -1 for none.
void Cancels(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("cancel_ms")->Arg(-1)->Arg(100)->Apply(OnceInMilliseconds);
}

void DesignatedSlipWhileWatched(benchmark::State& state, int mode)
{
    LongSlope section(mode);
    bool calculated = false;
    Watched(state, [&] { calculated = section.slope.CalcSiteiSuberi(); });
    state.counters["calculated"] = calculated;
    state.counters["Fs"] = section.slope.m_SiteiRes[mode].m_dFs[kCompleted];
}
BENCHMARK_CAPTURE(DesignatedSlipWhileWatched, BackCalculated, 0)->Apply(Cancels);
BENCHMARK_CAPTURE(DesignatedSlipWhileWatched, OfStrata, 1)->Apply(Cancels);

// The pocket of the two plans, cut by the line from its lower end off a ground of 5,000 points, as the dialog does
// after each entry.
void PocketWhileWatched(benchmark::State& state)
{
    OpenedDesign opened = ParseDesign(WithGroundOf("two-plans", kPoints), Calculate::kEverything);
    if (!opened.design)
        return state.SkipWithError(qPrintable(opened.problem));
    CCase& plan = *opened.design->m_Cases.GetCase(0);
    plan.m_Pocket.m_nMode = CPocket::kLowerEnd;
    plan.m_Pocket.m_ptLower = CDPoint(16, 4.5);
    plan.m_Pocket.m_dN = 2;
    Watched(state, [&] {
        plan.UpdatePocketLine();
        plan.m_Pocket.CalcVpocket(&plan, plan.GetExam());
        plan.m_Pocket.Judge();
    });
    const CShape* soil = plan.GetActiveShape(SHAPE_POCKET);
    state.counters["soil_points"] = soil ? double(static_cast<const CSpPocketLine*>(soil)->m_Polygon.size()) : 0;
    state.counters["ground_points"] = double(plan.GetExam()->CompletedGround().size());
}
BENCHMARK(PocketWhileWatched)->Apply(Cancels);

// The wall on fill of the two plans with every trial angle the dialog accepts.
void WallOnFillWhileWatched(benchmark::State& state)
{
    const OpenedDesign opened = OpenDesign(ExamplePath("two-plans.json"), Calculate::kNothing);
    if (!opened.design)
        return state.SkipWithError(qPrintable(opened.problem));
    CKotei& wall = opened.design->m_Kotei;
    wall.m_dWedgeStart = 1;
    wall.m_dWedgeEnd = 89;
    wall.m_dAngle = 1;
    bool calculated = false;
    Watched(state, [&] { calculated = wall.CalcAntei(); });
    state.counters["calculated"] = calculated;
}
BENCHMARK(WallOnFillWhileWatched)->Apply(Cancels);

// The recognition of the strata that the basic stage starts, on the long slope's lines.
void StrataWhileWatched(benchmark::State& state)
{
    LongSlope section(1);
    bool recognised = false;
    Watched(state, [&] { recognised = section.slope.CreateTisoPolyProc(); });
    state.counters["recognised"] = recognised;
}
BENCHMARK(StrataWhileWatched)->Arg(-1)->Apply(OnceInMilliseconds);

// The catch wall's 10,000 candidates costed again, as after a change of the unit prices.
void CostAgainWhileWatched(benchmark::State& state)
{
    QString problem;
    const std::unique_ptr<CDesign> design = CatchWallOnALargeGrid(problem);
    if (!design)
        return state.SkipWithError(qPrintable(problem));
    CCase& trial = *design->m_Cases.GetCase(0);
    if (!trial.AddCalcResultData())
        return state.SkipWithError("the trial was refused");
    Watched(state, [&] {
        CStandard& first = design->m_Price.m_Kousyu.at(0).m_Syubetu.at(0).m_Standards.at(0);
        first.m_dTanka = ValueOr(first.m_dTanka, 1000.0) * 1.1;
        trial.SetPriceInfo();
    });
    state.counters["candidates"] = trial.GetCalcRetCount();
}
BENCHMARK(CostAgainWhileWatched)->Arg(-1)->Apply(OnceInMilliseconds);

} // namespace

namespace {

// The ACADS slope searched with as many arcs as the limit allows: on 2,337 centres with 855 depths each, or on
// 1,002,001 centres with one.
SearchedSlope& AtTheLimit(bool manyCentres)
{
    static SearchedSlope depths([](CArcSetDepth& grid) { grid.m_dRPitch = 5.0 / 854; });
    static SearchedSlope centres([](CArcSetDepth& grid) {
        static_cast<CCenterMesh&>(grid) = {18, 28, 0.01, 18, 28, 0.01};
        grid.m_dRStart = grid.m_dREnd = 3;
    });
    return manyCentres ? centres : depths;
}

// What the search dialog does with the list of trials, and the contour of the least factors that the view draws.
void SearchAtTheLimitWhileWatched(benchmark::State& state, bool manyCentres, int what)
{
    CStg1RepEngine& engine = *AtTheLimit(manyCentres).engine;
    engine.GetSerialRes(1);
    Watched(state, [&] {
        if (what == 0)
            engine.SortSerial(engine.GetSerialRes(0), CRepMeshPoint::kKeyFs + kCompleted, false);
        else if (what == 1)
            engine.GetSerialRes(1);
        else if (what == 3) {
            // Only the trials less than 2 m deep, and the critical ones of each situation among them.
            engine.GetRepKeyPtr()->m_bDepth = true;
            engine.GetRepKeyPtr()->m_dDepth = 2;
            engine.GetSerialRes(1);
            engine.GetRepKeyPtr()->m_bDepth = false;
        } else
            benchmark::DoNotOptimize(CContour(*engine.GetResultMesh(), *engine.GetRepKeyPtr(), kCompleted));
    });
    state.counters["trials"] = engine.GetTotalRepCount();
}
BENCHMARK_CAPTURE(SearchAtTheLimitWhileWatched, SortDepths, false, 0)->Arg(-1)->Apply(OnceInMilliseconds);
BENCHMARK_CAPTURE(SearchAtTheLimitWhileWatched, FilterDepths, false, 1)->Arg(-1)->Apply(OnceInMilliseconds);
BENCHMARK_CAPTURE(SearchAtTheLimitWhileWatched, FilterDepthsByDepth, false, 3)->Arg(-1)->Apply(OnceInMilliseconds);
BENCHMARK_CAPTURE(SearchAtTheLimitWhileWatched, ContourDepths, false, 2)->Arg(-1)->Apply(OnceInMilliseconds);
BENCHMARK_CAPTURE(SearchAtTheLimitWhileWatched, SortCentres, true, 0)->Arg(-1)->Apply(OnceInMilliseconds);
BENCHMARK_CAPTURE(SearchAtTheLimitWhileWatched, FilterCentres, true, 1)->Arg(-1)->Apply(OnceInMilliseconds);
BENCHMARK_CAPTURE(SearchAtTheLimitWhileWatched, ContourCentres, true, 2)->Arg(-1)->Apply(OnceInMilliseconds);

// The section of the two plans on a ground of 5,000 points, with its candidate, written for CAD.
void CadExportWhileWatched(benchmark::State& state)
{
    OpenedDesign opened = ParseDesign(WithGroundOf("two-plans", kPoints), Calculate::kEverything);
    if (!opened.design)
        return state.SkipWithError(qPrintable(opened.problem));
    const QString path = QDir::temp().filePath("zel-bench.dxf");
    QString problem;
    Watched(state, [&] { problem = SaveDxf(*opened.design->m_Cases.GetCase(0), path); });
    state.counters["KB"] = double(QFileInfo(path).size()) / 1000;
    QFile::remove(path);
    if (!problem.isEmpty())
        state.SkipWithError(qPrintable(problem));
}
BENCHMARK(CadExportWhileWatched)->Arg(-1)->Apply(OnceInMilliseconds);

} // namespace
