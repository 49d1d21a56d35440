// The page writer on 300 pages of tables, from the first SetPage to the saved file.
#include "print/InsAll3.h"
#include "print/Output.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
