// The design report and the area lists, for a table of designs that reaches every branch of them.
#include "core/wall/CalcRet.h"
#include "report/PrintChoices.h"
#include "support/Report.h"
#include "support/ReportDesigns.h"

#include <QFile>

namespace {

class DesignReport : public testing::TestWithParam<int>
{
};

} // namespace

TEST_P(DesignReport, PrintsSoundly)
{
    const ReportDesign& design = ReportDesigns()[GetParam()];
    TestHost host;
    host.Open(design.example, design.edits);
    std::vector<int> flags = {PRNCHK_REPORT};
    if (AvailableChapters(host.Case())[PRNCHK_AREA])
        flags.push_back(PRNCHK_AREA);
    Report report(host, PRNMODE_SELECT, flags);
    report.ExpectSoundPages(QString("report-") + design.name);
    QFile dump(PicturePath(QString("report-") + design.name + ".txt"));
    if (dump.open(QIODevice::WriteOnly))
        dump.write(report.Text().toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Reports, DesignReport, testing::Range(0, int(ReportDesigns().size())),
                         [](const auto& test) { return ReportDesigns()[test.param].name; });
