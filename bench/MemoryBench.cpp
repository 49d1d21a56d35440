// What a long trial costs to keep, to save and to open: the catch wall on a grid of 17,381 candidates, and on a coarser
// grid with a ground of many points. Memory is the rise of the peak resident size over what the process held before,
// divided among the candidates; run each alone (--benchmark_filter), since a process's peak stays where an earlier one
// left it.
#include "Examples.h"
#include "core/file/DesignFile.h"
#include "core/model/Design.h"
#include "core/model/Progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <functional>
#include <string>

namespace {

// VmHWM, after clear_refs has set it to the present size. Only Linux keeps these.
double PeakBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) * 1024.0;
    }
    return 0.0;
}

double ResetPeakBytes()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return PeakBytes();
}

// The walls of the catch wall's trial at x 1 to 20 and heights up to 12, at a pitch of both.
std::unique_ptr<CDesign> TrialOf(OpenedDesign opened, double pitch)
{
    if (!opened.design)
        return nullptr;
    CCase& trial = *opened.design->m_Cases.GetCase(0);
    trial.m_Repeat.m_dXFrom = 1.0;
    trial.m_Repeat.m_dXTo = 20.0;
    trial.m_Repeat.m_dXPitch = pitch;
    trial.m_Repeat.m_dHTo = 12.0;
    trial.m_Repeat.m_dHPitch = pitch;
    return std::move(opened.design);
}

std::unique_ptr<CDesign> LongTrial()
{
    return TrialOf(OpenDesign(ExamplePath("catch-wall.json"), Calculate::kNothing), 0.1);
}

// A grid a quarter as fine each way, which on a ground of 5,000 points stays within the limit of the design's memory.
std::unique_ptr<CDesign> TrialOnGroundOf(int points)
{
    return TrialOf(ParseDesign(WithGroundOf("catch-wall", points), Calculate::kNothing), 0.4);
}

void MeasureTrial(benchmark::State& state, const std::function<std::unique_ptr<CDesign>()>& make)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CDesign> design = make();
        if (!design)
            return state.SkipWithError("the design did not open");
        CCase& trial = *design->m_Cases.GetCase(0);
        const double before = ResetPeakBytes();
        state.ResumeTiming();
        if (!trial.AddCalcResultData())
            return state.SkipWithError("the trial was refused");
        const double calculated = PeakBytes();
        const QTemporaryDir folder;
        if (!SaveDesign(*design, folder.filePath("long.json")).isEmpty())
            return state.SkipWithError("the design was not saved");
        const double count = trial.GetCalcRetCount();
        state.counters["candidates"] = count;
        state.counters["KB_each"] = (calculated - before) / count / 1.0e3;
        state.counters["KB_each_saved"] = (PeakBytes() - before) / count / 1.0e3;
    }
}

void TrialMemory(benchmark::State& state)
{
    MeasureTrial(state, LongTrial);
}

void TrialMemoryOnGround(benchmark::State& state)
{
    MeasureTrial(state, [points = int(state.range(0))] { return TrialOnGroundOf(points); });
}

void SaveOpen(benchmark::State& state)
{
    SetThreadCount(int(state.range(0)));
    std::unique_ptr<CDesign> design = LongTrial();
    if (!design || !design->m_Cases.GetCase(0)->AddCalcResultData())
        return state.SkipWithError("the trial was refused");
    const QTemporaryDir folder;
    const QString path = folder.filePath("long.json");
    const double count = design->m_Cases.GetCase(0)->GetCalcRetCount();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!SaveDesign(*design, path).isEmpty())
            return state.SkipWithError("the design was not saved");
        const double saving = clock.nsecsElapsed() / 1.0e9;
        clock.restart();
        const OpenedDesign opened = OpenDesign(path);
        if (!opened.design || opened.design->m_Cases.GetCase(0)->GetCalcRetCount() != count)
            return state.SkipWithError("the design did not open whole");
        state.counters["save_s"] = saving;
        state.counters["open_s"] = clock.nsecsElapsed() / 1.0e9;
        state.counters["file_KB_each"] = QFileInfo(path).size() / count / 1.0e3;
    }
    SetThreadCount(0);
}

