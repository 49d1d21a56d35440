#include "host/Batch.h"

#include "common/HostApp.h"
#include "core/drawing/DrawSection.h"
#include "core/file/DesignFile.h"
#include "host/Report.h"
#include "host/Summary.h"
#include "platform/base/StagedOutputs.h"
#include "platform/base/Terminal.h"
#include "report/PrintChoices.h"
#include "stage/StageManage.h"

#include <cstdio>

namespace {

void Say(const QString& text)
{
    const QByteArray bytes = (text + '\n').toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
}

// The chapters that the file asks for, as far as there are data for them; when it asks for none, all that there are.
void SelectChapters(CCase& target)
{
    const PrintFlags available = AvailableChapters(target);
    const bool asked = std::count(target.m_bPrnChk.begin(), target.m_bPrnChk.begin() + PRNCHK_OURYOKU, true) > 0;
    for (int flag = 0; flag < CCase::kPrnChkCount; ++flag)
        target.SetPrnChk(flag, available[flag] && (!asked || target.GetPrnChk(flag)));
}

// Each report goes to its staged file; `written` gets a line for each.
QString WriteReports(CDesign& design, const CommandLine& line, const StagedOutputs& outputs, QStringList& written)
{
    CCase& active = *design.m_Cases.GetActiveCasePtr();
    SelectChapters(active);
    // A slope without a wall has the report of its stability alone, as its own dialogs print it.
    if (!PrepareSelectedPrint(active) && !(active.GetCalcRetCount() == 0 && PrepareSlopePrint(active)) &&
        !design.m_Kotei.IsCalculated())
        return line.file + ": ケース「" + active.GetName() + "」には印刷できる計算結果がありません。";

    CStageManage manager;
    manager.SetCasePtr(&active);
    // The figures of the section are drawn as the window showed them when the design was saved.
    manager.SetStage(std::max(design.m_nStage, 0));
    for (const QString& path : line.reports) {
        active.m_bPrnWord = IsWordFile(path);
        Report report(manager, design.m_Kotei.IsCalculated());
        const QString staged = outputs.PathFor(path);
        const QString error = (active.m_bPrnWord ? report.SaveWord(staged) : report.SavePdf(staged)).error;
        if (!error.isEmpty())
            return error.contains(staged) ? error : path + ": " + error;
        written << QString("計算書: %1 (%2ページ)").arg(Printable(path), QString::number(report.GetPageCount()));
    }
    return {};
}

// Writes every output to its staged file, and answers the first failure.
QString WriteOutputs(CDesign& design, const CommandLine& line, const StagedOutputs& outputs, QStringList& written)
{
    // The design is saved first, with the print flags that it came with.
    if (!line.save.isEmpty()) {
        if (const QString problem = SaveDesign(design, outputs.PathFor(line.save)); !problem.isEmpty())
            return problem;
        design.m_strPath = AbsoluteName(line.save);
        written << "設計ファイル: " + Printable(line.save);
    }
    if (!line.cad.isEmpty()) {
        const QString problem = SaveDxf(*design.m_Cases.GetActiveCasePtr(), outputs.PathFor(line.cad));
        if (!problem.isEmpty())
            return problem;
        written << "CAD: " + Printable(line.cad);
    }
    return line.reports.isEmpty() ? QString() : WriteReports(design, line, outputs, written);
}

} // namespace

QString RunBatch(const CommandLine& line)
{
    // An output that cannot be written is found before the calculation, and no output takes its place before all
    // are written: the design that was read may be among them.
    StagedOutputs outputs;
    QStringList targets = line.reports;
    for (const QString& single : {line.save, line.cad})
        if (!single.isEmpty())
            targets << single;
    if (const QString problem = outputs.Stage(targets); !problem.isEmpty())
        return problem;

    SetThreadCount(line.threads);
    CHostApp app;
    OpenedDesign opened = OpenDesign(line.file, Calculate::kEverything);
    if (!opened.design)
        return opened.problem;
    app.SetDesign(std::move(opened.design));
    CDesign& design = app.GetDesign();
    Say(Summary(design));

    QStringList written;
    if (const QString problem = WriteOutputs(design, line, outputs, written); !problem.isEmpty())
        return outputs.Named(problem);
    if (const QString problem = outputs.Commit(); !problem.isEmpty())
        return problem;
    for (const QString& each : written)
        Say(each);
    return {};
}
