// What is saved comes back, and what had been calculated is calculated again.
#include "core/file/ResultsCheck.h"
#include "core/model/Progress.h"
#include "core/wall/CalcRet.h"
#include "support/Designs.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {
// Compares in one direction only: what was given must be in the saved value, while keys that
// saving adds are let through. The path is built up on the way down, so a failure names the key,
// such as ".cases.0.name".
void ExpectKept(const QJsonValue& saved, const QJsonValue& given, const QString& path)
{
    if (given.isObject()) {
        for (const QString& key : given.toObject().keys())
            ExpectKept(saved[key], given[key], path + '.' + key);
    } else if (given.isArray() && saved.toArray().size() == given.toArray().size()) {
        for (int i = 0; i < given.toArray().size(); ++i)
            ExpectKept(saved[i], given[i], path + '.' + QString::number(i));
    } else {
        // Plain values end here, and so do lists of different lengths, which then fail as a whole
        // and not entry by entry. A key missing from the saved object comes as an undefined value
        // and equals nothing that was given.
        EXPECT_TRUE(saved == given) << qPrintable(path);
    }
}

std::unique_ptr<CDesign> Reopened(const CDesign& design)
{
    // Goes through the text in memory, without a file. With kAsSaved the calculations follow what
    // the text says had been run.
    return DesignFrom(DesignToJson(design), Calculate::kAsSaved);
}

int CandidateCount(const CDesign& design)
{
    // The sum runs over all cases because the number restored, with which it is compared, is also
    // one for the whole design.
    int count = 0;
    for (const auto& each : design.m_Cases)
        count += each->GetCalcRetCount();
    return count;
}

// What a file saved by this program opens as, and how many of its candidates were made again from it.
std::pair<std::unique_ptr<CDesign>, int> Opened(const QByteArray& saved)
{
    OpenedDesign opened = ParseDesign(saved);
    // Throws because the ASSERT macros of GoogleTest return without a value and so cannot stand in
    // a function that returns one. The exception still fails the test.
    if (!opened.design)
        throw std::runtime_error(opened.problem.toStdString());
    return {std::move(opened.design), opened.restored};
}

QByteArray Saved(CDesign& design)
{
    // The tests that need the file exactly as SaveDesign writes it come through here. The folder
    // is deleted on return, after the contents have been read into the result.
    const QTemporaryDir folder;
    const QString path = folder.filePath("design.json");
    if (!SaveDesign(design, path).isEmpty())
        throw std::runtime_error("not saved");
    return FileContents(path);
}

// Replaces the first `from` after `after` in the text.
QByteArray Replaced(QByteArray text, const QByteArray& after, const QByteArray& from, const QByteArray& to)
{
    // The search starts where `after` is found, so the same words earlier in the text are left
    // alone. The new text may be of another length.
    const qsizetype at = text.indexOf(from, text.indexOf(after));
    // A missing text throws. If it were passed over, a test would go on with an unchanged file and
    // blame the reader for the outcome.
    if (text.indexOf(after) < 0 || at < 0)
        throw std::runtime_error("not in the text: " + from.toStdString());
    return text.replace(at, from.size(), to);
}
} // namespace

