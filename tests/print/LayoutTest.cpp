// Where things fall on the pages.
#include "Job.h"
#include "support/PageImages.h"

#include <gmock/gmock.h>

using namespace print;
using testing::HasSubstr;

namespace {

// Blocks to be combined by number in the tests: 2 is a figure that leaves one line free on its
// page, 4 opens a table with a heading row, 5 adds a row to it, and 7 is empty.
const char* const kBlocks = "@block 0\nline\n@block 1\n@space 10\n@block 2\n@frame F 238\n@block 3\n# head\n"
                            "@block 4\n@table 30\n! h\n@block 5\n| r\n@block 6\n@cover\n@space 50\ncover\n@block 7";

void ExpectInsideBody(const Job& job)
{
    for (const Page& page : job.writer.m_PageList)
        for (const Item& item : page.items)
            EXPECT_LE(item.rect.right(), Paper::A4(false).body.right() + 2) << item.name.toStdString();
    EXPECT_EQ(job.Errors() + job.Defects(), "");
}

TEST(Layout, BreaksPagesWithoutEmptyOnesOrStrandedLines)
{
    // Under block 2 there is room for one line.
    const std::pair<const char*, const char*> cases[] = {
        {"/ / 0 / / 1 / 7 / 0 1 /", "line\n\fline"},
        {"0 2 1 1 1", "line"},
        {"0 6 / 0", "line\n\fcover\n\fline"},
        {"0 / 2 0 0", "line\n\fline\n\fline"},
        {"0 / 2 0+ 0", "line\n\f\fline\nline"},
        {"0 / 2 0+ 1 0", "line\n\f\fline\nline"},
        {"0 / 2 3 0", "line\n\f\f1. head\nline"},
        {"0 / 2 4 5", "line\n\f\fh\nr"},
        {"4 5 / 5", "h\nr\n\fh\nr"},
    };
    // Repeated breaks, and pages with only space or an empty block, leave no page behind. In "0 /
    // 2 0 0" the first line still fits under the figure. In "0 / 2 0+ 0" flag 0 ties it to the
    // next one, so both move on and the figure's page has no text, hence "\f\f". A heading or a
    // table's heading row is tied to what follows in the same way.
    for (const auto& [steps, text] : cases) {
        Job job(kBlocks);
        EXPECT_EQ(job.Emit(steps).Text(), text) << steps;
        EXPECT_EQ(job.Defects(), "") << steps;
        // The last page must hold text or a figure, so a trailing break adds nothing.
        EXPECT_FALSE(job.writer.m_PageList.back().text.isEmpty() && job.writer.m_PageList.back().frames.empty());
    }
}

TEST(Layout, RepeatsTheHeadingOfALongTableEvenWhenEveryRowIsKept)
{
    Job job(kBlocks);
    // All 100 rows ask to stay with the next one, which no single page can grant. The table must
    // break all the same and repeat its heading.
    job.Emit("0 4+").Emit("5+", 100).Text();
    ASSERT_EQ(job.writer.m_PageList.size(), 3u);
    EXPECT_TRUE(job.writer.m_PageList[0].text.startsWith("line\nh\nr\n"));
    EXPECT_TRUE(job.writer.m_PageList[2].text.startsWith("h\nr\n"));
    // No other text here contains an "r", so this counts the rows: none lost and none printed
    // twice.
    EXPECT_EQ(job.writer.PlainText().count('r'), 100);
    ExpectInsideBody(job);
}

TEST(Layout, AlignsDecimalPointsAndEqualsSigns)
{
    Job job("@block 0\n@table 40d\n| 1234.5\n| -6.789\n| 12\n$ abc = x\n$ = y");
    job.Emit("0").Text();
    // "12" has two digits and no decimals, so half its width is one digit and its right edge is
    // where the decimal points line up. "1234.5" starts four digits to the left of that; "-6.789"
    // ends 3.5 digits to the right, half a digit for the point and three decimals.
    const double digit = job.Find("12").rect.width() / 2;
    const double point = job.Find("12").rect.right();
    EXPECT_NEAR(job.Find("1234.5").rect.left() + 4 * digit, point, 1);
    EXPECT_NEAR(job.Find("-6.789").rect.right() - 3.5 * digit, point, 1);
    EXPECT_NEAR(job.Find("=").rect.left(), job.Find("=", 0, 1).rect.left(), 1);
}

TEST(Layout, FitsWhatIsTooLong)
{
    const QString sum = QString("123.456*7.89 + ").repeated(20) + "1";
    for (const QString& source :
         QStringList{"$ a = " + sum, "$ a = 2*(" + sum + ")", "$ a = (" + sum + ")/(" + sum + ")", "{0}",
                     "@header {0} | {0}\nx", "@table 145 25\n| | {0}", "@table 90 90\n| a",
                     "@table 158 12\n| | 12345.678", "? a | {0} | 1.0 | m", "@split 120\n@next\n{0}\n@join"}) {
        SCOPED_TRACE(source.toStdString());
        // The field ends in 120 letters without a blank, so it offers no natural place to break a
        // line.
        Job job("@block 0\n" + source, {QString("長い名前、").repeated(20) + QString(120, 'W')});
        job.Emit("0").Text();
        ExpectInsideBody(job);
    }
}

TEST(Layout, ReportsWhatCannotFit)
{
    // These are the counterparts that go too far: columns of 90 and 90 are still fitted above
    // without a defect, but 100 and 100 must be reported, on the line that asks for them.
    for (const char* source : {"@table 8\n| 123456789.012", "@table 100 100\n| a", "@frame F 260"}) {
        Job job(QString("@block 0\n") + source);
        job.Emit("0").Text();
        EXPECT_THAT(job.Defects(), HasSubstr("T.qfm:2: ")) << source;
    }
}

TEST(Layout, ListsOnlyItsOwnChapterInTheContents)
{
    Job job("@block 0\n@contents 1\n@page\n@block 1\n# a\n## b\ntext");
    // Clearing the counters starts a new chapter. The heading emitted after it is numbered 1 again
    // and must not appear in the contents, which list the first two; "## b" is missing because the
    // contents go one level deep.
    job.Emit("0 1 / 1 /").writer.m_nSyouCount = {};
    job.Emit("1").Text();
    EXPECT_EQ(job.writer.m_PageList[0].text.toStdString(), "1. a … 2\n2. a … 3\n");
}

TEST(Layout, RenamesOnlyTheFirstFrameOfTheLastCall)
{
    Job job("@block 0\n@frame A 20\n@frame B 20\n@block 1\ntext");
    // The last call printed block 1, which has no frame, so there is nothing to rename. Below, the
    // page break after the call does not stand in the way.
    EXPECT_FALSE(job.Emit("0 1").writer.AppendToFrameName("×"));
    EXPECT_TRUE(job.Emit("0 /").writer.AppendToFrameName("検討1"));
    job.Text();
    QStringList names;
    for (const PictureFrame& frame : job.writer.m_PageList.at(0).frames)
        names << frame.name;
    EXPECT_EQ(names.join(' ').toStdString(), "A B A検討1 B");
}

TEST(Layout, TurnsThePaperForALandscapeTemplateButNotForItsBlankLines)
{
    Job job(kBlocks);
    job.Write("L.qfm", "@landscape\n@block 0\nwide");
    job.Emit("0").writer.SetPage("L.qfm", 1, "0");
    // Block 1 of the upright template is only blank space, so the paper stays turned. The room
    // left is the landscape height of 170 mm less that space of 10 and two lines of 5.6.
    job.Emit("1").writer.SetPage("L.qfm", 1, "0");
    EXPECT_NEAR(job.writer.m_nPageBottom - job.writer.m_nCurPos, (170 - 10 - 2 * 5.6) * kMm, 5);
    // A line of text from the upright template does turn the paper back, which needs a third page.
    EXPECT_EQ(job.Emit("0").Text(), "line\n\fwide\nwide\n\fline");
    EXPECT_EQ(job.writer.m_PageList[1].size, job.writer.m_PageList[2].size.transposed());
}

TEST(Layout, SetsTheSample)
{
    SampleJob job;
    ExpectInsideBody(job);
    // The list is indexed at 3 below, so the test has to stop here if a page is missing.
    ASSERT_EQ(job.writer.m_PageList.size(), 4u);
    const std::vector<PictureFrame>& plans = job.writer.m_PageList[3].frames;
    ASSERT_EQ(plans.size(), 3u);
    // The first and third plan start at the same height, and the second lies to the right of the
    // first.
    EXPECT_EQ(plans[0].rect.top, plans[2].rect.top);
    EXPECT_LT(plans[0].rect.right, plans[1].rect.left);
    SavePageImages(job.writer, "template-sample");
}

} // namespace
