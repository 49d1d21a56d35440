// What is saved comes back, and what had been calculated is calculated again.
#include "core/wall/CalcRet.h"
#include "support/Designs.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {
void ExpectKept(const QJsonValue& saved, const QJsonValue& given, const QString& path)
{
    if (given.isObject()) {
        for (const QString& key : given.toObject().keys())
            ExpectKept(saved[key], given[key], path + '.' + key);
    } else if (given.isArray() && saved.toArray().size() == given.toArray().size()) {
        for (int i = 0; i < given.toArray().size(); ++i)
            ExpectKept(saved[i], given[i], path + '.' + QString::number(i));
    } else {
        EXPECT_TRUE(saved == given) << qPrintable(path);
    }
}

std::unique_ptr<CDesign> Reopened(const CDesign& design)
{
    return DesignFrom(DesignToJson(design), Calculate::kAsSaved);
}
} // namespace

TEST(DesignFile, KeepsEveryKey)
{
    const QByteArray given = FileContents(SourcePath("tests/data/every-key.json"));
    const auto design = DesignFrom(given, Calculate::kAsSaved);
    const QByteArray saved = DesignToJson(*design);
    ExpectKept(ParseJson(saved), ParseJson(given), "");
    EXPECT_EQ(DesignToJson(*Reopened(*design)).toStdString(), saved.toStdString());

    const CCase& on = *design->m_Cases.GetCase(0);
    const CCase& off = *design->m_Cases.GetCase(1);
    EXPECT_TRUE(on.m_DigShave.m_bFixB2 && on.m_CalcCond.m_bStartAway && on.m_Impact.m_bSetBottom &&
                on.m_Repeat.m_bFence);
    EXPECT_FALSE(off.m_DigShave.m_bFixB2 || off.m_CalcCond.m_bStartAway || off.m_Impact.m_bSetBottom ||
                 off.m_Repeat.m_bFence);
    EXPECT_EQ(off.m_DigShave.m_dH1, 0.7) << "the design's own initial value";
    EXPECT_EQ(on.m_FormCond.GetActiveForm()->m_dN1, 0.5);
    EXPECT_EQ(on.m_Repeat.m_dZoukyou[CRepeat::kBackGradient][CRepeat::kFrom], 0.1) << "a leaning wall's N2 falls";
}

TEST(DesignFile, KeepsANewDesignAndItsPrices)
{
    CDesign design;
    design.m_Geology.clear();
    design.m_Price.m_Kousyu[0].m_Syubetu[0].m_Standards[0].m_dTanka = 1234;
    const auto opened = Reopened(design);
    EXPECT_EQ(DesignToJson(*opened).toStdString(), DesignToJson(design).toStdString());
    EXPECT_EQ(opened->m_Price.m_Kousyu, design.m_Price.m_Kousyu);
    EXPECT_FALSE(opened->m_Cases.GetCase(0)->m_DigShave.m_bDefaultsSet);
}

TEST(DesignFile, KeepsTheListAsItWasRunSortedAndMarked)
{
    const auto design = ExampleDesign("two-plans");
    CCase& first = *design->m_Cases.GetCase(0);
    first.GetCalcRet(0)->m_strComment = "一行目\n二行目";
    first.GetCalcRet(1)->m_bAdopt = true;
    design->m_Compare.CreateCompData(0, 1);
    std::swap(design->m_Compare.m_Comp[0].nOrder, design->m_Compare.m_Comp[1].nOrder);
    first.Sort(CCase::kByX, false);
    first.m_Repeat.m_dXFrom = 6.5;

    const auto opened = Reopened(*design);
    EXPECT_EQ(DesignToJson(*opened).toStdString(), DesignToJson(*design).toStdString());
    EXPECT_EQ(opened->m_Compare.m_Comp, design->m_Compare.m_Comp);
    const CCase& again = *opened->m_Cases.GetCase(0);
    EXPECT_EQ(again.GetCalcRet(2)->m_strComment, "一行目\n二行目");
    EXPECT_EQ(again.m_RepeatCalc.m_dXFrom, 7.5);
    EXPECT_EQ(again.m_Repeat.m_dXFrom, 6.5);

    // A batch runs the ranges as they are entered now.
    EXPECT_EQ(DesignFrom(DesignToJson(*design))->m_Cases.GetCase(0)->GetCalcRetCount(), 6);
}

TEST(DesignFile, NeverTrustsStoredResults)
{
    const JsonEdits stored = {{"cases.0.examine", "null"}, {"cases.0.results", R"({"candidates": [{"x": 99}]})"}};
    const auto design = ExampleDesign("catch-wall", stored, Calculate::kAsSaved);
    const CCase& opened = *design->m_Cases.GetCase(0);
    ASSERT_EQ(opened.GetCalcRetCount(), 20);
    EXPECT_EQ(opened.GetCalcRet(0)->m_dX, 6);
    EXPECT_EQ(opened.m_Stg1Engine.GetTotalRepCount(), -1) << "the search had not been run";
}

TEST(DesignFile, NamesWhatCannotBeCalculated)
{
    const struct {
        JsonEdits edits;
        const char* key;
    } cases[] = {
        {{{"cases.0.examine", "4"}}, "cases[0].examine:"},
        {{{"cases.0.order", "[0, 1, 1, 3]"}}, "cases[0].order:"},
        // Each fault is named at the key that holds it, not at the calculation that found it.
        {{{"cases.0.earth_pressure.phi", "null"}}, "cases[0].earth_pressure:"},
        {{{"cases.0.water", "null"}}, "cases[0].water:"},
        {{{"cases.0.excavation.h2", "20"}}, "cases[0].excavation:"},
        {{{"constants.fs_normal", "0"}}, "constants:"},
        {{{"cases.0.strata.0.mu", "null"}}, "cases[0].strata:"},
        {{{"cases.0.strata.0.c", "null"}}, "cases[0].strata:"},
        {{{"cases.0.loads.normal.surcharges", R"([{"name": "柵", "q": 10}])"}}, "cases[0].loads:"},
        {{{"cases.1.trial.x", "[-50, 8, 58]"}}, "cases[1].examine:"},
        {{{"comparison.plans.1", R"({"case": 0, "candidate": 2})"}}, "comparison.plans[1].candidate:"},
        {{{"cases.0.slope.back_calculate", R"({"fs": 0.1, "phi": 45})"}}, "cases[0].slope.back_calculate:"},
        {{{"fill_wall.phi", "null"}}, "fill_wall:"},
    };
    for (const auto& [edits, key] : cases) {
        const OpenedDesign opened = ParseDesign(ExampleJson("two-plans", edits), Calculate::kEverything);
        EXPECT_TRUE(!opened.design && opened.problem.startsWith(key)) << key << " " << qPrintable(opened.problem);
    }
}

TEST(DesignFile, IsWrittenWholeOrNotAtAll)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("山裾 地区.json");
    const auto design = ExampleDesign("two-plans");
    ASSERT_EQ(SaveDesign(*design, path), "");
    const QByteArray saved = FileContents(path);
    ASSERT_TRUE(OpenDesign(path).design);

    EXPECT_TRUE(SaveDesign(*design, folder.filePath("無い/設計.json")).contains("設計.json"));
    EXPECT_EQ(design->m_strPath, path);

    // A file that would not open again is not written.
    design->m_Cases.GetCase(1)->m_KajuCond[0].m_TopKaju[0].m_dXEnd = 5000;
    EXPECT_TRUE(SaveDesign(*design, path).contains("cases[1].loads.normal.surcharges[0].to"));
    EXPECT_EQ(FileContents(path), saved);
}
