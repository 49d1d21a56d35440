/*
 * Drives the main window the way a user does, through menu commands, buttons, keys and the mouse,
 * and checks the design, the view, the files and the messages that result. A test opens an
 * example, sets in user the file name or the answers that the coming questions will get, and then
 * acts; these have to be set before the command that asks. Said() hands over the messages so far
 * and empties them, so each check sees those since the last one. WithModal runs its first
 * function, which opens a dialog, and works on that dialog in its second.
 */
#include "Window.h"
#include "core/wall/CalcRet.h"
#include "report/PrintModes.h"

#include <QThread>
#include <QTimer>
#include <QWheelEvent>

TEST_F(Window, ARefusedFileOrAFailedSaveChangesNothing)
{
    OpenExample("catch-wall");
    Inspect(window, "MainWindow");
    // The address is kept, not a copy: after a refused file the window must still hold the very
    // same case, not an equal one read again.
    const CCase* before = &Case();
    // The left limit of the area becomes a string where a number belongs. The message has to name
    // both the file and the place in it.
    EXPECT_FALSE(window.Open(Write("悪い.json", ExampleJson("two-plans", {{"cases.0.area.left", "\"x\""}}))));
    EXPECT_THAT(Said(), testing::AllOf(HasSubstr("悪い.json"), HasSubstr("area.left")));
    EXPECT_EQ(&Case(), before);

    Case().SetName("変更");
    // The folder ない does not exist, so the save fails. The title must keep the old file name and
    // the design must still count as modified.
    user.file = folder.filePath("ない/設計.json");
    Choose("名前を付けて保存");
    EXPECT_THAT(Said(), HasSubstr("ない/設計.json"));
    // Qt replaces [*] in the shown title by the mark for unsaved changes; windowTitle() returns it
    // as written.
    EXPECT_EQ(window.windowTitle(), "catch-wall.json[*] - zelStage");
    EXPECT_TRUE(window.isWindowModified());
}

TEST_F(Window, AsksBeforeChangesAreDroppedAndOnlyThen)
{
    OpenExample("two-plans");
    // An OK without an edit, here and in the entry of the ground line below, is no change. New
    // design therefore goes ahead without a question.
    WithModal([&] { Choose("現場の設定"); }, [](QWidget& dialog) { Click(dialog, "OK"); });
    Choose("地形線の入力");
    Click(window, "OK");
    Choose("新規作成");
    EXPECT_EQ(Said(), "");

    Case().SetName("変更");
    // The answers are used in order. close() gets the cancel, so the window stays; New design gets
    // the yes, but the save it leads to has no file name, so the design is kept as well.
    user.answers = {IDCANCEL, IDYES}; // the second is followed by no file name
    EXPECT_FALSE(window.close());
    Choose("新規作成");
    EXPECT_EQ(Case().GetName(), "変更");

    // The design came from New design and has no file yet, so the save on closing takes its name
    // from here.
    user.file = folder.filePath("残す.json");
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(FileContents(user.file).contains("変更"));
}

// The report's figures of the section show the current stage's drawing, so the stage goes with the design.
TEST_F(Window, ADesignOpensInTheStageThatItWasSavedIn)
{
    OpenExample("catch-wall");
    EXPECT_EQ(window.GetStage(), kTrial); // the file names none: it has candidates
    window.SetStage(kSlope);
    user.file = folder.filePath("斜面.json");
    Choose("名前を付けて保存");
    EXPECT_TRUE(FileContents(user.file).contains("\"stage\": 3"));

    // Resets the stage to kBasics, so that kSlope after the reopening can come from the file
    // alone.
    Choose("新規作成");
    EXPECT_EQ(window.GetStage(), kBasics);
    ASSERT_TRUE(window.Open(user.file)) << Said();
    EXPECT_EQ(window.GetStage(), kSlope);
    // A stage number out of range refuses the whole file, with a message that names the key.
    EXPECT_FALSE(window.Open(Write("段階.json", ExampleJson("catch-wall", {{"stage", "4"}}))));
    EXPECT_THAT(Said(), HasSubstr("stage"));
}

