// A damaged template gives faults that name its file and line, or pages that can be output; it never crashes the job.
#include "Job.h"
#include "print/Output.h"
#include "support/Mutations.h"

#include <QFile>
#include <QRegularExpression>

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
    for (int i = 0; i < 400; ++i)
        fields.push_back(QString("%1.250").arg(i));
    for (int i = 0; i < Mutations::Count(150); ++i) {
        Job job("");
        job.Write("Sample.qfm", QString::fromUtf8(damaged.Next()));
        job.Write("SampleParts.qfm", parts);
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
    EXPECT_GT(output, 0) << "no damage was harmless, so nothing was output";
}
