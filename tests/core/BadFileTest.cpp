// A design file that is wrong is refused in one line that names the key.
#include "core/geometry/Shape.h"
#include "support/Designs.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {
// The expected text only has to occur somewhere in the problem, so a test gives the key and the
// few words that matter to it. With the default kNothing no calculation is asked for, so the
// refusal has to come from reading. The checks are EXPECT, so one wrong message does not hide the
// others.
void ExpectRefused(const QByteArray& json, const QString& expected, Calculate calculate = Calculate::kNothing)
{
    const OpenedDesign opened = ParseDesign(json, calculate);
    EXPECT_FALSE(opened.design) << qPrintable(expected);
    EXPECT_TRUE(opened.problem.contains(expected)) << qPrintable(expected + " is not in: " + opened.problem);
    EXPECT_FALSE(opened.problem.contains('\n'));
}

// "cases.0.wall" as the reader names it.
QString Named(QString path)
{
    // Turns each dot that is followed by digits into an index: "cases.0.ground.2.0" becomes
    // "cases[0].ground[2][0]", while "wall.B2" stays as it is because a letter follows its dot.
    return path.replace(QRegularExpression(R"(\.(\d+))"), "[\\1]");
}
} // namespace

TEST(BadFile, ThatIsNoDesign)
{
    const QByteArray whole = FileContents(SourcePath("examples/catch-wall.json"));
    ExpectRefused(" \n", "空です");
    // The text is cut just before a point of the ground line, so the problem has to give the line
    // where the text stops and the last key that was begun.
    ExpectRefused(whole.left(whole.indexOf("[16, 4.5]")), "9 行目、キー ground");
    ExpectRefused(R"({"format": 1, "cases": )" + QByteArray(100000, '['), "cases の後: 入れ子");
    ExpectRefused("[]", "オブジェクト");
    ExpectRefused("{}", "format");
    // "added" is no known key either, but the format has to be judged first, so that a newer file
    // is not reported as one with a wrong key.
    ExpectRefused(R"({"format": 2, "added": 1})", "format: より新しい");
    // In the raw string \n is a JSON escape, so the key itself holds a line break. The message
    // shows it as a space, which keeps it to one line.
    ExpectRefused(R"({"format": 1, "a\nb": 1})", "a b: 不明");
    EXPECT_TRUE(OpenDesign("/無い/設計.json").problem.startsWith("/無い/設計.json: "));
}

// The stored list of candidates is skipped before the file is parsed, for speed; nothing else may change by it.
TEST(BadFile, WithAStoredListOfCandidates)
{
    QByteArray listed = FileContents(SourcePath("examples/catch-wall.json"));
    // The name now holds the text "candidates": [ in escaped quotes, so a search for the list that
    // ignored strings would start inside this value.
    listed.replace(R"("測点 No.3")", R"("\"candidates\": [")");
    // The list holds a string with brackets and an escaped quote, then nested arrays. Its end is
    // found only if brackets inside strings are not counted.
    listed.replace(R"("examine")",
                   "\"results\": {\"candidates\": [\n  {\"x\": \"]\\\"[{\"},\n  [1, [2]]\n]},\n\"examine\"");
    const auto lineOf = [&](const char* text) {
        return QString("%1 行目").arg(listed.left(listed.indexOf(text)).count('\n') + 1);
    };
    const OpenedDesign opened = ParseDesign(listed, Calculate::kNothing);
    ASSERT_TRUE(opened.design) << qPrintable(opened.problem);
    EXPECT_EQ(opened.design->m_Cases.GetCase(0)->m_strBikou, R"("candidates": [)");

    ExpectRefused(listed.left(listed.indexOf("[1, [2]]")), lineOf("[1, [2]]") + "、キー x の後: JSON");
    // Nine characters are the quoted key, the colon and the space, so the text ends where the
    // value should begin. The line number is right only if the line breaks in the skipped list
    // were counted too.
    ExpectRefused(listed.left(listed.indexOf("\"slope\"") + 9), lineOf("\"slope\"") + "、キー slope の後: JSON");
}

