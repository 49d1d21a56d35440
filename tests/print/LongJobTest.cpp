// A job too long to hold whole: laid out as it goes, its pages kept in a temporary file, within a memory budget.
#include "Job.h"
#include "print/Document.h"
#include "print/Output.h"

#include <QDir>
#include <gmock/gmock.h>

using namespace print;

namespace {

const char* const kList = "@block 0\n@contents 2\n@block 1\n# 一覧\n@table 20 20\n! 番号 | 値\n@block 2\n| {0} | {1}\n"
                          "@block 3\n@frame 図 20\n@block 4\n# 概要\n## 条件\n本文";

// A chapter with its contents, then one of rows, with a page break after every `perPage` unless it is 0, and a heading
// and a figure on each page.
void EmitList(Job& job, int rows, int perPage)
{
    // Cleared before each chapter, so that both are numbered from 1 and the contents list only the
    // first.
    job.writer.m_nSyouCount = {};
    job.Emit("0 / 4 /");
    job.writer.m_nSyouCount = {};
    for (int row = 0; row < rows; ++row) {
        // With perPage 0 the heading and figure come once and all rows form a single table. Row 0
        // needs no break, as the lines above already end with one.
        if (perPage > 0 ? row % perPage == 0 : row == 0) {
            job.Emit(row > 0 ? "/ 1 3" : "1 3");
            // Must follow directly on the call with block 3, since only a frame of the last call
            // can be renamed. Row 40 gives "図40".
            job.writer.AppendToFrameName(QString::number(row));
        }
        job.fields = {QString::number(row + 1), QString::number(row * 0.125, 'f', 3)};
        job.Emit("2");
    }
    job.writer.SetEnd();
}

} // namespace

TEST(LongJob, ASpooledJobHasTheSamePagesAsOneHeldWhole)
{
    Job whole(kList), spooled(kList);
    spooled.writer.SetSpool();
    // The job was started when it was constructed, so it is started again now that spooling is
    // set.
    spooled.writer.SetStart(&spooled.fields, spooled.folder.path());
    EmitList(whole, 3000, 40);
    EmitList(spooled, 3000, 40);
    ASSERT_EQ(spooled.Errors() + spooled.writer.Stopped().toStdString(), "");
    ASSERT_EQ(spooled.writer.PageCount(), int(whole.writer.m_PageList.size()));
    // A spooled job keeps neither pages nor calls in memory; its pages are read through PageAt.
    EXPECT_TRUE(spooled.writer.m_PageList.empty() && spooled.writer.Emissions().empty());
    EXPECT_EQ(spooled.writer.PlainText().toStdString(), whole.writer.PlainText().toStdString());
    // The contents stand before the headings they list, so their page numbers must be right
    // although those pages are laid out later.
    EXPECT_THAT(spooled.writer.PageAt(0).text.toStdString(), testing::HasSubstr("1. 概要 … 2\n1.1 条件 … 2\n"));
    EXPECT_EQ(spooled.writer.HeadingPages(), whole.writer.HeadingPages());
    QStringList frames;
    for (int page = 0; page < spooled.writer.PageCount(); ++page) {
        const Page& read = spooled.writer.PageAt(page);
        const Page& kept = whole.writer.m_PageList[page];
        EXPECT_EQ(read.items.size(), kept.items.size()) << page;
        EXPECT_EQ(read.size, kept.size);
        ASSERT_EQ(read.frames.size(), kept.frames.size()) << page;
        for (size_t i = 0; i < read.frames.size(); ++i) {
            EXPECT_EQ(read.frames[i].name, kept.frames[i].name);
            EXPECT_EQ(read.frames[i].rect.bottom, kept.frames[i].rect.bottom);
            frames << read.frames[i].name;
        }
    }
    // 3000 rows at 40 a page make 75 figures, the last of them at row 74 * 40 = 2960.
    EXPECT_EQ(frames.size(), 75);
    EXPECT_EQ(frames.back(), "図2960");
}

TEST(LongJob, WhatCannotBeHeldWithinItsBudgetIsRefusedWithAMessage)
{
    struct Case {
        int perPage;
        bool streamed;
        bool refused;
    };
    // What decides is whether the job can be cut. With a break every 40 rows, 20000 rows pass
    // within the budget of 262144 set below; as one unbroken table they are refused, whether
    // spooled or streamed.
    for (const Case c : {Case{40, false, false}, {0, false, true}, {40, true, false}, {0, true, true}}) {
        Job job(kList);
        job.writer.m_nMemoryBudget = 256 << 10;
        int sections = 0;
        if (c.streamed)
            job.writer.SetStream([&](Section&&) { return ++sections > 0; }, {});
        else
            job.writer.SetSpool();
        job.writer.SetStart(&job.fields, job.folder.path());
        EmitList(job, 20000, c.perPage);
        const QString path = job.folder.filePath("list.pdf");
        const QString refusal = Refusal(job.writer);
        EXPECT_EQ(refusal.contains("メモリに収まりません") && refusal.contains("T.qfm"), c.refused) << c.perPage;
        if (c.streamed) {
            // 20000 / 40 gives 500 pages of rows, and the contents and their chapter make it 502.
            // A refused table hands over just those first two.
            EXPECT_EQ(sections, c.refused ? 2 : 502) << "the contents, its chapter, the rows' pages";
            continue;
        }
        const OutputResult saved = SavePdf(job.writer, path);
        // Saving a refused job has to return the same message and leave no file behind.
        EXPECT_EQ(saved.error, c.refused ? refusal : QString());
        EXPECT_EQ(QFile::exists(path), !c.refused);
    }
}
