// The design report and the lists of the earth-pressure areas.
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"
#include "core/wall/WallInput.h"
#include "report/PrintChoices.h"
#include "support/Report.h"
#include "support/ReportDesigns.h"

using testing::ElementsAre;

namespace {

// The lines of the contents page, and the numbered headings of levels 1 and 2 that follow it in the same chapter,
// each as "2.3 入力座標 … 5".
std::pair<QStringList, QStringList> ContentsAndHeadings(const Report& report)
{
    // Matches "2. Title" and "2.3 Title" but not "2.3.1 Title", since a space must follow the
    // second number. The second group stays empty for a heading of level 1.
    static const QRegularExpression heading(R"(^(\d+)\.(\d+)? \S)");
    QStringList contents, headings;
    int contentsPage = -1;
    for (int page = 0; page < report.PageCount(); ++page) {
        const QStringList lines = report.writer.m_PageList[page].text.split('\n', Qt::SkipEmptyParts);
        // Only the first page that starts with this title counts as the contents. Its own lines
        // are collected and then skipped as headings, or each entry would be found twice.
        if (contentsPage < 0 && !lines.isEmpty() && lines[0] == "目　　次") {
            contentsPage = page;
            for (const QString& line : lines)
                if (line.contains(" … "))
                    contents << line;
            continue;
        }
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = heading.match(line);
            // Lines with " | " are table rows, which may also begin with a number and a point.
            // Pages before the contents are ignored.
            if (contentsPage < 0 || !match.hasMatch() || line.contains(" | "))
                continue;
            // The next chapter numbers its headings anew.
            if (match.captured(1) == "1" && match.captured(2).isEmpty() && !headings.isEmpty())
                return {contents, headings};
            // Pages are counted from 1 over the whole print, so a heading on m_PageList[4] ends in
            // "… 5", in the form of a contents line.
            headings << line + " … " + QString::number(page + 1);
        }
    }
    // Reached when no second chapter follows; otherwise the return inside the loop ends the
    // search.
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
        // An empty field 7 marks the start of a new block. A heading repeated after a page break
        // carries "（続き）" there, and the sums must run on across it.
        if (block == 0 && emission.fields.at(7).isEmpty()) {
            sums = {};
            rows = 0;
        } else if (block == 1) {
            sums[0] += number(15);
            sums[1] += number(16);
            ++rows;
        } else if (block >= 3) {
            // Areas are printed to three decimals, so each row and the total may be off by 0.0005.
            // With 20 rows this allows 21 × 0.0005 = 0.0105, and 1e-9 covers the binary rounding
            // of the sums.
            const double tolerance = 0.0005 * (rows + 1) + 1e-9;
            EXPECT_NEAR(sums[0], number(5), tolerance) << emission.fields.at(3).toStdString();
            EXPECT_NEAR(sums[1], number(6), tolerance) << emission.fields.at(3).toStdString();
            ++totals;
        }
    }
    // Without a single total the loop would have compared nothing and still passed.
    EXPECT_GT(totals, 0);
}

// The parameter is an index into ReportDesigns(), not the design itself.
class DesignReport : public testing::TestWithParam<int>
{
};

} // namespace

TEST_P(DesignReport, PrintsSoundlyWithContentsThatAgreeAndAreasThatAddUp)
{
    const ReportDesign& design = ReportDesigns()[GetParam()];
    TestHost host;
    host.Open(design.example, design.edits);
    // Not every design has a chapter of areas. It is asked for, and its sums are checked, only
    // where AvailableChapters offers it.
    const bool areas = AvailableChapters(host.Case())[PRNCHK_AREA];
    std::vector<int> flags = {PRNCHK_REPORT};
    if (areas)
        flags.push_back(PRNCHK_AREA);

    Report report(host, PRNMODE_SELECT, flags);
    report.ExpectSoundPages(QString("report-") + design.name);
    const auto [contents, headings] = ContentsAndHeadings(report);
    // Two empty lists would agree in the next check, so a minimum of headings is asked for first.
    EXPECT_GE(headings.size(), 12);
    // Joined into one text, the comparison covers the wording, the order and the page numbers
    // together, and a failure shows the differing lines.
    EXPECT_EQ(contents.join('\n').toStdString(), headings.join('\n').toStdString());
    if (areas)
        ExpectAreasAddUp(report);
}

