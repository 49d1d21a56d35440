// Formulas of a template: nested ever deeper, which is refused beyond a bound, and ever longer, which must cost in
// proportion to their length.
#include "print/InsAll3.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void SetFormula(benchmark::State& state, const QString& formula)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("Formula.qfm"));
    file.open(QIODevice::WriteOnly);
    file.write(("@block 0\n$ F = " + formula + "\n").toUtf8());
    file.close();
    for (auto _ : state) {
        std::vector<QString> fields{"1.5"};
        CInsAll3 writer;
        writer.SetStart(&fields, folder.path());
        writer.SetPage("Formula.qfm", 1, "0");
        writer.SetEnd();
        if (writer.m_PageList.empty() && writer.Errors().isEmpty())
            state.SkipWithError("the formula gave neither a page nor a fault");
    }
}

QString Nested(int depth)
{
    return QString("(").repeated(depth) + "a + {0}" + QString(")").repeated(depth);
}

// Beyond the bound of nesting the formula is refused at once.
void NestedFormula(benchmark::State& state)
{
    SetFormula(state, Nested(int(state.range(0))));
}

// Terms of 20 brackets each, which the formula breaks over many lines.
void LongFormula(benchmark::State& state)
{
    QStringList terms;
    for (int i = 0; i < state.range(0); ++i)
        terms << Nested(20);
    SetFormula(state, terms.join(" + "));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(NestedFormula)->Arg(25)->Arg(400)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(LongFormula)->RangeMultiplier(4)->Range(4, 256)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