// A file that this program saved and nobody changed since gives its candidates back from the results it keeps, as the
// calculation makes them: in every figure, in what is calculated again when it is looked at, and in what is saved.
TEST(DesignFile, MakesItsOwnCandidatesAgainFromTheResultsThatItKeeps)
{
    // The designs are given as functions, so each is calculated only when its turn comes and under
    // its own trace name.
    const struct {
        const char* name;
        std::function<std::unique_ptr<CDesign>()> make;
    } designs[] = {
        {"impact, quake and stem sections", [] { return ExampleDesign("catch-wall"); }},
        {"deposits, toe sections and two cases", [] { return ExampleDesign("two-plans"); }},
        {"strengthening",
         [] {
             return ExampleDesign("catch-wall", {{"cases.0.trial.strengthen", R"({"item": 2, "to": 4, "pitch": 0.1})"},
                                                 {"cases.0.trial.height", "[7, 0.5]"}});
         }},
        {"a list sorted and run with other ranges",
         [] {
             auto design = ExampleDesign("two-plans");
             // Sorting gives the list an order that a fresh run would not have, and the range
             // changed after it no longer fits the list. Restoring must keep both and not run the
             // list by the new range.
             design->m_Cases.GetCase(0)->Sort(CCase::kByCost, false);
             design->m_Cases.GetCase(0)->m_Repeat.m_dXFrom = 6.5;
             return design;
         }},
        {"a finer grid",
         [] {
             // From 4 to 12 in steps of 0.25 makes 33 values of x, so many of them are not whole
             // numbers.
             return ExampleDesign("catch-wall", {{"cases.0.trial.x", "[4, 12, 0.25]"}});
         }},
    };
    for (const auto& [name, make] : designs) {
        SCOPED_TRACE(name);
        const std::unique_ptr<CDesign> design = make();
        // Without candidates the comparisons below would hold with nothing compared.
        ASSERT_GT(CandidateCount(*design), 0);
        const CCase& first = *design->m_Cases.GetCase(0);
        if (std::string_view(name) == "strengthening") {
            // Makes sure that the example really contains a strengthened candidate that passes;
            // otherwise this entry would try nothing of its own.
            ASSERT_TRUE(std::ranges::any_of(first.m_CalcRetArray, [](const auto& each) {
                return each->m_nStrengthened > 0 && each->GetJudgeCalc() == HANTEI_OK;
            }));
        }
        const auto [opened, restored] = Opened(Saved(*design));
        // The count shows that the candidates came from the stored results. Equal figures alone
        // would not, since calculating again gives them too.
        EXPECT_EQ(restored, CandidateCount(*design));
        // This covers what is written to the file. The loops below go on to values that are held
        // in memory or worked out on demand.
        EXPECT_EQ(DesignToJson(*opened).toStdString(), DesignToJson(*design).toStdString());

        for (int c = 0; c < design->m_Cases.GetSize(); ++c) {
            const CCase& made = *opened->m_Cases.GetCase(c);
            const CCase& calculated = *design->m_Cases.GetCase(c);
            // Looks closely at candidates 0, 3, 6 and so on. Both lists must be in the same order,
            // as they are compared by index.
            for (int i = 0; i < calculated.GetCalcRetCount(); i += 3) {
                const CCalcRet& again = *made.GetCalcRet(i);
                const CCalcRet& first = *calculated.GetCalcRet(i);
                EXPECT_EQ(again.m_Geometry.outline, first.m_Geometry.outline);
                EXPECT_EQ(again.m_dFenceMinH, first.m_dFenceMinH);
                EXPECT_EQ(again.IsOuryokuDue(), first.IsOuryokuDue());
                for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
                    // Calculated when it is first looked at, as for any long trial.
                    EXPECT_EQ(StabilityFigures::Of(*again.m_pAntei[kase]), StabilityFigures::Of(*first.m_pAntei[kase]));
                    EXPECT_EQ(again.m_pAntei[kase]->m_dBubunX, first.m_pAntei[kase]->m_dBubunX);
                    for (int s = 0; s < int(first.m_pTatekabe.size()); ++s) {
                        EXPECT_EQ(again.m_pTatekabe[s]->GetHantei(kase), first.m_pTatekabe[s]->GetHantei(kase));
                        EXPECT_EQ(again.m_pTatekabe[s]->GetDanAntei(kase)->m_dSigma1,
                                  first.m_pTatekabe[s]->GetDanAntei(kase)->m_dSigma1);
                    }
                }
            }
        }
    }
}