// The design's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores only.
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
        // The rows are made from the points of the case, so this has to follow both calls of
        // SetShapePoints. The host is shared by all rows of the table, and an empty water line
        // also has to replace the one before it.
        host.manager.SortInpZahyo();
        QStringList printed;
        for (const CInpZahyoRow& row : host.manager.GetInpZahyoList()) {
            const auto y = [](double value) { return HasValue(value) ? QString::number(value) : QString("-"); };
            // Index 0 holds the ground and index 2 the water. QString::number keeps six
            // significant digits, enough to tell 5.0001 from 5.
            printed << QString::number(row.x) + ':' + y(row.y[0]) + ':' + y(row.y[2]);
        }
        EXPECT_EQ(printed.join(' ').toStdString(), rows) << what;
    }
}

TEST(DesignReport, RepeatsTheHeadingOfALongVertexTableOnANewPage)
{
    // The same ground as the example's, with points added along its straight stretches, and a label on one.
    QStringList ground, labels;
    // Gives 31 points from x = -5 to x = 10 in steps of 0.5; the six added below bring the ground
    // to 37 points.
    for (int i = 0; i <= 30; ++i)
        ground << QString("[%1,0]").arg(-5 + i * 0.5);
    ground << "[16,4.5]"
           << "[21.5,9.25]"
           << "[27,14]"
           << "[32,16]"
           << "[38.5,16.5]"
           << "[45,17]";
    // Each ground point needs a label, even an empty one. Index 33 is the third point after the 31
    // generated ones, (27, 14).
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
    // Block 2 comes twice because the table goes on to a second page. The rows themselves are
    // block 3 and were left out above.
    EXPECT_EQ(blocks.join(' ').toStdString(), "0 1 2 2");
    EXPECT_EQ(report.Field("Report_2_Tikei.qfm", 31).size(), 37 + 2);
    EXPECT_EQ(report.Field("Report_2_Tikei.qfm", 34).count("No.5"), 1);
    // Counts lines that start with a row number and a value of three decimals. The 39 rows
    // therefore cannot fit on one page.
    for (const print::Page& page : report.writer.m_PageList)
        EXPECT_LE(page.text.count(QRegularExpression(R"(\n\d+ \| -?\d+\.\d{3} \|)")), 36);
}

namespace {

// The blocks of a template in the order emitted, and for each the texts of the given fields that are not empty.
QString Emitted(const Report& report, const QString& templateName, const std::vector<int>& fields = {})
{
    // Joins the blocks with spaces and puts a colon before each field text, as in "9:（常時）:民家".
    // Missing and empty fields are dropped without a gap, so the result does not tell which field
    // a text came from.
    QStringList emitted;
    for (const print::Emission& emission : report.writer.Emissions()) {
        if (emission.templ != templateName)
            continue;
        QString text = emission.blocks;
        for (int field : fields)
            if (emission.fields.contains(field) && !emission.fields.at(field).isEmpty())
                text += ':' + emission.fields.at(field);
        emitted << text;
    }
    return emitted.join(' ');
}

// Accepts either contents template by the common start of their names and takes the first one
// emitted; -1 means that there was none.
int ContentsBlock(const Report& report)
{
    for (const print::Emission& emission : report.writer.Emissions())
        if (emission.templ.startsWith("Report_Contents"))
            return emission.blocks.toInt();
    return -1;
}

} // namespace

