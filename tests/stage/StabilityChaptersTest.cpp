// The summary and the first two chapters of the stability report, printed for the table of designs: every block that
// their writers can emit is reached, each wall gets its own blocks, and the pages are sound.
#include "support/ReportDesigns.h"

#include "core/wall/CalcRet.h"
#include "report/PrintChoices.h"
#include "support/Paths.h"
#include "support/Report.h"

#include <set>

namespace {

// Both sides of the coverage check use this list: BlocksEmitted drops emissions of other
// templates, and TogetherReachEveryBlockOfTheirTemplates demands the blocks of each file named
// here. A template added to the list therefore needs designs that reach its blocks.
const QStringList kTemplates = {"Antei_MainList.qfm",      "FrontPage.qfm",          "Antei_1_Condition.qfm",
                                "Antei_1_Condition2.qfm",  "Antei_1_TopKaju.qfm",    "Antei_1_OtherKaju.qfm",
                                "Antei_1_I_Condition.qfm", "Antei_2_Usual_Jiju.qfm", "Antei_2_Jisin_Jiju.qfm",
                                "Antei_2_Moment.qfm"};

// The summary and every load case that can be printed.
std::vector<int> StabilityFlags(const CCase& source)
{
    // The summary is asked for unconditionally, while a load case is added only where
    // AvailableChapters offers it for this case. The flags keep the order of kLoadCaseFlags.
    std::vector<int> flags = {PRNCHK_ANTEI_MAIN};
    const PrintFlags available = AvailableChapters(source);
    for (const PrintFlag flag : kLoadCaseFlags) {
        if (available[flag])
            flags.push_back(flag);
    }
    return flags;
}

// What a report emitted of these templates: "template block", one for each block of each call.
using Emitted = std::set<QString>;

Emitted BlocksEmitted(const Report& report)
{
    Emitted emitted;
    for (const print::Emission& emission : report.writer.Emissions()) {
        if (kTemplates.contains(emission.templ)) {
            for (const QString& block : emission.blocks.split(','))
                emitted.insert(emission.templ + " " + block);
        }
    }
    return emitted;
}

// The emissions of a template, each with the load case of the report it belongs to.
std::vector<std::pair<QString, print::Emission>> ByLoadCase(const Report& report, const QString& templateName)
{
    // An emission does not know its load case; it takes the one named in field 1 of the last front
    // page before it, so the emissions must be walked in the order they were written. What comes
    // before the first front page gets an empty load case.
    std::vector<std::pair<QString, print::Emission>> found;
    QString loadCase;
    for (const print::Emission& emission : report.writer.Emissions()) {
        if (emission.templ == "FrontPage.qfm")
            loadCase = emission.fields.at(1);
        else if (emission.templ == templateName)
            found.emplace_back(loadCase, emission);
    }
    return found;
}

// The parameter is an index into ReportDesigns(), so each design runs as a test of its own with a
// fresh host.
class StabilityChapters : public testing::TestWithParam<int>
{
};

} // namespace

