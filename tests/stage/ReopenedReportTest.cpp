// A design that opens from the results its file keeps prints what it printed before it was saved.
#include "core/file/DesignFile.h"
#include "support/Report.h"

#include <QTemporaryDir>

TEST(ReopenedDesign, PrintsEveryChapterAsBeforeItWasSaved)
{
    std::vector<int> chapters;
    // Takes the chapters in front of the stress lists; those are printed separately below, in
    // their own mode.
    for (int flag = PRNCHK_REPORT; flag < PRNCHK_OURYOKU; ++flag)
        chapters.push_back(flag);
    for (const char* example : {"catch-wall", "two-plans"}) {
        SCOPED_TRACE(example);
        TestHost host;
        host.Open(example);
        const Report before(host, PRNMODE_SELECT, chapters);
        const QString printed = before.Text();
        // Two nearly empty reports would also be equal, so the first must have real length.
        ASSERT_GT(before.PageCount(), 20);
        const QString stresses = Report(host, PRNMODE_OURYOKU, {PRNCHK_OURYOKU, PRNCHK_OURYOKU_AREA}).Text();

        const QTemporaryDir folder;
        ASSERT_EQ(SaveDesign(host.GetDesign(), folder.filePath("design.json")), "");
        OpenedDesign opened = OpenDesign(folder.filePath("design.json"));
        ASSERT_TRUE(opened.design) << qPrintable(opened.problem);
        // Shows that results were taken from the file, without which the comparison would only
        // test a new calculation.
        EXPECT_GT(opened.restored, 0);
        // The manager is cleared before the design is exchanged and gets its case afterwards,
        // since that case belongs to the new design.
        host.manager.ClearDlg();
        host.SetDesign(std::move(opened.design));
        host.manager.SetCasePtr(&host.Case());
        EXPECT_EQ(Report(host, PRNMODE_SELECT, chapters).Text(), printed);
        EXPECT_EQ(Report(host, PRNMODE_OURYOKU, {PRNCHK_OURYOKU, PRNCHK_OURYOKU_AREA}).Text(), stresses);
    }
}