TEST(DesignReport, PrintsEveryLoadThatActsWhereTheCalculationPutsIt)
{
    constexpr int kSection = 115;
    // Emitted prints the texts in this order. The name and the place of a load are in fields five
    // apart, so 150, 155, 151, 156 puts each name before its own place.
    const std::vector<int> shown = {kSection, 120, 121, 122, 123, 124, 150, 155, 151, 156, 152, 157, 153, 158};
    const struct {
        const char* what;
        const char* loads;
        const char* blocks;
        int contents; // of a leaning wall with neither strengthening nor fence
    } cases[] = {
        {"a surcharge that is not the first",
         R"({"normal":{"surcharges":[{},{},{"name":"民家","from":35,"to":40,"q":20}]}})",
         "0 2 3 6 8 9:（常時）:民家 10:（常時）", 3},
        {"loads under earthquake alone",
         R"({"quake":{"on_wall":[{},{"name":"防護柵","mode":0,"n":2,"horizontal":0.2}]}})",
         "0 2 3 6 8 9:（地震時） 10:（地震時）:防護柵:天端幅の1/2", 7},
        {"the place of each load on the wall", R"({"normal":{"on_wall":[
            {"name":"揚圧力","mode":0,"n":2,"vertical":-5},{"name":"水平力","mode":0,"n":3,"vertical":0,"horizontal":1},
            {"name":"柵","mode":0,"n":2,"vertical":5},{"name":"押え","mode":1,"n":4,"horizontal":2}]}})",
         "0 2 3 6 8 9:（常時） 10:（常時）:揚圧力:底版幅の1/2:水平力:天端幅の1/3:柵:天端幅の1/2:押え:壁高の1/4", 3},
        {"no loads", "null", "0 2 3 6", 7},
    };
    for (const auto& [what, loads, blocks, contents] : cases) {
        TestHost host;
        // Replaces all loads of the case at once; "null" leaves it without any.
        host.Open("two-plans", {{"cases.0.loads", loads}});
        Report report(host, PRNMODE_SELECT, {PRNCHK_REPORT});
        EXPECT_EQ(Emitted(report, "Report_3_Doatu.qfm", shown).toStdString(), blocks) << what;
        EXPECT_EQ(ContentsBlock(report), contents) << what;
    }
}

// Each row changes conditions after the example has been opened and then compares the blocks and
// fields that the report prints. The edits go to m_RepeatCalc and m_ImpactCalc, not to the
// m_Repeat and m_Impact that the dialogs fill.
TEST(DesignReport, StatesTheConditionsThatTheCandidatesWereCalculatedWith)
{
    const auto repeat = [](CCase& source) -> CRepeat& { return source.m_RepeatCalc; };
    // The candidates share their conditions, so the examined one gets a copy of its own.
    const auto earth = [](CCase& source) -> CCalcCond& {
        CCalcRet& exam = *source.GetExam();
        const auto input = std::make_shared<WallInput>(*exam.m_pInput);
        // The candidate keeps the copy alive after this function returns, so the reference stays
        // valid. Every call copies the present input again, so several calls in a row add their
        // changes together.
        exam.m_pInput = input;
        return input->earth;
    };
    const struct {
        const char* what;
        std::function<void(CCase&)> edit;
        const char* templ;
        std::vector<int> fields;
        const char* blocks;
    } cases[] = {
        {"as calculated", [](CCase&) {}, "Report_3_Exam.qfm", {185, 222}, "0 9 13"},
        {"the best position, stepping Y down",
         [&](CCase& source) {
             repeat(source).m_nMethod = CRepeat::kBestPosition;
             // The pitch is stored as a positive number and printed as "-0.5", because Y steps
             // downwards.
             repeat(source).m_dYPitch = 0.5;
             repeat(source).m_bFence = false;
         },
         "Report_3_Exam.qfm",
         {185},
         "1:-0.5 13"},
        {"the best height with the fence half as high again",
         [&](CCase& source) {
             repeat(source).m_nMethod = CRepeat::kBestHeight;
             repeat(source).m_dFenceHTo = 3;
             repeat(source).m_bFenceHalf = true;
         },
         "Report_3_Exam.qfm",
         {222},
         "2 9 10:3.00 11 13"},
        {"strengthening by the crest width",
         [&](CCase& source) {
             repeat(source).m_nZoukyou = CRepeat::kCrestWidth;
             // The three values are start, end and step, printed in fields 206 to 208.
             repeat(source).m_dZoukyou[CRepeat::kCrestWidth] = {0.6, 1.0, 0.1};
         },
         "Report_3_Exam.qfm",
         {206, 207, 208},
         "0 6:0.60:1.00:0.10 9 13"},
        {"a strengthening without its end",
         [&](CCase& source) {
             repeat(source).m_nZoukyou = CRepeat::kCrestWidth;
             // Without an end there is no range to try, so block 6, which the row above expects,
             // must be absent.
             repeat(source).m_dZoukyou[CRepeat::kCrestWidth] = {0.6, NO_VALUE, 0.1};
         },
         "Report_3_Exam.qfm",
         {206},
         "0 9 13"},
        {"fill, wedges from hs, one trial angle",
         [&](CCase& source) {
             earth(source).m_nDoatuKind = CCalcCond::kFill;
             earth(source).m_bStartAway = true;
             earth(source).m_dHs = 0.5;
             earth(source).m_bFixAngle = true;
         },
         "Report_3_Doatu.qfm",
         {84, 85, 86, 87},
         "0:40:－ 1 4:0.5 6"},
        {"cohesion, which the impact leaves out of the calculation",
         [&](CCase& source) {
             // This edits the case's own conditions and not the input that the candidate was
             // calculated with, so the report still says that cohesion is not considered.
             source.m_CalcCond.m_nNenchaku = {2, 1};
         },
         "Report_3_Doatu.qfm",
         {102, 103, 104},
         "0 2 3 6:考慮しない:考慮しない:考慮しない"},
        {"the collapse's volume as entered",
         [](CCase& source) {
             source.m_ImpactCalc.m_nVWMethod = 1;
             source.m_ImpactCalc.m_dV = 120;
             source.m_ImpactCalc.m_dW = 15;
         },
         "Report_3_Houkai.qfm",
         {112, 113},
         "0 1:120.0:15.0"},
        {"a low slope that takes the volume of 5 m",
         [](CCase& source) { source.m_ImpactCalc.m_nUnder5m = 1; },
         "Report_3_Houkai.qfm",
         {116},
         "0 2:5≦H＜10の値を採用する。 3"},
        {"the slope cut back",
         [](CCase& source) {
             source.m_DigShave.m_bRework = true;
             source.m_DigShave.m_dN2 = 1.2;
             source.m_DigShave.m_dN3 = 0.8;
         },
         "Report_3_Dig.qfm",
         {64, 65, 71},
         "0 3:1.20:0.80:計算による"},
    };
    for (const auto& [what, edit, templ, fields, blocks] : cases) {
        TestHost host;
        host.Open("catch-wall");
        // The edit comes after Open and before the Report is built, so each row starts from a
        // freshly opened example and no change reaches the next.
        edit(host.Case());
        Report report(host, PRNMODE_SELECT, {PRNCHK_REPORT});
        EXPECT_EQ(Emitted(report, templ, fields).toStdString(), blocks) << what;
    }
}