TEST_P(StabilityChapters, PrintSoundlyWithTheBlocksOfTheirWall)
{
    const ReportDesign& design = ReportDesigns()[GetParam()];
    TestHost host;
    host.Open(design.example, design.edits);
    const CCalcRet& ret = *host.Case().GetExam();
    // The number of the wall serves below as the number of the block that draws it.
    const int number = ret.m_Form.GetYohekiNum();

    Report report(host, PRNMODE_SELECT, StabilityFlags(host.Case()));
    report.ExpectSoundPages(QString("stability-") + design.name);
    const Emitted emitted = BlocksEmitted(report);

    // Each chapter shows the wall being designed, and no other.
    for (const char* jiju : {"Antei_2_Usual_Jiju.qfm", "Antei_2_Jisin_Jiju.qfm"}) {
        // A report without this table passes the loop; that the blocks are reached at all is for
        // TogetherReachEveryBlockOfTheirTemplates to show.
        for (const auto& [loadCase, emission] : ByLoadCase(report, jiju)) {
            EXPECT_EQ(emission.blocks, QString::number(number)) << loadCase.toStdString();
            // Chapter 2 begins a page of its own.
            EXPECT_TRUE(emission.afterBreak) << loadCase.toStdString();
        }
    }
    const int parts = int(ret.m_Form.Parts().size());
    // The moment table has a block for each count of parts: two parts take block 1, three take 2,
    // four take 3, and five or more share block 3.
    const QString weights = QString::number(parts >= 5 ? 3 : parts - 1);
    for (const auto& [loadCase, emission] : ByLoadCase(report, "Antei_2_Moment.qfm")) {
        const bool quake = loadCase.startsWith("地震時");
        // Under earthquake a table may also come from the second set of blocks, five higher: a
        // wall of two parts prints block 1 or block 6. In other load cases only the first set is
        // accepted.
        EXPECT_TRUE(emission.blocks == weights || (quake && emission.blocks == QString::number(5 + weights.toInt())))
            << loadCase.toStdString() << " " << emission.blocks.toStdString();
    }
    const bool facing = ret.m_Form.GetActiveYohekiKind() == YOHEKI_FACING;
    // Facings have their dimensions in the second conditions template, counted from 1 again:
    // number 6 takes block 1 there. Another wall takes the block of its own number in the first
    // template.
    const QString dimensions =
        facing ? QString("Antei_1_Condition2.qfm %1").arg(number - 5) : QString("Antei_1_Condition.qfm %1").arg(number);
    EXPECT_TRUE(emitted.contains(dimensions)) << dimensions.toStdString();
    // A facing takes no earth pressure, so the ground behind it carries nothing that it feels.
    if (facing) {
        EXPECT_FALSE(emitted.contains("Antei_1_TopKaju.qfm 0"));
    }
}

// The design's name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores, as GoogleTest requires. The end of the range is exclusive.
INSTANTIATE_TEST_SUITE_P(Reports, StabilityChapters, testing::Range(0, int(ReportDesigns().size())),
                         [](const auto& test) { return ReportDesigns()[test.param].name; });

TEST(StabilityChapters, TogetherReachEveryBlockOfTheirTemplates)
{
    // Coverage is judged for the designs together, so the set is filled over the whole table
    // before a block is counted as missing. One design alone need not reach them all.
    Emitted reached;
    for (const ReportDesign& design : ReportDesigns()) {
        TestHost host;
        host.Open(design.example, design.edits);
        const Report report(host, PRNMODE_SELECT, StabilityFlags(host.Case()));
        reached.merge(BlocksEmitted(report));
    }
    QStringList missing;
    for (const QString& templateName : kTemplates) {
        // The blocks expected come from the template files themselves, so a block added to a file
        // is demanded here without a change to the test.
        for (const int block : CInsAll3::BlocksOf(SourcePath("res/PrnFiles/" + templateName))) {
            // The front page of the design report shares the file with that of a load case.
            if (templateName == "FrontPage.qfm" && block == 1)
                continue;
            if (!reached.contains(templateName + " " + QString::number(block)))
                missing << templateName + " " + QString::number(block);
        }
    }
    // Comparing the joined names with an empty text, instead of counting them, makes a failure
    // list every block that was not reached.
    EXPECT_EQ(missing.join(", ").toStdString(), "");
}

