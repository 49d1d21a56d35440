// The pages on the stability of the slope: the external stability and the detail of each state, for a designated slip
// surface in both strength modes and for the search in each of its modes.
#include "core/slope/RepMeshPoint.h"
#include "core/slope/Stg1RepEngine.h"
#include "report/PrintChoices.h"
#include "report/slope/InsatuLine.h"
#include "support/Report.h"

namespace {

struct SlopeDesign {
    const char* name;
    JsonEdits edits;
};

// The catch wall's case with another slope. Its groundwater and its lower stratum lie below y = 0.
const std::vector<SlopeDesign>& SlopeDesigns()
{
    constexpr const char* kRequired = R"("required": [1.2, 1.05, null, 1.0, 1.05])";
    const auto slope = [](const QString& body) {
        return std::pair<QString, QByteArray>{"cases.0.slope", ("{\"formula\": 0, " + body + "}").toUtf8()};
    };
    const QString arc = R"("slip": {"points": [[3, 0], [16, -0.34], [30, 15.2]], "arcs": [0]})";
    const QString arcThenLine = R"("slip": {"points": [[3, 0], [12, -2.5], [20, 0.5], [30, 15.2]], "arcs": [0]})";
    static const std::vector<SlopeDesign> designs = {
        {"SlopeStrata", {slope(QString(kRequired) + ", " + arc)}},
        {"SlopeSolvesC",
         {slope(QString(kRequired) + ", " + arcThenLine + R"(, "back_calculate": {"fs": 1.1, "phi": 28})")}},
        {"SlopeSolvesPhi", {slope(QString(kRequired) + ", " + arc + R"(, "back_calculate": {"fs": 1.1, "c": 8})")}},
        {"SearchRadius",
         {slope(QString(kRequired) + R"(, "search": {"mode": 0, "x": [8, 14, 3], "y": [18, 24, 3], "range": [10, 18, 2],
                "limits": [-3, 40], "no_pass_line": [[-4, -3], [20, -1]], "filter": {"depth": 0.5}})")}},
        {"SearchDepth", {slope(QString(kRequired) + R"(, "search": {"mode": 1, "x": [6, 14, 2], "y": [16, 28, 2],
                "range": [1, 4, 1]})")}},
        {"SearchPoint", {slope(QString(kRequired) + R"(, "search": {"mode": 2, "x": [8, 14, 2], "y": [18, 26, 2],
                "points": [[3, 0]]})")}},
        {"SearchTwoPoints", {slope(QString(kRequired) + R"(, "search": {"mode": 3, "points": [[3, 0], [30, 15.2]],
                "range": [20, 30, 2]})")}},
        {"SearchPassRange", {slope(QString(kRequired) + R"(, "search": {"mode": 4, "x": [8, 14, 3], "y": [18, 24, 3],
                "points": [[2, 0], [5, 0]], "pitch": 2})")}},
    };
    return designs;
}

std::vector<int> SlopeFlags(const CCase& source)
{
    std::vector<int> flags;
    const PrintFlags available = AvailableChapters(source);
    for (const int flag : kSlopeStateFlags) {
        if (available[flag])
            flags.push_back(flag);
    }
    if (available[PRNCHK_GAITEKI])
        flags.push_back(PRNCHK_GAITEKI);
    return flags;
}

class SlopePages : public testing::TestWithParam<int>
{
};

} // namespace

TEST_P(SlopePages, PrintSoundly)
{
    const SlopeDesign& design = SlopeDesigns()[GetParam()];
    TestHost host;
    host.Open("catch-wall", design.edits);
    CCase& source = host.Case();
    source.CreateGaitekiSuii();
    const std::vector<int> flags = SlopeFlags(source);
    ASSERT_TRUE(std::ranges::count(flags, PRNCHK_GAITEKI));
    Report report(host, source.IsRepeatCase() ? PRNMODE_REPENKO : PRNMODE_SITEISUBERI, flags);
    report.SavePictures(design.name);
    EXPECT_GT(report.PageCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Slope, SlopePages, testing::Range(0, int(SlopeDesigns().size())),
                         [](const auto& test) { return SlopeDesigns()[test.param].name; });

TEST(InsatuLine, HasNoSlopeWhenVertical)
{
    double a = 7.0, b = 7.0;
    EXPECT_TRUE(CInsatuLine(CDPoint(1, 2), CDPoint(3, 6)).GetKeisu(&a, &b));
    EXPECT_DOUBLE_EQ(a, 2.0);
    EXPECT_DOUBLE_EQ(b, 0.0);
    EXPECT_FALSE(CInsatuLine(CDPoint(1, 2), CDPoint(1, 6)).GetKeisu(&a, &b));
}