// Only the file as this program wrote it is trusted. Whatever else opens is calculated again, so that a verdict
// changed by hand, results of other inputs or of another program never show.
TEST(DesignFile, CalculatesAgainAFileThatWasChanged)
{
    const std::unique_ptr<CDesign> design = ExampleDesign("catch-wall");
    const QByteArray saved = Saved(*design);
    const CCase& calculated = *design->m_Cases.GetCase(0);
    int unstable = 0;
    // Finds the first candidate that fails. The loop has no other end, so the example must keep at
    // least one such candidate.
    while (calculated.GetCalcRet(unstable)->GetJudgeCalc() != HANTEI_OUT)
        ++unstable;
    // The start of this candidate's line in the file, such as {"x": 6. The number has to be
    // written just as the file writes it, or Replaced finds nothing and throws.
    const QByteArray line = "{\"x\": " + QByteArray::number(calculated.GetCalcRet(unstable)->m_dX);
    // The check is the last key of the file. Cutting before this comma and closing the object with
    // a brace therefore leaves a whole design without a check.
    const QByteArray key = ",\n  \"results_check\"";
    const QByteArray other = Saved(*ExampleDesign("two-plans"));
    // Each text still opens, but its results must not be used. The verdict is changed in both
    // places that hold it, from 2 to 1, in one candidate. In the last entry the check fits the
    // text, and the old value of "impact" is moved to a second "x", so the text stays well-formed
    // JSON around the deep nesting.
    const struct {
        const char* what;
        QByteArray text;
    } changed[] = {
        {"a verdict", Replaced(Replaced(saved, line, "\"stability\": 2", "\"stability\": 1"), line, "\"verdict\": 2",
                               "\"verdict\": 1")},
        {"an input", Replaced(saved, "\"strata\"", "\"gamma\": 18", "\"gamma\": 19")},
        {"no check, as in older files", saved.left(saved.lastIndexOf(key)) + "\n}\n"},
        {"the check of another file", saved.left(saved.lastIndexOf(key)) + other.mid(other.lastIndexOf(key))},
        {"the same text laid out otherwise", QByteArray(saved).replace(key, ", \"results_check\"")},
        // The check is no secret: a line that is none of the list, under a check made for it, is read no further.
        {"a line nested too deep, checked anew",
         WithResultsCheck(Replaced(
             saved.left(saved.lastIndexOf(key)) + "\n}\n", line,
             "\"impact\": ", "\"impact\": " + QByteArray(100'000, '[') + QByteArray(100'000, ']') + ", \"x\": "))},
    };
    for (const auto& [what, text] : changed) {
        SCOPED_TRACE(what);
        const auto [opened, restored] = Opened(text);
        // None at all may be restored: one bad line makes the whole list be calculated again, not
        // just that candidate.
        EXPECT_EQ(restored, 0);
        if (std::string_view(what) == "a verdict") {
            // The file said that this candidate passes, so the failing verdict can only come from
            // a new calculation.
            EXPECT_EQ(opened->m_Cases.GetCase(0)->GetCalcRet(unstable)->GetJudgeCalc(), HANTEI_OUT);
        }
    }
    // The unchanged text gives back every candidate. This shows that the zeros above come from the
    // changes and not from a check that never fits.
    EXPECT_EQ(Opened(saved).second, calculated.GetCalcRetCount());
}

TEST(DesignFile, KeepsEveryKey)
{
    const QByteArray given = FileContents(SourcePath("tests/data/every-key.json"));
    const auto design = DesignFrom(given, Calculate::kAsSaved);
    const QByteArray saved = DesignToJson(*design);
    // The first argument is what was saved, so a key of the sample that is not read or not written
    // shows up here by its path.
    ExpectKept(ParseJson(saved), ParseJson(given), "");
    // Saving, opening and saving again must give the same text, which also catches keys that
    // ExpectKept lets through because saving added them.
    EXPECT_EQ(DesignToJson(*Reopened(*design)).toStdString(), saved.toStdString());

    const CCase& on = *design->m_Cases.GetCase(0);
    const CCase& off = *design->m_Cases.GetCase(1);
    // The same flags are on in the first case and off in the second. A flag that is not read falls
    // back to one value for both, so it fails in one of the two whatever that value is.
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
    // An empty list has to come back empty and not be filled with initial entries.
    design.m_Geology.clear();
    design.m_Price.m_Kousyu[0].m_Syubetu[0].m_Standards[0].m_dTanka = 1234;
    const auto opened = Reopened(design);
    EXPECT_EQ(DesignToJson(*opened).toStdString(), DesignToJson(design).toStdString());
    // The prices are also compared directly. If saving left them out, the two texts above would be
    // equal all the same.
    EXPECT_EQ(opened->m_Price.m_Kousyu, design.m_Price.m_Kousyu);
    EXPECT_FALSE(opened->m_Cases.GetCase(0)->m_DigShave.m_bDefaultsSet);
}

TEST(DesignFile, KeepsTheListAsItWasRunSortedAndMarked)
{
    const auto design = ExampleDesign("two-plans");
    CCase& first = *design->m_Cases.GetCase(0);
    // The comment and the mark are set before sorting, so they have to move with their candidates.
    // The line break inside the comment has to survive as well.
    first.GetCalcRet(0)->m_strComment = "一行目\n二行目";
    first.GetCalcRet(1)->m_bAdopt = true;
    design->m_Compare.CreateCompData(0, 1);
    // Swaps the order of the two compared plans, so that it is not the one in which they were
    // created and has to be read from the file.
    std::swap(design->m_Compare.m_Comp[0].nOrder, design->m_Compare.m_Comp[1].nOrder);
    first.Sort(CCase::kByX, false);
    // Changed after the run, so the range entered and the range of the list differ from here on.
    first.m_Repeat.m_dXFrom = 6.5;

    const auto opened = Reopened(*design);
    EXPECT_EQ(DesignToJson(*opened).toStdString(), DesignToJson(*design).toStdString());
    EXPECT_EQ(opened->m_Compare.m_Comp, design->m_Compare.m_Comp);
    const CCase& again = *opened->m_Cases.GetCase(0);
    // Sorting moved the first candidate to index 2, and its comment is found there after opening.
    EXPECT_EQ(again.GetCalcRet(2)->m_strComment, "一行目\n二行目");
    // Two sets of ranges are kept: m_RepeatCalc has the start of the run that made the list, 7.5,
    // and m_Repeat the one entered since, 6.5. If one were used for both, the list would no longer
    // fit its ranges.
    EXPECT_EQ(again.m_RepeatCalc.m_dXFrom, 7.5);
    EXPECT_EQ(again.m_Repeat.m_dXFrom, 6.5);

    // A batch runs the ranges as they are entered now.
    EXPECT_EQ(DesignFrom(DesignToJson(*design))->m_Cases.GetCase(0)->GetCalcRetCount(), 6);
}

TEST(DesignFile, CalculatesAgainTheResultsOfAFileItDidNotSave)
{
    // Stored results without a check, with an x of 99 that no run of this example gives. Their
    // presence still says that the trial had been run, so it is run again.
    const JsonEdits stored = {{"cases.0.examine", "null"}, {"cases.0.results", R"({"candidates": [{"x": 99}]})"}};
    const auto design = ExampleDesign("catch-wall", stored, Calculate::kAsSaved);
    const CCase& opened = *design->m_Cases.GetCase(0);
    // Twenty candidates starting at x = 6, and not the single stored one, show that the stored
    // list was not used. This is an ASSERT because the next line needs a first candidate.
    ASSERT_EQ(opened.GetCalcRetCount(), 20);
    EXPECT_EQ(opened.GetCalcRet(0)->m_dX, 6);
    EXPECT_EQ(opened.m_Stg1Engine.GetTotalRepCount(), -1) << "the search had not been run";
}

TEST(DesignFile, NamesWhatCannotBeCalculated)
{
    // Each entry damages one thing and gives the key that must open the message. The colon is part
    // of it, so "cases[0].loads:" is not met by a message about "cases[0].loads.normal".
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
        // Everything is calculated, since many of these values are sound by themselves and fail
        // only when a calculation uses them.
        const OpenedDesign opened = ParseDesign(ExampleJson("two-plans", edits), Calculate::kEverything);
        EXPECT_TRUE(!opened.design && opened.problem.startsWith(key)) << key << " " << qPrintable(opened.problem);
    }
}