TEST(StabilityChapters, NameTheFaceAndThePlaceOfEachLoadOnTheWall)
{
    // The name must be one of the table's, as the iterator is dereferenced at once.
    const ReportDesign& design = *std::ranges::find_if(
        ReportDesigns(), [](const ReportDesign& d) { return QString(d.name) == "LeaningBImpactWet"; });
    TestHost host;
    host.Open(design.example, design.edits);
    Report report(host, PRNMODE_SELECT, StabilityFlags(host.Case()));

    const auto loads = ByLoadCase(report, "Antei_1_OtherKaju.qfm");
    ASSERT_FALSE(loads.empty());
    // The last table belongs to the last load case printed that lists such loads. The reference
    // points into loads, which has to stay alive while the fields are read.
    const std::map<int, QString>& fields = loads.back().second.fields;
    // The two lists run in step, one entry for each load. The first and the fifth load both stand
    // on the crest and differ only in their place, its middle or its front end.
    const QStringList faces = {"擁壁天端", "擁壁底版", "擁壁前面", "擁壁背面", "擁壁天端"};
    const QStringList places = {"B1/2", "B2/2", "H1/4", "H1/2", "前端"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fields.at(230 + i), faces[i]);
        EXPECT_EQ(fields.at(270 + i), places[i]);
    }

    // The normal surcharges act under the impact here, and are listed; the conditions point to them.
    std::set<QString> listed;
    for (const auto& [loadCase, emission] : ByLoadCase(report, "Antei_1_TopKaju.qfm"))
        listed.insert(loadCase);
    EXPECT_TRUE(listed.contains("衝撃力作用時、崩壊土砂堆積時"));
    for (const auto& [loadCase, emission] : ByLoadCase(report, "Antei_1_Condition2.qfm")) {
        // Not every block of this template carries field 65, and at() would throw where it is
        // absent.
        if (emission.fields.contains(65)) {
            EXPECT_EQ(emission.fields.at(65), "次ページに記載");
        }
    }
}

TEST(StabilityChapters, LeaveOutTheSurchargesThatDoNotActUnderTheImpact)
{
    const ReportDesign& design = *std::ranges::find_if(
        ReportDesigns(), [](const ReportDesign& d) { return QString(d.name) == "LeaningCImpact"; });
    TestHost host;
    host.Open(design.example, design.edits);
    Report report(host, PRNMODE_SELECT, StabilityFlags(host.Case()));

    // This is the counterpart of the wet design above. It also holds when the report has no table
    // of normal surcharges at all.
    for (const auto& [loadCase, emission] : ByLoadCase(report, "Antei_1_TopKaju.qfm"))
        EXPECT_NE(loadCase, "衝撃力作用時、崩壊土砂堆積時");
    // A wall with a head takes the collapsed soil on the vertical through the back of its crest.
    const auto conditions = ByLoadCase(report, "Antei_1_I_Condition.qfm");
    ASSERT_FALSE(conditions.empty());
    EXPECT_EQ(conditions.back().second.fields.at(424), "0.000");
}

TEST(StabilitySummary, DashesWhatWasNotStudied)
{
    // The heading is the block of the first emission, and the verdicts stand in the order of the
    // load cases.
    struct Expected {
        const char* design;
        int heading;
        QStringList verdicts; // fields 86 to 91
    };
    const std::vector<Expected> cases = {
        {"CatchWall", 6, {"OK", "－", "OK", "－", "OK", "OK"}},
        {"TwoPlans", 0, {"OK", "OK", "OK", "OK", "－", "－"}},
        {"FacingA", 4, {"OK", "OK", "OK", "OK", "－", "－"}},
        {"GravityNoImpactForce", 6, {"OK", "－", "OK", "－", "衝撃なし", "OK"}},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.design);
        const ReportDesign& design = *std::ranges::find_if(
            ReportDesigns(), [&](const ReportDesign& d) { return QString(d.name) == expected.design; });
        TestHost host;
        host.Open(design.example, design.edits);
        Report report(host, PRNMODE_SELECT, {PRNCHK_ANTEI_MAIN});
        const auto& emissions = report.writer.Emissions();
        // The summary alone makes exactly two emissions, the heading and then the table. The
        // indexes below rely on this, so the test stops here if the count differs.
        ASSERT_EQ(emissions.size(), 2u);
        EXPECT_EQ(emissions[0].blocks, QString::number(expected.heading));
        const CCalcRet& ret = *host.Case().GetExam();
        QStringList verdicts;
        for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
            // Both rows of the table count up with the load case: for load case 1 the verdict is
            // field 87 and the number checked below is field 67.
            const QString verdict = emissions[1].fields.at(86 + kase);
            verdicts << verdict;
            // A load case that was not calculated shows no numbers.
            if (!ret.m_pAntei[kase]->IsJudged()) {
                EXPECT_EQ(emissions[1].fields.at(66 + kase).trimmed(), "－");
            }
        }
        EXPECT_EQ(verdicts, expected.verdicts);
        const bool crib = ret.m_Form.GetActiveYohekiKind() == YOHEKI_CRIB;
        EXPECT_EQ(emissions[1].blocks, crib ? "2" : "1");
    }
}

