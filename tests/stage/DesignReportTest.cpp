// The design report and the lists of the earth-pressure areas.
#include "core/wall/CalcRet.h"
#include "report/PrintChoices.h"
#include "support/Report.h"
#include "support/ReportDesigns.h"

using testing::ElementsAre;

namespace {

// The lines of the contents page, and the numbered headings of levels 1 and 2 that follow it in the same chapter,
// each as "2.3 入力座標 … 5".
std::pair<QStringList, QStringList> ContentsAndHeadings(const Report& report)
{
    static const QRegularExpression heading(R"(^(\d+)\.(\d+)? \S)");
    QStringList contents, headings;
    int contentsPage = -1;
    for (int page = 0; page < report.PageCount(); ++page) {
        const QStringList lines = report.writer.m_PageList[page].text.split('\n', Qt::SkipEmptyParts);
        if (contentsPage < 0 && !lines.isEmpty() && lines[0] == "目　　次") {
            contentsPage = page;
            for (const QString& line : lines)
                if (line.contains(" … "))
                    contents << line;
            continue;
        }
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = heading.match(line);
            if (contentsPage < 0 || !match.hasMatch() || line.contains(" | "))
                continue;
            // The next chapter numbers its headings anew.
            if (match.captured(1) == "1" && match.captured(2).isEmpty() && !headings.isEmpty())
                return {contents, headings};
            headings << line + " … " + QString::number(page + 1);
        }
    }
    return {contents, headings};
}

// Each block's rows of areas add up to the total printed below them, within the rounding of the printed rows.
void ExpectAreasAddUp(const Report& report)
{
    std::array<double, 2> sums{};
    int rows = 0;
    int totals = 0;
    for (const print::Emission& emission : report.writer.Emissions()) {
        if (emission.templ != "AreaList.qfm")
            continue;
        const auto number = [&](int field) { return emission.fields.at(field).toDouble(); };
        const int block = emission.blocks.toInt();
        if (block == 0 && emission.fields.at(7).isEmpty()) {
            sums = {};
            rows = 0;
        } else if (block == 1) {
            sums[0] += number(15);
            sums[1] += number(16);
            ++rows;
        } else if (block >= 3) {
            const double tolerance = 0.0005 * (rows + 1) + 1e-9;
            EXPECT_NEAR(sums[0], number(5), tolerance) << emission.fields.at(3).toStdString();
            EXPECT_NEAR(sums[1], number(6), tolerance) << emission.fields.at(3).toStdString();
            ++totals;
        }
    }
    EXPECT_GT(totals, 0);
}

class DesignReport : public testing::TestWithParam<int>
{
};

} // namespace

TEST_P(DesignReport, PrintsSoundlyWithContentsThatAgreeAndAreasThatAddUp)
{
    const ReportDesign& design = ReportDesigns()[GetParam()];
    TestHost host;
    host.Open(design.example, design.edits);
    const bool areas = AvailableChapters(host.Case())[PRNCHK_AREA];
    std::vector<int> flags = {PRNCHK_REPORT};
    if (areas)
        flags.push_back(PRNCHK_AREA);

    Report report(host, PRNMODE_SELECT, flags);
    report.ExpectSoundPages(QString("report-") + design.name);
    const auto [contents, headings] = ContentsAndHeadings(report);
    EXPECT_GE(headings.size(), 12);
    EXPECT_EQ(contents.join('\n').toStdString(), headings.join('\n').toStdString());
    if (areas)
        ExpectAreasAddUp(report);
}

INSTANTIATE_TEST_SUITE_P(Reports, DesignReport, testing::Range(0, int(ReportDesigns().size())),
                         [](const auto& test) { return ReportDesigns()[test.param].name; });

TEST(DesignReport, MergesTheVerticesOfGroundAndWaterByX)
{
    struct Case {
        const char* what;
        Points ground, water;
        const char* rows; // x, ground y and water y of each row
    } cases[] = {
        {"a water vertex at the x of a ground vertex shares its row",
         {{0, 0}, {5, 1}, {10, 1}},
         {{5, 0.5}, {7, 0.2}},
         "0:0:- 5:1:0.5 7:-:0.2 10:1:-"},
        {"one at a slightly other x has a row of its own",
         {{0, 0}, {5, 1}, {10, 1}},
         {{5.0001, 0.5}},
         "0:0:- 5:1:- 5.0001:-:0.5 10:1:-"},
        {"at a step the first ground vertex takes the water, and the two keep their order",
         {{0, 0}, {5, 0}, {5, 2}, {10, 2}},
         {{5, 1}},
         "0:0:- 5:0:1 5:2:- 10:2:-"},
        {"of two water vertices at one x the second is kept",
         {{0, 0}, {10, 1}},
         {{7, 0.1}, {7, 0.3}},
         "0:0:- 7:-:0.3 10:1:-"},
        {"without groundwater every water cell is empty", {{0, 0}, {10, 1}}, {}, "0:0:- 10:1:-"},
    };
    TestHost host;
    host.Open("catch-wall", {}, Calculate::kNothing);
    for (const auto& [what, ground, water, rows] : cases) {
        host.Case().SetShapePoints(SHAPE_GROUND, ground);
        host.Case().SetShapePoints(SHAPE_WATER, water);
        host.manager.SortInpZahyo();
        QStringList printed;
        for (const CInpZahyoRow& row : host.manager.GetInpZahyoList()) {
            const auto y = [](double value) { return HasValue(value) ? QString::number(value) : QString("-"); };
            printed << QString::number(row.x) + ':' + y(row.y[0]) + ':' + y(row.y[2]);
        }
        EXPECT_EQ(printed.join(' ').toStdString(), rows) << what;
    }
}

TEST(DesignReport, RepeatsTheHeadingOfALongVertexTableOnANewPage)
{
    // The same ground as the example's, with points added along its straight stretches, and a label on one.
    QStringList ground, labels;
    for (int i = 0; i <= 30; ++i)
        ground << QString("[%1,0]").arg(-5 + i * 0.5);
    ground << "[16,4.5]"
           << "[21.5,9.25]"
           << "[27,14]"
           << "[32,16]"
           << "[38.5,16.5]"
           << "[45,17]";
    for (int i = 0; i < ground.size(); ++i)
        labels << (i == 33 ? R"("No.5")" : R"("")");
    TestHost host;
    host.Open("catch-wall", {{"cases.0.ground", '[' + ground.join(',').toUtf8() + ']'},
                             {"cases.0.labels", '[' + labels.join(',').toUtf8() + ']'}});
    Report report(host, PRNMODE_SELECT, {PRNCHK_REPORT});
    report.SavePictures("report-long-vertex-table");

    // The water's vertices at x 14 and 28 have rows of their own.
    QStringList blocks;
    for (const print::Emission& emission : report.writer.Emissions())
        if (emission.templ == "Report_2_Tikei.qfm" && emission.blocks != "3")
            blocks << emission.blocks;
    EXPECT_EQ(blocks.join(' ').toStdString(), "0 1 2 2");
    EXPECT_EQ(report.Field("Report_2_Tikei.qfm", 31).size(), 37 + 2);
    EXPECT_EQ(report.Field("Report_2_Tikei.qfm", 34).count("No.5"), 1);
    for (const print::Page& page : report.writer.m_PageList)
        EXPECT_LE(page.text.count(QRegularExpression(R"(\n\d+ \| -?\d+\.\d{3} \|)")), 36);
}