TEST_F(Window, CasesAreCopiedSwitchedAndDeleted)
{
    OpenExample("catch-wall");
    const QString name = Case().GetName();
    Click(window, "複写");
    // A copy brings its calculated results along, while a new case starts without even the ground.
    EXPECT_NE(Case().GetExam(), nullptr);
    Click(window, "新規");
    EXPECT_EQ(Case().GetGround(), nullptr);

    QComboBox& cases = *Visible<QComboBox>(window).at(0);
    // Home selects the first case by keyboard. The dialog opened next shows that case's name, so
    // the choice has reached the design and not just the list.
    QTest::keyClick(&cases, Qt::Key_Home);
    WithModal([&] { Choose("現場の設定"); },
              [&](QWidget& dialog) { EXPECT_EQ(FindField(dialog, "ケース名").GetText(), name); });
    user.answers = {IDNO};
    // The example's case, its copy and the new one make three. The first delete is answered with
    // no and leaves 3, the next two leave 2 and 1, and the last still leaves one case, without
    // ground.
    for (const int left : {3, 2, 1, 1}) {
        Click(window, "削除");
        EXPECT_EQ(cases.count(), left);
    }
    EXPECT_EQ(Case().GetGround(), nullptr);
}

TEST_F(Window, StaleResultsGoWithAWordButNotFromUnderAnOpenDialog)
{
    OpenExample("catch-wall");
    CDialog results("results");
    WithModal([&] { results.DoModal(); },
              [&](QWidget&) {
                  // Flipping a condition of the calculation and announcing it makes the results
                  // stale while a dialog that may be showing them is open.
                  Case().m_bJisin = !Case().m_bJisin;
                  SendCaseChanged();
                  // Lets the event loop run, so that a discard waiting in the queue would happen
                  // now, under the open dialog, and be caught by the check of GetExam().
                  QTest::qWait(5);
                  user.file = folder.filePath("古い.docx");
                  // The stale results still exist at this point, yet they must not be printed: the
                  // request ends in a message and writes no file.
                  RequestPrint(&Case(), PRNMODE_TRIAL, true);
                  EXPECT_THAT(Said(), HasSubstr("計算し直して"));
                  EXPECT_FALSE(QFile::exists(user.file));
                  EXPECT_NE(Case().GetExam(), nullptr);
              });
    // Once the dialog has closed, the discard takes place in the event loop, with its message.
    QTest::qWait(5);
    EXPECT_EQ(Case().GetCalcRetCount(), 0);
    EXPECT_THAT(Said(), HasSubstr("破棄しました"));

    OpenExample("catch-wall");
    Choose("地下水位線の入力");
    // Each pasted row is one point, x and y. No dialog is open this time, so the results are gone
    // as soon as OK returns.
    PasteRows("-5 0\n45 12");
    Click(window, "OK");
    EXPECT_EQ(Case().GetCalcRetCount(), 0);
    EXPECT_THAT(Said(), HasSubstr("破棄しました"));
    Choose("上書き保存");
    EXPECT_EQ(Said(), "");
}

