// The list of the search dialog on the ACADS slope with 236,037 trials: how long it takes to open, to sort by a column
// and to filter, each with the list drawn on the screen.
#include "Examples.h"
#include "rundlg/slope/RepEnkoCalcDlg.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

SearchedSlope& Searched()
{
    static SearchedSlope searched([](CArcSetDepth& grid) { grid.m_dRPitch = 0.05; });
    return searched;
}

// A dialog on the searched slope, shown and drawn.
struct ShownDialog {
    CRepEnkoCalcDlg dialog;

    ShownDialog()
    {
        dialog.SetCase(Searched().slope);
        dialog.SetRepEngine(Searched().engine);
        Show();
    }
    ~ShownDialog() { dialog.DestroyWindow(); }

    void Show()
    {
        dialog.Create();
        dialog.show();
        QApplication::processEvents();
    }
};

void SearchListOpens(benchmark::State& state)
{
    for (auto _ : state) {
        ShownDialog shown;
    }
    state.counters["trials"] = Searched().engine->GetTotalRepCount();
}
BENCHMARK(SearchListOpens)->Unit(benchmark::kMillisecond)->MinTime(2);

void SearchListSorts(benchmark::State& state)
{
    ShownDialog shown;
    int col = 3;
    for (auto _ : state) {
        shown.dialog.OnSortColumn(col = col == 3 ? 4 : 3);
        QApplication::processEvents();
    }
}
BENCHMARK(SearchListSorts)->Unit(benchmark::kMillisecond)->MinTime(2);

void SearchListFilters(benchmark::State& state)
{
    ShownDialog shown;
    CRepeateKey& key = *Searched().engine->GetRepKeyPtr();
    key.m_dDepth = 2;
    for (auto _ : state) {
        key.m_bDepth = !key.m_bDepth;
        shown.dialog.ApplyFilter();
        QApplication::processEvents();
    }
    key.m_bDepth = 0;
}
BENCHMARK(SearchListFilters)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