TEST(DesignReport, LeavesOutTheEarthPressureOfAFacing)
{
    TestHost host;
    // The design is looked up by name and used at once, so the list must contain "FacingA".
    const ReportDesign& facing = *std::ranges::find(ReportDesigns(), std::string("FacingA"), &ReportDesign::name);
    host.Open(facing.example, facing.edits);
    Report report(host, PRNMODE_SELECT, {PRNCHK_REPORT});
    // Blocks 0 to 4, which the leaning walls above draw from, are absent, while the load blocks 9
    // and 10 still come twice.
    EXPECT_EQ(Emitted(report, "Report_3_Doatu.qfm").toStdString(), "6 8 9 10 9 10");
    EXPECT_EQ(Emitted(report, "Report_3_Form.qfm").toStdString(), "11 5");
    EXPECT_EQ(ContentsBlock(report), 8 + 2 + 1);
}

namespace {

// A judged result whose wedge has blocks ending at the given x, cut into strips 1 m wide from x = 0 to the last end;
// each strip has 1 m² of soil above the groundwater line, and every other one 0.5 m² below it.
void FakeWedge(CAntei& result, const std::vector<double>& ends)
{
    result.m_nJudge = HANTEI_OK;
    result.m_BubunArray.clear();
    result.m_AreaArray.clear();
    for (double end : ends)
        result.m_BubunArray.push_back({.dEnd = end});
    // Each strip is named by its middle, so ends {20, 45} give 45 strips at 0.5, 1.5 and so on up
    // to 44.5.
    for (double x = 0; x < ends.back(); ++x) {
        CArea& strip = result.m_AreaArray.emplace_back(CArea{.m_dPos = x + 0.5, .m_dH = 1.0});
        // Strips with an odd start lie partly below the water: 1, 3, 5 and so on.
        const bool wet = int(x) % 2 == 1;
        strip.m_dL1 = {1.0, wet ? 0.5 : 0.0, 0.0, 0.0};
        strip.m_dL2 = strip.m_dL1;
        // Both sides of a strip are equally high and it is 1 m wide, so its areas equal its side
        // lengths.
        strip.m_dArea = strip.m_dL1;
        // Takes the first block that ends beyond the middle of the strip. With ends {6, 6, 12} the
        // strip at 5.5 goes to the first block and the one at 6.5 to the third, so the second gets
        // none. The last end must be the largest, or the search would find nothing.
        DOATU_BUBUN& block = *std::ranges::find_if(result.m_BubunArray, [&](auto& b) { return b.dEnd > x + 0.5; });
        block.dA1 += strip.m_dArea[0];
        block.dA2 += strip.m_dArea[1];
    }
}

} // namespace