TEST_F(Window, TheViewZoomsAboutTheCursorScrollsAndKeepsItsMarks)
{
    OpenExample("catch-wall");
    SectionView& view = window.View();
    ViewInf& vif = *view.GetViewInf();
    // The case's own view data must have the size of the view on screen, since positions are
    // converted with it.
    EXPECT_EQ(Case().m_Vif.m_DeviceSize, QSizeF(view.size()));
    const auto toggleBand = [&] {
        // In this mode a line inverts what lies beneath it, so drawing the same line twice
        // restores the picture. The previous mode is put back for whatever is drawn next.
        const int mode = vif.m_pDC->SetROP2(R2_NOTXORPEN);
        vif.Line({8, 8}, {14, 6});
        vif.m_pDC->SetROP2(mode);
    };
    toggleBand();

    const QPoint toe = At(10, 0);
    // A notch of a usual wheel is 120, so 360 stands for three notches at once, with the cursor on
    // the toe.
    QWheelEvent wheel(toe, view.mapToGlobal(toe), {}, {0, 360}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_GT(vif.m_dZoom, 1.9);
    // The point under the cursor stays where it is while the rest grows about it; two pixels are
    // allowed for rounding.
    EXPECT_LE((At(10, 0) - toe).manhattanLength(), 2);
    const QPoint zoomed = At(10, 0);
    Drag({300, 300}, {340, 280});
    // The section follows the mouse: from 300 to 340 is 40 to the right, from 300 to 280 is 20 up.
    EXPECT_EQ(At(10, 0) - zoomed, QPoint(40, -20));

    // The band was drawn before the zoom and the drag. It has to have been redrawn in its new
    // place, or the second drawing would add a line instead of erasing one.
    const QImage marked = view.grab().toImage();
    toggleBand();
    const QImage erased = view.grab().toImage();
    SendRefresh();
    EXPECT_FALSE(marked == erased);
    // A full redraw must give the same picture as the erasing did; any pixel left over from the
    // band would make them differ.
    EXPECT_TRUE(view.grab().toImage() == erased);

    Choose("全体表示");
    window.SetStage(kPocket);
    Drag({300, 300}, {340, 280});
    // With the whole section shown again, the drag in the pocket stage leaves the view alone: the
    // point is back at its first position, to the pixel.
    EXPECT_EQ(At(10, 0), toe);
}

TEST_F(Window, LastingWorkShowsABarLetsNothingElseRunAndCanBeCancelled)
{
    {
        Progress work("計算しています");
        // Makes the work last long enough for the next step to bring up the bar.
        QThread::msleep(450);
        EXPECT_TRUE(work.Advance(1, 4));
        // The command is given while the bar is up and must be ignored, so the design still has
        // one case.
        Choose("新規ケース");
        EXPECT_EQ(window.Design().m_Cases.GetSize(), 1);
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        Click(*QApplication::activeModalWidget(), "中止");
        // The click on the bar takes effect through the next step, which returns false; the work
        // has to stop by itself on that.
        EXPECT_FALSE(work.Advance(2, 4));
    }
    // The block above has ended the work, so the waiting cursor must be gone. The next line shows
    // that a cancel does not carry over to later work.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Progress("次").Advance(0, 1));
}

// Ground that bears nothing keeps every wall unstable, so each of the 20 candidates tries some 49,000 crest widths.
TEST_F(Window, ALongTrialLeavesTheWindowLiveAndStopsWhenCancelled)
{
    OpenExample("catch-wall");
    CRepeat& repeat = Case().m_Repeat;
    repeat.m_nZoukyou = CRepeat::kCrestWidth;
    // Crest widths up to 50 in steps of 0.001 give a thousand tries for each unit of width, so the
    // trial is still running when the cancel comes.
    repeat.m_dZoukyou[CRepeat::kCrestWidth][CRepeat::kTo] = 50;
    repeat.m_dZoukyou[CRepeat::kCrestWidth][CRepeat::kPitch] = 0.001;
    for (int i = 0; i < Case().GetTisoPropCount(); ++i)
        Case().GetTisoProp(i)->m_dQa = 1;
    const CCalcRet* before = Case().GetCalcRet(0);

    int firesBeforeTheBar = 0;
    bool cancelled = false;
    QTimer timer;
    // The timer can fire during the calculation only if the calculation lets events through, so
    // its firings show that the window stays live. The flag limits it to one click on the bar.
    timer.callOnTimeout([&] {
        if (QWidget* bar = QApplication::activeModalWidget(); bar && !cancelled)
            cancelled = (Click(*bar, "中止"), true);
        else if (!bar)
            ++firesBeforeTheBar;
    });
    timer.start(20);
    // The call returns after the cancel, with false. The earlier results must then still be there,
    // at the same address.
    EXPECT_FALSE(Case().AddCalcResultData());
    EXPECT_TRUE(cancelled);
    EXPECT_GT(firesBeforeTheBar, 0);
    EXPECT_EQ(Case().GetCalcRet(0), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Window, WordAndCadRequestsWriteTheChosenFileOrSayWhyNot)
{
    OpenExample("catch-wall");
    const std::pair<QString, Handler> outputs[] = {
        {"一覧.docx", [&] { RequestPrint(&Case(), PRNMODE_TRIAL, true); }},
        {"断面.dxf", [] { SendHostCommand(ID_HOST_CADOUT); }},
    };
    for (const auto& [name, request] : outputs) {
        user.file = folder.filePath(name);
        request();
        EXPECT_EQ(Said(), "");
        // The limit in bytes tells a file with contents from an empty shell.
        EXPECT_GT(FileContents(user.file).size(), 2000);
        // The same output into a folder that does not exist must be refused with a message naming
        // the file.
        user.file = folder.filePath("ない/" + name);
        request();
        EXPECT_THAT(Said(), HasSubstr(name.toStdString()));
    }
    // Writing outputs, successful or not, does not count as a change to the design.
    EXPECT_FALSE(window.IsModified());
}

TEST_F(Window, AnOutputWithNothingInItIsRefusedBeforeAFileIsAskedFor)
{
    const std::pair<const char*, Handler> outputs[] = {{"every candidate filtered out",
                                                        [&] {
                                                            Case().m_bDispFilter.fill(false);
                                                            Case().m_dDispPriceMax = 0.0;
                                                            RequestPrint(&Case(), PRNMODE_TRIAL, true);
                                                        }},
                                                       {"no plan ticked for the comparison",
                                                        [&] {
                                                            for (COMP_DATA& entry : window.Design().m_Compare.m_Comp)
                                                                entry.bComp = false;
                                                            RequestPrint(&Case(), PRNMODE_HIKAKU, true);
                                                        }},
                                                       {"no plan ticked, printed",
                                                        [&] {
                                                            for (COMP_DATA& entry : window.Design().m_Compare.m_Comp)
                                                                entry.bComp = false;
                                                            RequestPrint(&Case(), PRNMODE_HIKAKU, false);
                                                        }},
                                                       {"a section without ground", [&] {
                                                            window.NewDesign();
                                                            SendHostCommand(ID_HOST_CADOUT);
                                                        }}};
    for (const auto& [what, request] : outputs) {
        // Opened anew for each row, because the requests change filters and ticks or replace the
        // design.
        OpenExample("two-plans");
        user.file = folder.filePath("出力");
        request();
        EXPECT_THAT(Said(), testing::AnyOf(HasSubstr("印刷する内容がありません"), HasSubstr("CAD出力できません")))
            << what;
        // No proposal means that no file name was asked for: the refusal has to come before the
        // question, not after the user has chosen a file.
        EXPECT_THAT(user.proposals, testing::IsEmpty()) << what;
        EXPECT_FALSE(QFile::exists(user.file)) << what;
    }
}

TEST_F(Window, OutputsProposeAFileBesideTheDesignAndTheHomeFolderForOneNeverSaved)
{
    OpenExample("catch-wall");
    // Without a path the design counts as never saved, so the proposal is an untitled file in the
    // home folder.
    window.Design().m_strPath.clear();
    SendHostCommand(ID_HOST_CADOUT);
    OpenExample("catch-wall");
    RequestPrint(&Case(), PRNMODE_TRIAL, true);
    SendHostCommand(ID_HOST_CADOUT);
    const QDir home = QDir::home();
    EXPECT_THAT(user.proposals, ElementsAre(home.filePath("無題.dxf"), folder.filePath("catch-wall.docx"),
                                            folder.filePath("catch-wall.dxf")));

    // The system's print dialog proposes its PDF file there too.
    QString proposed;
    // The print request does not return while its dialog is open. The timer looks for the dialog
    // every 5 ms from within, notes the proposed name and rejects it, so that the request can end.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            watch.stop();
            // This is the object name of the entry inside Qt's own dialog. If it is not found,
            // proposed stays empty and the comparison below fails.
            if (const auto* file = dialog->findChild<QLineEdit*>("filename"))
                proposed = file->text();
            dialog->reject();
        }
    });
    watch.start(5);
    RequestPrint(&Case(), PRNMODE_TRIAL, false);
    EXPECT_EQ(proposed, QDir::toNativeSeparators(folder.filePath("catch-wall.pdf")));
    EXPECT_EQ(Said(), "");
}
