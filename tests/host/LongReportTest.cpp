// A report as the window and the batch print it: laid out as its chapters go and read back from a temporary file, so
// that a list of a million arcs fits in memory; with a progress bar that cancels.
#include "core/drawing/ViewInf.h"
#include "host/Report.h"
#include "print/Output.h"
#include "report/PrintChoices.h"
#include "report/PrintModes.h"
#include "support/ReportDesigns.h"
#include "support/TestHost.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// Returns what the program writes to standard output. If it does not start or takes over two
// minutes, the expectation fails and the caller gets whatever was written so far, perhaps nothing.
QByteArray OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return process.readAllStandardOutput();
}

// The name has to be one in ReportDesigns(): the iterator is dereferenced without a check for the
// end.
const ReportDesign& Named(const QString& name)
{
    return *std::ranges::find_if(ReportDesigns(), [&](const ReportDesign& design) { return design.name == name; });
}

// Every chapter that the design has something for.
void SelectAll(CCase& source)
{
    source.CreateGaitekiSuii();
    const PrintFlags available = AvailableChapters(source) | AvailableSlopeChapters(source);
    source.m_nPrnMode = PRNMODE_SELECT;
    // Each flag is set or cleared, so nothing of the example's own selection remains.
    for (int flag = 0; flag < CCase::kPrnChkCount; ++flag)
        source.SetPrnChk(flag, available[flag]);
}

// Says how far the work has come, and cancels the work of one title after so many steps.
struct Canceller : ProgressSink {
    // While this is empty, no titled work matches it, so the object merely counts.
    QString title;
    // The number of steps of that title that are still let through before the refusal.
    int stepsLeft = 0;
    std::map<QString, int> steps;
    QString running;

    void Begin(const QString& began) override { running = began; }
    bool Advance(std::size_t, std::size_t) override
    {
        ++steps[running];
        // Steps of other titles do not use up stepsLeft, because the comparison comes first. With
        // stepsLeft at 3, the steps that find 3, 2 and 1 go on and the fourth finds 0 and is
        // refused, so steps reads 4.
        return running != title || stepsLeft-- > 0;
    }
    void End() override {}
};

} // namespace

TEST(LongReport, GivesTheSamePdfAndWordFilesAsAJobHeldWhole)
{
    for (const char* name : {"CatchWall", "SearchDeposit"}) {
        TestHost host;
        host.Open(Named(name).example, Named(name).edits);
        SelectAll(host.Case());
        const QTemporaryDir folder;
        const auto path = [&](const char* file) { return folder.filePath(file); };

        // The measure for the comparison: the complete job is collected in memory by SetInsatu and
        // saved from there, with the same drawing of figures for PDF and Word.
        CInsAll3 whole;
        host.manager.SetInsatu(&whole);
        const print::OutputHooks figures{[&](CDC* dc) {
            ViewInf frame;
            host.manager.DrawPrintPict(dc, &frame);
        }};
        ASSERT_TRUE(print::SavePdf(whole, path("whole.pdf"), figures).Done());
        ASSERT_TRUE(print::SaveWord(whole, path("whole.docx"), figures).Done());
        {
            Report report(host.manager);
            EXPECT_EQ(report.GetPageCount(), whole.PageCount()) << name;
            ASSERT_TRUE(report.SavePdf(path("long.pdf")).Done());
        }
        ASSERT_TRUE(Report(host.manager).SaveWord(path("long.docx")).Done());

        // The PDF files are compared by their text, page breaks included, rather than byte by
        // byte.
        const QByteArray text = OutputOf("pdftotext", {path("whole.pdf"), "-"});
        // pdftotext ends each page with a form feed. Asking for more than ten makes sure that a
        // long text is compared, not two empty ones.
        EXPECT_GT(text.count('\f'), 10) << name;
        EXPECT_EQ(OutputOf("pdftotext", {path("long.pdf"), "-"}), text) << name;
        // unzip -p writes one member of the archive to standard output. Comparing members leaves
        // out what the archive records about itself, such as times.
        for (const char* part : {"word/document.xml", "word/_rels/document.xml.rels", "word/media/image1.png"})
            EXPECT_EQ(OutputOf("unzip", {"-p", path("long.docx"), part}),
                      OutputOf("unzip", {"-p", path("whole.docx"), part}))
                << name << ' ' << part;
    }
}

TEST(LongReport, ACancelFromTheProgressStopsAtOnceAndLeavesTheOldFile)
{
    TestHost host;
    host.Open(Named("SearchDeposit").example, Named("SearchDeposit").edits);
    SelectAll(host.Case());
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("r.pdf"), word = folder.filePath("r.docx");
    // Both targets exist beforehand with three bytes, so that the sizes at the end tell whether a
    // cancelled save has touched them.
    for (const QString& path : {pdf, word}) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }
    const auto save = [&](Report& report, const QString& path) {
        return path == pdf ? report.SavePdf(path) : report.SaveWord(path);
    };

    int allSteps = 0;
    {
        // The sink is handed to nobody: being alive while the work runs is enough for the steps to
        // reach it. It has to be declared before the report, whose constructor already lays out
        // the pages.
        Canceller counting;
        Report report(host.manager);
        allSteps = counting.steps["ページを作成しています"];
        // With more than 20 steps of layout, a cancel at the fourth falls in the middle of the
        // work and not at its end.
        ASSERT_GT(allSteps, 20);
    }
    for (const char* title : {"ページを作成しています", "ページを出力しています"})
        for (const QString& path : {pdf, word}) {
            // The first title is cancelled while the report is constructed, the second while it is
            // saved. In both cases it is the save that returns the cancelled result.
            Canceller cancel;
            cancel.title = title;
            cancel.stepsLeft = 3;
            Report report(host.manager);
            EXPECT_TRUE(save(report, path).cancelled) << title << ' ' << path.toStdString();
            EXPECT_EQ(cancel.steps[title], 4) << title << ": the work goes on after the cancel";
        }
    // The exact list, hidden files included, also rules out a half-written temporary file beside
    // the two old ones.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"r.docx", "r.pdf"}));
    EXPECT_EQ(QFile(pdf).size(), 3);
    EXPECT_EQ(QFile(word).size(), 3);
}