// The largest designs that the limits allow: 19,929 candidates on the example's ground (x 1 to 22.8 by 0.1, with the
// heights of the trial above), and 2,695 on a ground of 5,000 points, on which each counts seven times; saved and
// opened again; and opened once more after its text was changed by one character, which makes it calculate every
// candidate again. The process has calculated before it opens, so its heap is warm; opening in a fresh one is measured
// too.
std::unique_ptr<CDesign> LargestOnTheExample()
{
    std::unique_ptr<CDesign> design = LongTrial();
    if (design)
        design->m_Cases.GetCase(0)->m_Repeat.m_dXTo = 22.8;
    return design;
}

std::unique_ptr<CDesign> LargestOnADenseGround()
{
    std::unique_ptr<CDesign> design = TrialOf(ParseDesign(WithGroundOf("catch-wall", 5000), Calculate::kNothing), 0.25);
    if (design)
        design->m_Cases.GetCase(0)->m_Repeat.m_dHPitch = 0.26;
    return design;
}

void LargestDesign(benchmark::State& state, std::unique_ptr<CDesign> (*make)())
{
    std::unique_ptr<CDesign> design = make();
    if (!design)
        return state.SkipWithError("the example did not open");
    double count = 0;
    const double before = ResetPeakBytes();
    for (const auto& each : design->m_Cases) {
        if (!each->RunTrial())
            return state.SkipWithError("a trial was refused");
        count += each->GetCalcRetCount();
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath("largest.json");
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!SaveDesign(*design, path).isEmpty())
            return state.SkipWithError("the design was not saved");
        state.counters["save_s"] = clock.nsecsElapsed() / 1.0e9;
        state.counters["MB_trial_and_save"] = (PeakBytes() - before) / 1.0e6;
        clock.restart();
        const OpenedDesign opened = OpenDesign(path);
        state.counters["open_s"] = clock.nsecsElapsed() / 1.0e9;
        if (!opened.design || opened.restored != count)
            return state.SkipWithError("the design was not made again from its file");
        // As a user who starts the program opens it.
        QProcess fresh;
        fresh.start(QCoreApplication::applicationFilePath(), {"--open", path});
        if (!fresh.waitForFinished(60000) || fresh.exitCode() != 0)
            return state.SkipWithError("the design did not open in a fresh process");
        const QList<QByteArray> figures = fresh.readAllStandardOutput().simplified().split(' ');
        if (figures.size() != 2 || figures[1].toDouble() != count)
            return state.SkipWithError("a fresh process did not make the design again from its file");
        state.counters["open_fresh_s"] = figures[0].toDouble();

        QFile file(path);
        QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();
        // The last digit of a number in the middle of the list.
        qsizetype digit = text.size() / 2;
        while (digit + 1 < text.size() && !(std::isdigit(uchar(text[digit])) && text[digit + 1] == ','))
            ++digit;
        if (digit + 1 >= text.size())
            return state.SkipWithError("the file has no number in its middle");
        text[digit] = text[digit] == '1' ? '2' : '1';
        QFile edited(path);
        if (!edited.open(QIODevice::WriteOnly) || edited.write(text) != text.size())
            return state.SkipWithError("the file could not be changed");
        edited.close();
        clock.restart();
        const OpenedDesign recalculated = OpenDesign(path);
        state.counters["open_edited_s"] = clock.nsecsElapsed() / 1.0e9;
        if (!recalculated.design || recalculated.restored != 0)
            return state.SkipWithError("an edited file was trusted");
    }
    state.counters["candidates"] = count;
    state.counters["file_KB_each"] = QFileInfo(path).size() / count / 1.0e3;
}

} // namespace

BENCHMARK_CAPTURE(LargestDesign, OnTheExample, LargestOnTheExample)->Apply(OnceInMilliseconds);
BENCHMARK_CAPTURE(LargestDesign, OnADenseGround, LargestOnADenseGround)->Apply(OnceInMilliseconds);
BENCHMARK(TrialMemory)->Apply(OnceInMilliseconds);
BENCHMARK(TrialMemoryOnGround)
    ->ArgName("points")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOpen)->ArgName("threads")->Arg(1)->Arg(0)->Apply(OnceInMilliseconds);
