// The main window's outputs: print, preview, Word and CAD.
#include "core/drawing/DrawSection.h"
#include "host/MainWindow.h"
#include "host/Report.h"
#include "report/PrintModes.h"

void MainWindow::Print(bool preview)
{
    // The dialog that asks may be showing the results, so stale ones cannot be dropped here. They are not printed.
    const int mode = Case().m_nPrnMode;
    const bool withSlope = mode == PRNMODE_SELECT || mode == PRNMODE_SITEISUBERI || mode == PRNMODE_REPENKO;
    if (mode != PRNMODE_KOTEI && !(withSlope ? Case().AreSlopeResultsCurrent() : Case().AreCandidatesCurrent())) {
        AfxMessageBox("計算の後で条件が変更されています。計算し直してから出力してください。");
        return;
    }

    // The pages are laid out first, so that a job with nothing to print is refused before a file is asked for.
    Report report(m_manager);
    if (report.Cancelled())
        return;
    const bool toWord = Case().m_bPrnWord && !preview;
    if (const QString refusal = report.Refusal(); toWord && !refusal.isEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    const QString path = toWord ? AskSaveFile("WORD出力", ProposePath(".docx"), "Word文書 (*.docx)") : QString();
    if (toWord && path.isEmpty())
        return;

    const print::OutputResult result = [&] {
        report.ProposePdf(ProposePath(".pdf"));
        return toWord ? report.SaveWord(path) : preview ? report.Preview(TopWindow()) : report.Print(TopWindow());
    }();
    if (!result.error.isEmpty())
        AfxMessageBox(result.error);
    else if (toWord && result.Done())
        ShowSaved(path);
}

void MainWindow::ExportCad()
{
    if (const QString refusal = CadRefusal(Case()); !refusal.isEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    const QString path = AskSaveFile("CAD出力", ProposePath(".dxf"), "DXFファイル (*.dxf)");
    if (path.isEmpty())
        return;
    if (const QString problem = SaveDxf(Case(), path); !problem.isEmpty())
        AfxMessageBox(problem);
    else
        ShowSaved(path);
}