TEST(AreaList, BreaksALongTableWithinItsLimitAndClosesEveryBlock)
{
    TestHost host;
    host.Open("catch-wall");
    CCalcRet& exam = *host.Case().GetExam();
    // Results that are not judged are left out of the list, so only the two made below are
    // printed.
    for (auto& result : exam.m_pAntei)
        result->m_nJudge = HANTEI_NONE;
    FakeWedge(*exam.m_pAntei[LOADCASE_USUAL], {20, 45});
    // The second block has no strip of its own: the strips beyond it belong to the third.
    FakeWedge(*exam.m_pAntei[LOADCASE_JISIN], {6, 6, 12});

    Report report(host, PRNMODE_SELECT, {PRNCHK_AREA});
    report.SavePictures("area-long");
    ExpectAreasAddUp(report);
    static const QRegularExpression row(R"(\n\d+ \| (1\.000|0\.500) \|)");
    int rows = 0;
    for (const print::Page& page : report.writer.m_PageList) {
        // A page holds 30 rows at most. The first block has 20 strips and 10 wet parts and fills
        // one page exactly.
        EXPECT_LE(page.text.count(row), 30);
        rows += int(page.text.count(row));
    }
    // The first wedge has 45 strips, 22 of them wet, and the second has 12 with 6 wet, which makes
    // 85 rows.
    EXPECT_EQ(rows, 45 + 22 + 12 + 6);

    // The rows of a block are numbered on over a break.
    EXPECT_EQ(report.Field("AreaList.qfm", 10).last(), "9");
    // The second block has 25 strips, 12 of them wet, so its rows reach 37 only if the count goes
    // on after the break at 30. The last block of the other wedge has 6 + 3 = 9.
    EXPECT_THAT(report.Field("AreaList.qfm", 10), testing::Contains("37"));
    EXPECT_THAT(report.Field("AreaList.qfm", 7), testing::Contains("（続き）"));
    QStringList blocks;
    for (const print::Emission& emission : report.writer.Emissions())
        if (emission.templ == "AreaList.qfm" && emission.blocks != "1")
            blocks << emission.blocks + (emission.afterBreak ? "/" : "");
    // A slash marks a block emitted after a page break. The totals count up from 3 within each
    // load case, and the block without strips still prints its heading and its total, "0 4".
    EXPECT_EQ(blocks.join(' ').toStdString(), "0 3 0/ 0/ 4 0/ 3 0 4 0 5");
}

TEST(AreaList, ListsTheStemAboveEachCheckPositionOfTheChosenCandidate)
{
    TestHost host;
    host.Open("catch-wall");
    const CCalcRet& exam = *host.Case().GetExam();
    // The print takes its candidate from this static number, so it is set before a Report is
    // built.
    CStageManage::SetPrintDataNum(host.Case().GetExamIndex());
    // This mode without any chosen chapter must print nothing.
    EXPECT_EQ(Report(host, PRNMODE_OURYOKU, {}).PageCount(), 0);

    Report report(host, PRNMODE_OURYOKU, {PRNCHK_OURYOKU_AREA});
    report.SavePictures("area-stem");
    ExpectAreasAddUp(report);
    const QStringList titles = report.Field("AreaList.qfm", 3);
    EXPECT_TRUE(titles.contains("（常時－検討位置1）"));
    EXPECT_TRUE(titles.contains("（地震時－検討位置2）"));
    // A title without a check position belongs to the list of the whole wall, which must not slip
    // in here.
    EXPECT_FALSE(titles.contains("（常時）"));
    for (int pos = 0; pos < 2; ++pos) {
        SCOPED_TRACE(pos);
        const CDanmenSyousa& section = *exam.m_pTatekabe[pos];
        // The list of the whole wall face is expected only where the height of the position
        // exceeds that of the deposit; the list of the collapsed soil is expected at both
        // positions.
        const bool aboveDeposit = section.GetDanForm()->m_dH1 > exam.m_ImpactRet.m_dHd;
        EXPECT_EQ(titles.contains(QString("（崩壊土砂堆積時　壁面全体－検討位置%1）").arg(pos + 1)), aboveDeposit);
        EXPECT_TRUE(titles.contains(QString("（崩壊土砂堆積時　崩壊土砂－検討位置%1）").arg(pos + 1)));
    }

    // Where the deposit reaches above a position, the collapsed soil alone presses on the stem above it.
    host.Case().GetExam()->m_ImpactRet.m_dHd = 100;
    const QStringList deposited = Report(host, PRNMODE_OURYOKU, {PRNCHK_OURYOKU_AREA}).Field("AreaList.qfm", 3);
    EXPECT_FALSE(deposited.join(' ').contains("壁面全体"));
    EXPECT_TRUE(deposited.contains("（崩壊土砂堆積時　崩壊土砂－検討位置2）"));
}

