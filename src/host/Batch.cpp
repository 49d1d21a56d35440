#include "host/Batch.h"

#include "common/HostApp.h"
#include "core/drawing/DrawSection.h"
#include "core/file/DesignFile.h"
#include "host/Report.h"
#include "host/Summary.h"
#include "report/PrintChoices.h"
#include "stage/StageManage.h"

#include <cstdio>

namespace {

void Say(const QString& text)
{
    std::puts(text.toUtf8().constData());
}

// The chapters that the file asks for, as far as there are data for them; when it asks for none, all that there are.
void SelectChapters(CCase& target)
{
    const PrintFlags available = AvailableChapters(target);
    const bool asked = std::count(target.m_bPrnChk.begin(), target.m_bPrnChk.begin() + PRNCHK_OURYOKU, true) > 0;
    for (int flag = 0; flag < CCase::kPrnChkCount; ++flag)
        target.SetPrnChk(flag, available[flag] && (!asked || target.GetPrnChk(flag)));
}

QString WriteReports(CDesign& design, const CommandLine& line)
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
        const QString error = (active.m_bPrnWord ? report.SaveWord(path) : report.SavePdf(path)).error;
        if (!error.isEmpty())
            return error.contains(path) ? error : path + ": " + error;
        Say(QString("計算書: %1 (%2ページ)").arg(path).arg(report.GetPageCount()));
    }
    return {};
}

} // namespace

QString RunBatch(const CommandLine& line)
{
    SetThreadCount(line.threads);
    CHostApp app;
    OpenedDesign opened = OpenDesign(line.file, Calculate::kEverything);
    if (!opened.design)
        return opened.problem;
    app.SetDesign(std::move(opened.design));
    CDesign& design = app.GetDesign();
    Say(Summary(design));

    // The design is saved first, with the print flags that it came with.
    if (!line.save.isEmpty()) {
        if (const QString problem = SaveDesign(design, line.save); !problem.isEmpty())
            return problem;
        Say("設計ファイル: " + line.save);
    }
    if (!line.cad.isEmpty()) {
        if (const QString problem = SaveDxf(*design.m_Cases.GetActiveCasePtr(), line.cad); !problem.isEmpty())
            return problem;
        Say("CAD: " + line.cad);
    }
    return line.reports.isEmpty() ? QString() : WriteReports(design, line);
}
