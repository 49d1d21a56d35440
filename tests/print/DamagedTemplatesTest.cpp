// A damaged template gives faults that name its file and line, or pages that can be output; it never crashes the job.
#include "Job.h"
#include "print/Output.h"
#include "support/Mutations.h"

#include <QFile>
#include <QRegularExpression>

// Only the main template is damaged; the parts it draws on stay intact. Each variant must either
// give errors that all name one of the two files, or go through both the page renderer and the
// Word export.
TEST(DamagedTemplates, AreReportedByFileAndLineOrLaidOutAndOutput)
{
    const auto contents = [](const QString& name) {
        QFile file(SourcePath("tests/data/templates/" + name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    Mutations damaged(contents("Sample.qfm"));
    const QString parts = QString::fromUtf8(contents("SampleParts.qfm"));
    int output = 0;
    std::vector<QString> fields;
    // Every index from 0 to 399 has a numeric text, such as "7.250" for field 7, so the undamaged
    // references find a value.
    for (int i = 0; i < 400; ++i)
        fields.push_back(QString("%1.250").arg(i));
    for (int i = 0; i < Mutations::Count(150); ++i) {
        Job job("");
        job.Write("Sample.qfm", QString::fromUtf8(damaged.Next()));
        job.Write("SampleParts.qfm", parts);
        // Takes effect although the job has already started, because the writer was given a
        // pointer to this vector.
        job.fields = fields;
        job.writer.SetPage("Sample.qfm", 1, "0,1,2,3,4,5,6,7,8,9,10");
        job.writer.SetEnd();
        for (const QString& error : job.writer.Errors())
            EXPECT_TRUE(error.contains(QRegularExpression(R"(Sample(Parts)?\.qfm\b)"))) << error.toStdString();
        if (!job.writer.Errors().isEmpty() || job.writer.m_PageList.empty())
            continue;
        EXPECT_FALSE(print::RenderPage(job.writer, 0, 20).isNull());
        EXPECT_TRUE(print::SaveWord(job.writer, job.folder.filePath("out.docx")).Done());
        ++output;
    }
    // Without this the test would also pass if every variant were rejected and the output code
    // never ran.
    EXPECT_GT(output, 0) << "no damage was harmless, so nothing was output";
}

// What would take all memory or run for minutes gets one message that names the line, and is done with at once.
TEST(DamagedTemplates, AreRefusedWhereTheyWouldGrowWithoutBound)
{
    const QString deep = QString("(").repeated(5000) + "a" + QString(")").repeated(5000);
    QString fragments = "@def f0\nx\n@end\n";
    // Each fragment uses the one before it twice, so the lines double at every step: f20 would
    // give 2^20, or 1,048,576, from a template of about eighty lines.
    for (int i = 1; i <= 20; ++i)
        fragments += QString("@def f%1\n@use f%2\n@use f%2\n@end\n").arg(i).arg(i - 1);
    const char* const wide = "並べられるのは 10000 個まで";
    const char* const nested = "入れ子が 30 段を超えています";
    const std::tuple<QString, const char*, const char*> cases[] = {
        {"@block 0\n@for i 0..100000000\n{0}\n@end\n", "T.qfm:2", wide},
        {"@block 0\n@for i 2147483640..2147483647,0..9999\n{0}\n@end\n", "T.qfm:2", wide},
        {"@block 1..2147483647\n{0}\n", "T.qfm:1", wide},
        {"@block 0\n@if {0} = 1..100000000\nx\n@end\n", "T.qfm:2", wide},
        {fragments + "@block 0\n@use f20\n", "T.qfm:", "100000 行を超えます"},
        {"@block 0\n@for a 0..9999\n@for b 0..9999\n@for c 0..9999\n@end\n@end\n@end\n",
         "T.qfm:", "100000 行を超えます"},
        {"@block 0\n" + QString("@if {0}\n").repeated(5000) + "x\n" + QString("@end\n").repeated(5000), "T.qfm:32",
         "入れ子が 30 段を超えています"},
        {"@def f\n" + QString("@for i 0\n").repeated(5000) + "x\n" + QString("@end\n").repeated(5001) +
             "@block 0\n@use f\n",
         "T.qfm:31", "入れ子が 30 段を超えています"},
        {"@block 0\n$ F = " + deep + "\n", "T.qfm:2", nested},
        {"@block 0\n本文 $" + deep + "$ 以上\n", "T.qfm:2", nested},
        {"@block 0\n$ F = a" + QString("/b").repeated(5000) + "\n", "T.qfm:2", nested},
        {"@block 0\n$ F = a" + QString("^(b").repeated(5000) + QString(")").repeated(5000) + "\n", "T.qfm:2", nested},
    };
    for (const auto& [source, origin, cause] : cases) {
        Job job(source, {"1"});
        job.writer.SetPage("T.qfm", 1, "0");
        job.writer.SetEnd();
        // One message for the whole job, even with 5000 levels too many. It has to be an ASSERT,
        // since the first error is indexed next.
        ASSERT_EQ(job.writer.Errors().size(), 1) << source.left(80).toStdString();
        EXPECT_THAT(job.writer.Errors()[0].toStdString(),
                    testing::AllOf(testing::HasSubstr(origin), testing::HasSubstr(cause)));
    }
    // Up to the bound, a formula is set as before.
    Job job("@block 0\n$ F = " + QString("(").repeated(20) + "a + {0}" + QString(")").repeated(20) + "\n", {"1"});
    // Twenty brackets are under the bound of 30 levels, so the formula must come out with its
    // field filled in.
    job.writer.SetPage("T.qfm", 1, "0");
    EXPECT_EQ(job.Errors(), "");
    EXPECT_THAT(job.Text(), testing::HasSubstr("a + 1"));
}