TEST(DesignReport, TemplatesHoldEveryBlockThatTheWritersEmit)
{
    // Both ends are included: range(0, 15) gives 16 blocks.
    const auto range = [](int from, int to) {
        std::vector<int> blocks;
        for (int block = from; block <= to; ++block)
            blocks.push_back(block);
        return blocks;
    };
    const std::pair<const char*, std::vector<int>> templates[] = {
        {"FrontPage.qfm", {1}},
        {"Report_Contents.qfm", range(0, 15)},
        {"Report_Contents2.qfm", range(0, 15)},
        {"Report_1_Outline.qfm", {0, 1}},
        {"Report_2_Tikei.qfm", {0, 1, 2, 3}},
        {"Report_3_Form.qfm", range(0, 11)},
        {"Report_3_Dig.qfm", {0, 1, 2, 3}},
        {"Report_3_Doatu.qfm", {0, 1, 2, 3, 4, 6, 8, 9, 10}},
        {"Report_3_Houkai.qfm", {0, 1, 2, 3}},
        {"Report_3_Exam.qfm", {0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 13}},
        {"AreaList.qfm", {0, 1, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& [name, blocks] : templates) {
        const std::vector<int> held = CInsAll3::BlocksOf(SourcePath(QString("res/PrnFiles/") + name));
        // std::ranges::includes needs both lists in ascending order, so new blocks must be entered
        // in their place. A template may hold more blocks than are listed.
        EXPECT_TRUE(std::ranges::includes(held, blocks)) << name;
    }
}

TEST(DesignReport, OfEveryExampleThatHasOne)
{
    int printed = 0;
    for (const char* example : {"catch-wall", "two-plans", "published-slopes"}) {
        TestHost host;
        host.Open(example);
        for (int i = 0; i < host.GetCaseArray()->GetSize(); ++i) {
            host.GetCaseArray()->SetActiveCaseId(i);
            // The manager keeps its own pointer to the case, which must follow the change of the
            // active one; otherwise the report would be made for the case before.
            host.manager.SetCasePtr(&host.Case());
            const PrintFlags available = AvailableChapters(host.Case());
            if (!available[PRNCHK_REPORT])
                continue;
            SCOPED_TRACE(example + QString::number(i).toStdString());
            std::vector<int> flags = {PRNCHK_REPORT};
            if (available[PRNCHK_AREA])
                flags.push_back(PRNCHK_AREA);
            Report report(host, PRNMODE_SELECT, flags);
            report.ExpectSoundPages(QString("example-%1-%2").arg(example).arg(i));
            ++printed;
        }
    }
    // Cases without a report are skipped silently, so the count proves that the three expected
    // ones were printed.
    EXPECT_EQ(printed, 3);
}

TEST(DesignReport, PrintsTheTableOfCollapsesThatTheCalculationUses)
{
    TestHost host;
    host.Open("catch-wall");
    // Method 0 takes the volume from the table. With method 1 the entered volume is printed
    // instead, and the texts below would not be there.
    ASSERT_EQ(host.Case().m_ImpactCalc.m_nVWMethod, 0);
    const QString text = Report(host, PRNMODE_SELECT, {PRNCHK_REPORT}).Text();
    for (std::size_t i = 0; i < CDokaiData::kRows.size(); ++i) {
        const auto& row = CDokaiData::kRows[i];
        // A row ends where the next one begins, so the last has no upper limit and prints as
        // "from≦H" alone.
        const QString heights = i + 1 < CDokaiData::kRows.size()
                                    ? QString("%1≦H＜%2").arg(row.heightFrom).arg(CDokaiData::kRows[i + 1].heightFrom)
                                    : QString("%1≦H").arg(row.heightFrom);
        EXPECT_TRUE(text.contains(heights + " | " + AdjPtNum(row.volume, 1) + " | " + AdjPtNum(row.width, 1)))
            << heights.toStdString();
    }
}
