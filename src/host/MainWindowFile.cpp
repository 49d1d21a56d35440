// The main window's design: opening and saving it, and its cases.
#include "core/file/DesignFile.h"
#include "host/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

namespace {
constexpr const char* kDesignFilter = "設計ファイル (*.json);;すべてのファイル (*)";
}

// Compares the design's JSON text with the text taken at the last new, open or save, so a change
// that is undone by hand counts as no change. The second argument has to be the same here and
// wherever m_saved is set, or the texts could differ without an edit.
bool MainWindow::IsModified()
{
    return DesignToJson(Design(), false) != m_saved;
}

// True when the design is unmodified, when the user answers No, or when the answer is Yes and the
// save succeeds. Cancel, a failed save and a dismissed file dialog give false, and the caller then
// leaves the design alone.
bool MainWindow::MayDropDesign()
{
    if (!IsModified())
        return true;
    const int answer = AfxMessageBox("設計が変更されています。保存しますか？", MB_YESNOCANCEL | MB_ICONQUESTION);
    return answer == IDNO || (answer == IDYES && Save());
}

// Dialogs are closed and Settle runs while the old case still stands, because `change` may replace
// the case or the whole design. Afterwards the manager and the view are pointed at the case that
// is active now, and the results are noted afresh, so that the next comparison starts from this
// case.
void MainWindow::ChangeCase(const std::function<void()>& change)
{
    CloseDialogs();
    Settle();
    change();
    Case().AttachCurStageNum(m_manager.GetStagenumPtr());
    m_manager.SetCasePtr(&Case());
    m_manager.SetKyoudoArray(&Design().m_Kyoudo);
    m_view.SetCase(&Case());
    m_results.Reset(Design());
    ShowState();
}

void MainWindow::NewDesign()
{
    if (!MayDropDesign())
        return;
    ChangeCase([this] {
        m_app.SetDesign(std::make_unique<CDesign>());
        // Set inside the change, because ChangeCase ends with ShowState, which would otherwise
        // mark the new design as modified.
        m_saved = DesignToJson(Design(), false);
    });
    SetStage(kBasics);
}

void MainWindow::AskToOpen()
{
    if (!MayDropDesign())
        return;
    const QString path = AskOpenFile("開く", QFileInfo(ProposePath(".json")).path(), kDesignFilter);
    if (!path.isEmpty())
        Open(path);
}

bool MainWindow::Open(const QString& path)
{
    // The file is read before anything is replaced, so a failure leaves the current design in
    // place.
    OpenedDesign opened = OpenDesign(path);
    if (!opened.design) {
        if (!opened.problem.isEmpty())
            AfxMessageBox("ファイルを開けません。\n" + opened.problem);
        return false;
    }
    ChangeCase([&] {
        m_app.SetDesign(std::move(opened.design));
        m_saved = DesignToJson(Design(), false);
    });
    const int saved = Design().m_nStage;
    // A negative stage means that none is taken from the file: the design then opens at the trial
    // stage if its case has calculation results, else at the basics. With -1 and 3 results that is
    // kTrial.
    SetStage(saved >= 0 ? saved : Case().GetCalcRetCount() > 0 ? kTrial : kBasics);
    return true;
}

bool MainWindow::Save()
{
    return Design().m_strPath.isEmpty() ? SaveAs() : SaveTo(Design().m_strPath);
}

bool MainWindow::SaveAs()
{
    const QString path = AskSaveFile("名前を付けて保存", ProposePath(".json"), kDesignFilter);
    return !path.isEmpty() && SaveTo(path);
}

bool MainWindow::SaveTo(const QString& path)
{
    // The lambda limits the wait cursor to the save itself; it is gone before a message box
    // appears. The stage goes into the design first, so that Open can return to it.
    const QString problem = [&] {
        const CursorOverride cursor(Qt::WaitCursor);
        Design().m_nStage = m_manager.GetStage();
        // Save passes the design's own m_strPath by reference, so a copy is handed on together
        // with the design.
        return SaveDesign(Design(), QString(path));
    }();
    if (!problem.isEmpty()) {
        AfxMessageBox("保存できません。\n" + problem);
        return false;
    }
    m_saved = DesignToJson(Design(), false);
    ShowState();
    ShowSaved(path);
    return true;
}

void MainWindow::ShowSaved(const QString& path)
{
    statusBar()->showMessage(QDir::toNativeSeparators(path) + " に保存しました。", 5000);
}

QString MainWindow::ProposePath(const QString& suffix)
{
    // A design never saved has no folder of its own.
    const QFileInfo file(Design().m_strPath.isEmpty() ? QDir::home().filePath("無題") : Design().m_strPath);
    // Only the last suffix is replaced: "bridge.v2.json" with ".pdf" gives "bridge.v2.pdf" in the
    // same folder.
    return file.absoluteDir().filePath(file.completeBaseName() + suffix);
}

void MainWindow::SwitchCase(int index)
{
    // Choosing the case that is already active does nothing, so its open dialogs stay.
    if (index != Design().m_Cases.GetActiveCaseId())
        ChangeCase([&] { Design().m_Cases.SetActiveCaseId(index); });
}

void MainWindow::NewCase()
{
    ChangeCase([this] { Design().m_Cases.NewCase(); });
    SetStage(kBasics);
}

void MainWindow::CopyCase()
{
    ChangeCase([this] { Design().m_Cases.CopyCase(Design().m_Cases.GetActiveCaseId()); });
}

void MainWindow::DeleteCase()
{
    const QString question = "ケース「" + Case().GetName() + "」を削除しますか？";
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES)
        ChangeCase([this] { Design().m_Cases.DeleteCase(Design().m_Cases.GetActiveCaseId()); });
}