TEST(StabilityReport, OfTheWallOnFillHasNoFrontPageAndItsOwnSelfWeight)
{
    TestHost host;
    host.Open("two-plans");
    // The report prints results that are already there, so the wall on fill must have been
    // calculated on opening.
    ASSERT_TRUE(host.GetKotei()->IsCalculated());
    Report report(host, PRNMODE_KOTEI);
    report.ExpectSoundPages("stability-wall-on-fill");
    // The number comes from the form of the wall on fill itself, not from the examined wall of the
    // case, which can be of another kind.
    const int number = host.GetKotei()->m_FormCond.GetActiveForm()->GetYohekiNum();
    QStringList emitted;
    for (const print::Emission& emission : report.writer.Emissions())
        emitted << emission.templ + " " + emission.blocks;
    EXPECT_TRUE(emitted.contains("Antei_2_Usual_Jiju.qfm " + QString::number(number)));
    EXPECT_FALSE(emitted.join(' ').contains("FrontPage"));
    // The wall on fill belongs to no case: its running headers never name the case that was printed last.
    for (const print::Emission& emission : report.writer.Emissions()) {
        for (int field : {705, 706, 707}) {
            // A page need not carry all three header fields. An absent one is fine, so it is
            // looked up with find() instead of at(), which would throw.
            const auto shown = emission.fields.find(field);
            EXPECT_FALSE(shown != emission.fields.end() && shown->second.contains(host.Case().GetName()))
                << emission.templ.toStdString();
        }
    }
}

TEST(StabilityChapters, PointToTheLoadsOnlyWhereTheWallFeelsThem)
{
    const char* facing = R"({"number":6,"H1":4,"H2":0.6,"B3":0.4,"W1":0.5,"N1":0.5})";
    const QByteArray snow = R"({"surcharges":[{"name":"積雪","from":9,"to":40,"q":3.5}]})";
    const QByteArray rail = R"({"on_wall":[{"name":"手すり","mode":0,"n":2,"vertical":0.5}]})";
    // The three cases separate the kind of wall from the place of the load: snow on the ground
    // does not reach the facing, a rail on the facing does, and snow behind wall 0 does.
    const struct {
        const char* wall;
        QByteArray loads;
        const char* pointer; // field 65 of load case 0
    } cases[] = {{facing, snow, "－"},
                 {facing, rail, "次ページに記載"},
                 {R"({"number":0,"B1":0.8,"H1":4,"N1":0.5,"N2":0.1})", snow, "次ページに記載"}};
    for (const auto& [wall, loads, pointer] : cases) {
        SCOPED_TRACE(wall);
        const ReportDesign design = OneWall("Loads", "two-plans", wall, 9,
                                            {{".stress", "null"}, {".excavation.n1", "0.6"}, {".loads.normal", loads}});
        TestHost host;
        host.Open(design.example, design.edits);
        Report report(host, PRNMODE_SELECT, {PRNCHK_USUAL});
        // A wall prints its conditions from one template or the other. Joining both lists and
        // expecting a single entry shows that the pointer is printed exactly once, whichever
        // template is used.
        EXPECT_EQ(report.Field("Antei_1_Condition.qfm", 65) + report.Field("Antei_1_Condition2.qfm", 65),
                  QStringList{pointer});
        const bool listed = report.Field("Antei_1_TopKaju.qfm", 200).size() == 1;
        // Only the third case lists the surcharge of the ground. The facing with the rail has a
        // pointer too, but its load acts on the wall and belongs to another table.
        EXPECT_EQ(listed, QString(pointer) != "－" && loads == snow);
    }
}