// Trials that would together go over the design's limit are refused before any of them runs.
TEST(DesignFile, RefusesTrialsThatGoOverTheLimitTogetherBeforeAnyRuns)
{
    // Notes the title of each calculation that is reported as begun, so that an empty list at the
    // end shows that the refusal came first.
    struct Titles : ProgressSink {
        QStringList begun;
        void Begin(const QString& title) override { begun << title; }
        bool Advance(std::size_t, std::size_t) override { return true; }
        void End() override {}
    } titles;
    QJsonObject wide = ParseJson(ExampleJson("catch-wall")).toObject()["cases"].toArray()[0].toObject();
    // From 1 to 22.8 in steps of 0.1 makes 219 values of x. With 91 heights to each, one case has
    // 19,929 trials and two have 39,858, the number in the message.
    wide["trial"] = ParseJson(R"({"method": 0, "x": [1, 22.8, 0.1], "height": [12, 0.1]})");
    // The stored results belong to the old trial and are taken out with it.
    wide.remove("results");
    const QByteArray each = QJsonDocument(wide).toJson();
    const OpenedDesign opened =
        ParseDesign(ExampleJson("catch-wall", {{"cases.0", each}, {"cases.1", each}}), Calculate::kEverything);
    EXPECT_FALSE(opened.design);
    // One case alone is within the limit, so the fault is named at the second, where the sum goes
    // over it.
    EXPECT_TRUE(opened.problem.startsWith("cases[1].trial:")) << qPrintable(opened.problem);
    EXPECT_TRUE(opened.problem.contains("全ケースで 39,858 件")) << qPrintable(opened.problem);
    EXPECT_EQ(titles.begun, QStringList()) << "no calculation began";
}

TEST(DesignFile, IsWrittenWholeOrNotAtAll)
{
    const QTemporaryDir folder;
    // The name has a space and Japanese letters, so the path is also tried with characters outside
    // ASCII.
    const QString path = folder.filePath("山裾 地区.json");
    const auto design = ExampleDesign("two-plans");
    ASSERT_EQ(SaveDesign(*design, path), "");
    const QByteArray saved = FileContents(path);
    ASSERT_TRUE(OpenDesign(path).design);

    // The folder does not exist, so the file cannot be made, and the message has to name it.
    EXPECT_TRUE(SaveDesign(*design, folder.filePath("無い/設計.json")).contains("設計.json"));
    // A failed save leaves the design with the path of its last good one, so a later save does not
    // go to a place that never worked.
    EXPECT_EQ(design->m_strPath, path);

    // A file that would not open again is not written.
    design->m_Cases.GetCase(1)->m_KajuCond[0].m_TopKaju[0].m_dXEnd = 5000;
    // The end of the load is out of the range that the reader takes. The refusal gives the key in
    // the file, "to", and not the member that was set.
    EXPECT_TRUE(SaveDesign(*design, path).contains("cases[1].loads.normal.surcharges[0].to"));
    // The earlier file is still there byte for byte, so the text has to be checked before anything
    // is written over it.
    EXPECT_EQ(FileContents(path), saved);
}
