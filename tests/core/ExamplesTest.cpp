// The example designs give the results that were computed apart from this program.
#include "support/Designs.h"

#include <gmock/gmock.h>

namespace {
// Chooses the allowed difference by the last part of the path. Keys without a rule of their own
// get 0.5 %, but at least 0.002: an expected 100 may differ by 0.5, while an expected 0.2 would
// get only 0.001 and is given 0.002.
double Tolerance(const QString& key, double expected)
{
    if (key == "omega" || key == "q1" || key == "q2")
        return 1.0;
    if (key == "e")
        return 0.005;
    // The tiny addition lets a difference of just 0.01 pass in spite of binary rounding.
    if (key == "hd")
        return 0.01 + 1e-9;
    return std::max(0.005 * std::abs(expected), 0.002);
}

// The expected file holds only some of the keys.
void ExpectHolds(const QJsonValue& actual, const QJsonValue& expected, const QString& path)
{
    // A key that is absent from the actual result reads as undefined, so it fails here and is not
    // taken for zero.
    ASSERT_EQ(actual.type(), expected.type()) << qPrintable(path);
    if (expected.isObject()) {
        for (const QString& key : expected.toObject().keys())
            ExpectHolds(actual[key], expected[key], path + '.' + key);
    } else if (expected.isArray()) {
        // Arrays must agree in length, unlike objects, which may have further keys.
        ASSERT_EQ(actual.toArray().size(), expected.toArray().size()) << qPrintable(path);
        for (int i = 0; i < expected.toArray().size(); ++i)
            ExpectHolds(actual[i], expected[i], path + '.' + QString::number(i));
    } else {
        EXPECT_NEAR(actual.toDouble(), expected.toDouble(), Tolerance(path.section('.', -1), expected.toDouble()))
            << qPrintable(path);
    }
}

using Example = testing::TestWithParam<const char*>;
} // namespace

TEST_P(Example, GivesItsExpectedResults)
{
    const QString name = GetParam();
    const OpenedDesign opened = OpenDesign(SourcePath("examples/" + name + ".json"), Calculate::kEverything);
    ASSERT_TRUE(opened.design) << qPrintable(opened.problem);
    const QJsonValue expected = ParseJson(FileContents(SourcePath("tests/data/" + name + ".expected.json")));
    ASSERT_TRUE(expected.isObject());
    ExpectHolds(ParseJson(DesignToJson(*opened.design)), expected, name);
}

TEST_P(Example, IsTheSameAfterSaveAndOpen)
{
    const auto design = ExampleDesign(GetParam());
    // A design that was just calculated must have nothing stale. The second opening uses the
    // results as saved, so equal text shows that they all went through the file.
    EXPECT_FALSE(design->DropStaleResults());
    const QByteArray saved = DesignToJson(*design);
    EXPECT_EQ(DesignToJson(*DesignFrom(saved, Calculate::kAsSaved)).toStdString(), saved.toStdString());
}

// Each name stands for a design in examples/ and an expected file in tests/data/, and both must
// exist.
INSTANTIATE_TEST_SUITE_P(Examples, Example, testing::Values("catch-wall", "two-plans", "published-slopes"));