TEST(StabilitySummary, MarksALoadCaseThatWasDueButCouldNotBeComputed)
{
    // The same missing result reads differently by the labour safety judgement: with OK the
    // stability was due and is marked "不可", with OUT it gets the dash of a load case not studied.
    const struct {
        int labourSafety;
        const char* verdict;
    } cases[] = {{HANTEI_OK, "不可"}, {HANTEI_OUT, "－"}};
    for (const auto& [labourSafety, verdict] : cases) {
        TestHost host;
        host.Open("two-plans");
        CCalcRet& ret = *host.Case().GetExam();
        // The results are altered after the calculation and before the report is built, since the
        // report writes its pages on construction. A new host for each case keeps the change from
        // carrying over.
        ret.m_nJudgeRousai = labourSafety;
        ret.m_pAntei[LOADCASE_USUAL]->m_nJudge = HANTEI_NONE;
        Report report(host, PRNMODE_SELECT, {PRNCHK_ANTEI_MAIN});
        EXPECT_EQ(report.Field("Antei_MainList.qfm", 86), QStringList{verdict});
        EXPECT_EQ(report.Field("Antei_MainList.qfm", 72), QStringList{"－"});
    }
}

TEST(StabilityReport, OfTheImpactFollowsItsFrontPageWithTheConditionsLoadsCollapseAndSelfWeight)
{
    const ReportDesign& design = *std::ranges::find_if(
        ReportDesigns(), [](const ReportDesign& d) { return QString(d.name) == "LeaningBImpactWet"; });
    TestHost host;
    host.Open(design.example, design.edits);
    Report report(host, PRNMODE_SELECT, {PRNCHK_SYOUGEKI});
    QStringList emitted;
    for (const print::Emission& emission : report.writer.Emissions())
        emitted << emission.templ + " " + emission.blocks;
    // Blocks stay joined here, so "2,11" also proves that both were printed by one call. The order
    // of the list is the order of the pages.
    const QStringList expected = {
        "FrontPage.qfm 0",          "Antei_1_Condition2.qfm 11",  "Antei_1_Condition.qfm 2",
        "Antei_1_TopKaju.qfm 0",    "Antei_1_OtherKaju.qfm 2,11", "Antei_1_I_Condition.qfm 2,11",
        "Antei_2_Usual_Jiju.qfm 2", "Antei_2_Moment.qfm 1"};
    // Only the start of the report is compared, as further chapters may follow. A report that ends
    // too early still fails, because mid() then returns fewer entries.
    EXPECT_EQ(emitted.mid(0, expected.size()), expected);
}

TEST(StabilityReport, HeadsEveryChapterWithTheSiteAndTheCaseAndTheImpactWithItsLoadCase)
{
    TestHost host;
    host.Open("catch-wall");
    // Without earth pressure no chapter before the impact names the load case in its heading.
    host.Case().GetExam()->m_pAntei[LOADCASE_SYOUGEKI]->m_Doatu.bData = 0;
    const Report report(host, PRNMODE_SELECT, {PRNCHK_USUAL, PRNCHK_SYOUGEKI});
    // As the chapter of the conditions heads its pages.
    const QString header = host.Case().GetGenba() + "　" + host.Case().GetName();
    for (const char* chapter : {"Antei_3_DoatuPos.qfm", "Antei_6_Syougeki.qfm", "Antei_6_Calculation.qfm"}) {
        const QStringList headers = report.Field(chapter, 705);
        // Without this check a chapter that was never printed would pass, as the loop below would
        // have nothing to compare.
        EXPECT_FALSE(headers.isEmpty()) << chapter;
        for (const QString& text : headers)
            EXPECT_EQ(text, header) << chapter;
    }
    // value(0) gives an empty text when the page is missing, so the test fails with a message
    // instead of reading past the list.
    EXPECT_EQ(report.Field("Antei_6_Syougeki.qfm", 400).value(0), "（衝撃力作用時）");
}
