// The page writer on 300 pages of tables, from the first SetPage to the saved file; and a search's report of thousands
// of pages, with the memory that it takes.
#include "Examples.h"
#include "core/drawing/ViewInf.h"
#include "core/slope/Stg1RepEngine.h"
#include "host/Report.h"
#include "print/InsAll3.h"
#include "print/Output.h"
#include "report/PrintChoices.h"
#include "stage/StageManage.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kPages = 300, kRows = 40, kColumns = 10;

const char* const kTemplate = R"(
@block 0
@header 斜面の安定計算 | {0}
## スライス一覧表
@table 12 18 8x17d
! 番号 | 区間 | $x$ (m) | $y$ (m) | $b$ (m) | $l$ (m) | $α$ (°) | $W$ (kN) | $N$ (kN) | $T$ (kN)
@block 1
| {0} | 円弧 | {2} | {3} | {4} | {5} | {6} | {7} | {8} | {9}
)";

void TablePages(benchmark::State& state, const char* name, decltype(print::SavePdf) save)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("List.qfm"));
    file.open(QIODevice::WriteOnly);
    file.write(kTemplate);
    file.close();
    for (auto _ : state) {
        std::vector<QString> fields(kColumns, "");
        CInsAll3 writer;
        writer.SetStart(&fields, folder.path());
        for (int row = 0; row < kPages * kRows; ++row) {
            if (row % kRows == 0) {
                writer.SetReturn();
                writer.SetPage("List.qfm", 0, "0");
            }
            for (int column = 0; column < kColumns; ++column)
                fields[column] = QString::number((row * 7919 + column * 104729) % 200000 / 1000.0, 'f', column ? 3 : 0);
            writer.SetPage("List.qfm", 1, "1");
        }
        writer.SetEnd();
        if (writer.m_PageList.size() != kPages || !save(writer, folder.filePath(name), {}).Done())
            state.SkipWithError("the pages were not written");
    }
}

BENCHMARK_CAPTURE(TablePages, Pdf, "list.pdf", print::SavePdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TablePages, Word, "list.docx", print::SaveWord)->Unit(benchmark::kMillisecond);

} // namespace

// The report of the ACADS search with 293,607 arcs, whose list of the arcs runs to 7,743 pages, to PDF and Word: the
// peak of the memory above what the search holds, with the job held whole and with its pages laid out as they go.
namespace {

struct SearchedReport {
    SearchedSlope searched{[](CArcSetDepth& grid) {
        grid.m_dXPitch = 0.1;
        grid.m_dYPitch = 0.25;
    }};
    CStageManage manager;

    SearchedReport()
    {
        PrepareSlopePrint(*searched.slope);
        manager.SetCasePtr(searched.slope);
    }
};

// Of the resident memory, in MB: the peak since the last reset, or what is resident now.
double ResidentMb(const char* key)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ')[0].toDouble() / 1024;
    return 0;
}

void ResetPeak()
{
    malloc_trim(0); // what an earlier run freed is not counted again
    QFile clear("/proc/self/clear_refs");
    clear.open(QIODevice::WriteOnly);
    clear.write("5");
}

void SearchReport(benchmark::State& state, bool whole, bool toWord)
{
    static SearchedReport searched;
    const QTemporaryDir folder;
    const QString path = folder.filePath(toWord ? "r.docx" : "r.pdf");
    for (auto _ : state) {
        ResetPeak();
        const double before = ResidentMb("VmRSS:");
        int pages = 0;
        bool done = false;
        if (whole) {
            CInsAll3 writer;
            searched.manager.SetInsatu(&writer);
            const print::OutputHooks figures{[&](CDC* dc) {
                ViewInf frame;
                searched.manager.DrawPrintPict(dc, &frame);
            }};
            done = (toWord ? print::SaveWord : print::SavePdf)(writer, path, figures).Done();
            pages = writer.PageCount();
        } else {
            Report report(searched.manager);
            done = (toWord ? report.SaveWord(path) : report.SavePdf(path)).Done();
            pages = report.GetPageCount();
        }
        if (!done || pages < 7000)
            state.SkipWithError("the report was not written");
        state.counters["peak_MB"] = ResidentMb("VmHWM:") - before;
        state.counters["pages"] = pages;
    }
}

BENCHMARK_CAPTURE(SearchReport, WholePdf, true, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SearchReport, WholeWord, true, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SearchReport, LaidOutAsItGoesPdf, false, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SearchReport, LaidOutAsItGoesWord, false, true)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