TEST(BadFile, WithAWrongValue)
{
    const JsonEdits faults = {
        {"active", "2"},
        {"constants.kh", "\"0.1\""},
        {"constants.gamma_crib", "[23, 18]"},
        {"cases.1", "null"},
        {"cases.0.heigth", "3"},
        {"cases.0.name", '"' + QByteArray(61, 'a') + '"'},
        {"cases.0.area.right", "-6"},
        {"cases.0.ground.2", "[16, null]"},
        {"cases.0.ground.2.0", "[[16]]"},
        // Lines that the entry refuses: one point, or one that turns back in x.
        {"cases.0.ground.6", "[0, 15]"},
        {"cases.0.water", "[[30, 10]]"},
        {"cases.0.stratum_lines.0.5", "[20, 0]"},
        {"cases.0.pocket.polygon", "[[0, 0], [2, 2], [2, 0], [0, 2]]"},
        {"cases.0.strata", "[{}]"},
        {"cases.0.strata.1.phi", "90"},
        {"cases.0.strata.0.colour", "\"red\""},
        {"cases.0.model", R"({"deposit": true, "impact": true})"},
        {"cases.0.model.quake", "1"},
        {"cases.0.wall.number", "1.5"},
        {"cases.0.wall.B2", "2.5"},
        {"cases.0.trial.x.2", "0"},
        {"cases.0.trial.fence.height", "2.2"},
        {"cases.0.loads.normal.surcharges", "[{}, {}, {}, {}, {}, {}]"},
        {"cases.0.slope.slip.arcs.0", "1"},
        {"cases.0.slope.search.pitch", "1"},
        {"comparison.plans.1.case", "2"},
        {"comparison.chosen", "2"},
        {"fill_wall.omega", "\"45\""},
        {"prices", "7"},
    };
    // Each fault is put alone into a sound design, so that no fault hides another. The colon ends
    // the key, so a message that names a parent or a child of it does not pass.
    for (const auto& fault : faults)
        ExpectRefused(ExampleJson("two-plans", {fault}), Named(fault.first) + ':');
    // Kept constants are checked as those of recognised strata are, and belong below them.
    ExpectRefused(ExampleJson("two-plans", {{"cases.0.spare_strata", R"([{"phi": 90}])"}}),
                  "cases[0].spare_strata[0].phi:");
    ExpectRefused(ExampleJson("two-plans", {{"cases.0.strata", "null"}, {"cases.0.spare_strata", "[{}]"}}),
                  "cases[0].spare_strata: strata がないときは strata_unused");
}

// Every line of a section, from the ground to the pocket's soil, has the same limit of vertices.
TEST(BadFile, WithALineOfMoreVerticesThanAnySurvey)
{
    // The points lie 0.001 apart and are written with three decimals, so x rises at every step and
    // the line is not refused for turning back.
    const auto line = [](int count) {
        QByteArray points = "[";
        for (int i = 0; i < count; ++i)
            points += QByteArray(i ? "," : "") + "[" + QByteArray::number(i * 0.001, 'f', 3) + ", 1]";
        return points + "]";
    };
    const QByteArray tooMany = line(CShape::kMostPoints + 1);
    for (const char* key : {"cases.0.ground", "cases.0.water", "cases.0.stratum_lines.0", "cases.0.pocket.polygon",
                            "cases.0.slope.slip.points"}) {
        ExpectRefused(ExampleJson("catch-wall", {{key, tooMany}}), Named(key) + ": 点が 5,001 点あります。");
        const OpenedDesign opened = ParseDesign(ExampleJson("catch-wall", {{key, line(CShape::kMostPoints)}}));
        // At the limit itself only the message about the limit must be absent, since such a flat
        // line may be refused for another reason, as a polygon without area.
        EXPECT_FALSE(opened.problem.contains("点まで")) << key;
    }
}
