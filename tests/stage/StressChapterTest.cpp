// The stress chapter of the stability report and the report of the wall on fill print soundly for every design of the
// table, and between them reach every block of their templates.
#include "support/ReportDesigns.h"

#include "core/wall/CalcRet.h"
#include "print/InsAll3.h"
#include "report/PrintModes.h"
#include "report/stability/Fields.h"
#include "support/Report.h"

#include <QDir>
#include <deque>
#include <set>

struct ReportProbe {
    // The stress chapter of a load case as the stability report prints it, after the fields that the report's
    // earlier pages leave. Load case 4 goes on with load case 5, as in its report.
    static void StressChapter(CStageManage& job, CInsAll3& writer, const std::vector<int>& kases)
    {
        job.m_pInsAll = &writer;
        job.InitInsatu();
        writer.SetStart(&job.m_PrnData, job.m_strPrnPath);
        job.ResetFields(kAnteiFieldCount);
        const Sheet sheet(job, "Gyokan.qfm");
        for (const int kase : kases) {
            const AnteiCase subject = AnteiCase::Examined(*job.m_pCase, kase);
            sheet.Put(0, {"", QString("荷重状態%1").arg(kase), N3(subject.pRet->m_dX), N3(subject.pRet->m_dY)});
            sheet[705] = job.m_pCase->GetName();
            PutDimensions(sheet, subject.form);
            job.SetInsatuAntei_Detail2(subject);
        }
        writer.SetEnd();
    }
};

namespace {

const QStringList kStressTemplates = {"Antei_9_Ouryoku.qfm",
                                      "Antei_9_Kento.qfm",
                                      "Antei_9_Kento2.qfm",
                                      "Antei_9_Usual_Jiju.qfm",
                                      "Antei_9_Jisin_Jiju.qfm",
                                      "Antei_9_Moment.qfm",
                                      "Antei_9_DoatuPos.qfm",
                                      "Antei_9_DoatuPosImpact1.qfm",
                                      "Antei_9_DoatuPosImpact2.qfm",
                                      "Antei_9_DoatuPosImpact3.qfm",
                                      "Antei_9_DoatuPosImpact3_2.qfm",
                                      "Antei_9_Suiatu.qfm",
                                      "Antei_9_OtherKaju.qfm",
                                      "Antei_9_Syuukei.qfm",
                                      "Antei_9_Jiban.qfm",
                                      "Antei_9_Syousa.qfm"};
const QStringList kFillTemplates = {"Antei_1_Condition_Kotei.qfm", "Antei_1_TopKaju_Kotei.qfm",
                                    "Antei_3_DoatuPos_Kotei.qfm", "Antei_3_DoatuWeight_Kotei.qfm",
                                    "Antei_3_DoatuPow_Kotei.qfm"};

using Reached = std::map<QString, std::set<int>>;

void Collect(const CInsAll3& writer, Reached& reached)
{
    for (const print::Emission& emission : writer.Emissions()) {
        for (const QString& block : emission.blocks.split(','))
            reached[emission.templ].insert(block.toInt());
    }
}

// The blocks of the templates that no print reached, as "Name.qfm 3".
QStringList Unreached(const QStringList& templates, Reached& reached)
{
    QStringList missing;
    for (const QString& name : templates) {
        for (const int block : CInsAll3::BlocksOf(SourcePath("res/PrnFiles/" + name))) {
            if (!reached[name].contains(block))
                missing << name + " " + QString::number(block);
        }
    }
    return missing;
}

// The load cases whose report has a stress chapter: 4 with 5.
std::vector<std::vector<int>> StressReports(const CCalcRet& ret)
{
    std::vector<std::vector<int>> reports;
    for (int kase = 0; kase <= LOADCASE_SYOUGEKI; ++kase) {
        std::vector<int> kases = {kase};
        if (kase == LOADCASE_SYOUGEKI)
            kases.push_back(LOADCASE_HOUKAI_TAISEKI);
        if (std::ranges::any_of(kases, [&](int k) { return ret.TatekabeCheck(k) || ret.TumasakiCheck(k); }))
            reports.push_back(kases);
    }
    return reports;
}

std::vector<const print::Emission*> EmissionsOf(const CInsAll3& writer, const QString& templ)
{
    std::vector<const print::Emission*> found;
    for (const print::Emission& emission : writer.Emissions()) {
        if (emission.templ == templ)
            found.push_back(&emission);
    }
    return found;
}

// Each verdict agrees with the stress and the allowable stress printed beside it.
void ExpectVerdictsAgree(const CInsAll3& writer)
{
    for (const print::Emission* emission : EmissionsOf(writer, "Antei_9_Syousa.qfm")) {
        const auto text = [&](int field) {
            return emission->fields.contains(field) ? emission->fields.at(field).trimmed() : QString();
        };
        const auto agree = [&](int stress, int allowable, int verdict) {
            if (text(stress).isEmpty() || text(verdict).isEmpty())
                return;
            const double value = text(stress).toDouble();
            const double limit = text(allowable).toDouble();
            // Closer than the last printed decimal cannot be told from the page.
            if (std::abs(value - limit) > 0.006) {
                EXPECT_EQ(text(verdict) == "OK", value <= limit)
                    << emission->blocks.toStdString() << ": " << value << " against " << limit;
            }
        };
        agree(652, 740, 658);
        agree(654, 742, 660);
        const bool tension = emission->blocks == "6" || emission->blocks == "12" || emission->blocks == "13";
        agree(653, tension ? 741 : 740, 659);
    }
}

// Each increased allowable stress is its base value times the factor, as printed; 4.5 × 1.5 is 6.75, not 6.8.
void ExpectAllowedAsIncreased(const CInsAll3& writer)
{
    for (const print::Emission* emission : EmissionsOf(writer, "Antei_9_Kento.qfm")) {
        if (emission->blocks != "15" || emission->fields.at(594).isEmpty())
            continue;
        const double factor = emission->fields.at(739).toDouble();
        for (int k = 0; k < 3; ++k) {
            const double base = emission->fields.at(736 + k).toDouble();
            EXPECT_NEAR(emission->fields.at(740 + k).trimmed().toDouble(), base * factor, 1e-9) << k;
        }
    }
}

// The page names the end under q1 as its formulas take it: the heel for a triangle that rises toward the heel.
void ExpectReactionNamedAtItsPeak(const CInsAll3& writer)
{
    const std::map<QString, QString> endOf = {{"1,3", "つま先"}, {"1,4", "つま先"}, {"2,5", "つま先"},
                                              {"2,8", "つま先"}, {"2,6", "かかと"}, {"2,7", "かかと"}};
    QString named;
    for (const print::Emission* emission : EmissionsOf(writer, "Antei_9_Jiban.qfm")) {
        if (emission->blocks == "0") {
            // A heading without the field names the toe.
            named = emission->fields.contains(736) ? emission->fields.at(736) : "つま先";
        } else if (endOf.contains(emission->blocks)) {
            EXPECT_EQ(named.toStdString(), endOf.at(emission->blocks).toStdString()) << emission->blocks.toStdString();
        }
    }
}

// "次頁" in a group's head points at its self-weight tables only when they follow its figure after a page break.
void ExpectTablesWhereTheTextSays(const CInsAll3& writer)
{
    const auto& emissions = writer.Emissions();
    QString said;
    for (std::size_t i = 0; i + 1 < emissions.size(); ++i) {
        const print::Emission& emission = emissions[i];
        if (!emission.templ.endsWith("_Jiju.qfm"))
            continue;
        if (emission.fields.contains(600)) {
            said = emission.fields.at(600);
            continue;
        }
        if (!said.isEmpty()) {
            EXPECT_EQ(emissions[i + 1].afterBreak, said == "次頁") << emission.blocks.toStdString();
        }
        said.clear();
    }
}

// Designs besides those of the table, for the branches that it does not reach.
const std::vector<ReportDesign>& StressDesigns()
{
    static const std::vector<ReportDesign> designs = [] {
        std::vector<ReportDesign> all = ReportDesigns();
        // The stem positions (from 0 the root, 1 the crest or the head's underside) and the out height h2 of
        // variants whose positions lie at the pocket floor, below the deposit's top, above it and below the floor,
        // with the deposit below the crest and, where the out height is low, above it.
        struct Variant {
            const char* base;
            const char* stem;
            const char* outHeight = nullptr;
        };
        const char* kThrough = R"([{"from":1,"distance":1.5},{"from":1,"distance":1.0},{"from":1,"distance":0.2}])";
        const char* kBuried = R"([{"from":1,"distance":0.8},{"from":1,"distance":0.4},{"from":0,"distance":0.5}])";
        const Variant variants[] = {
            {"CatchWall", kThrough},
            {"CatchWall", kBuried, "0.8"},
            {"LeaningAImpact", kThrough},
            {"LeaningAImpact", kBuried, "0.8"},
            {"LeaningBImpactWet", kThrough},
            {"LeaningBImpactWet", R"([{"from":1,"distance":0.4},{"from":1,"distance":0.2},{"from":0,"distance":0.5}])",
             "0.4"},
            // A head of 1.2 m holds the positions that lie less than that below the crest.
            {"LeaningCImpact", R"([{"from":1,"distance":1.0},{"from":0,"distance":0.5},{"from":0,"distance":3.5}])",
             "2.2"},
            {"LeaningCImpact", R"([{"from":0,"distance":3.7},{"from":0,"distance":4.1},{"from":0,"distance":0.5}])",
             "0.8"},
            {"LeaningDImpact", R"([{"from":1,"distance":0.3},{"from":0,"distance":3.2},{"from":0,"distance":4.0}])"},
            {"LeaningDImpact", R"([{"from":0,"distance":3.4},{"from":0,"distance":3.8},{"from":0,"distance":0.5}])",
             "0.8"},
            // Positions 1 and 3 in the head, 2 below it: two groups, under earthquake as well.
            {"LeaningCThreeBlocksCohesive",
             R"([{"from":0,"distance":3.8},{"from":0,"distance":0.5},{"from":0,"distance":4.0}])"},
            // One at the head's underside, as wide as the joint.
            {"LeaningCThreeBlocksCohesive", R"([{"from":1,"distance":0},{"from":0,"distance":0.5}])"},
            // Cohesion holds every piece up, so that none has earth pressure.
            {"GravityStandsByCohesion", R"([{"from":0,"distance":0.5},{"from":1,"distance":2.0}])"},
        };
        static std::deque<std::string> names;
        for (const Variant& variant : variants) {
            ReportDesign design =
                *std::ranges::find_if(all, [&](const ReportDesign& d) { return d.name == QString(variant.base); });
            design.name =
                names.emplace_back(variant.base + std::string("At") + std::to_string(names.size() + 1)).c_str();
            design.edits.push_back(
                {"cases.0.stress",
                 QByteArray(R"({"stem":)") + variant.stem +
                     R"(,"allowable":{"sigma_ck":18,"sigma_ca":4.5,"sigma_cat":0.22,"tau_ca":0.33}})"});
            if (variant.outHeight)
                design.edits.push_back({"cases.0.excavation.h2", variant.outHeight});
            all.push_back(design);
        }
        // The toe slab alone, long enough for a reaction that ends before the section.
        all.push_back(
            OneWall("LeaningBToeAlone", "two-plans",
                    R"({"number":2,"B1":0.5,"H1":4.5,"H2":0.6,"N1":0.3,"N2":0.25,"B3":0.8})", 8,
                    {{".stress",
                      R"({"toe":[0,0.3],"allowable":{"sigma_ck":18,"sigma_ca":4.5,"sigma_cat":0.22,"tau_ca":0.33}})"},
                     {".earth_pressure.kind", "1"},
                     {".earth_pressure.c", "1"},
                     {".earth_pressure.cohesion", "[1,2]"},
                     {".earth_pressure.groundwater", "false"}}));
        constexpr const char* kLeaningB = R"({"number":2,"B1":1,"B3":0.8,"H1":4.5,"H2":0.7,"N1":0.5,"N2":0.2})";
        // Only the second toe position is entered.
        all.push_back(OneWall("LeaningBSecondToeOnly", "catch-wall", kLeaningB, 7, {{".stress.toe", "[null,0.2]"}}));
        // The first lies beyond the slab, which fails its check.
        all.push_back(OneWall("LeaningBToeBeyondSlab", "catch-wall", kLeaningB, 7, {{".stress.toe", "[2.5,0.2]"}}));
        return all;
    }();
    return designs;
}

} // namespace

TEST(StressChapter, EveryDesignPrintsSoundlyAndReachesEveryBlock)
{
    Reached reached;
    std::set<QString> notes;
    for (const ReportDesign& design : StressDesigns()) {
        SCOPED_TRACE(design.name);
        TestHost host;
        host.Open(design.example, design.edits);
        const CCalcRet& ret = *host.Case().GetExam();
        for (const std::vector<int>& kases : StressReports(ret)) {
            SCOPED_TRACE(kases.front());
            Report report(host, [&](CInsAll3& writer) { ReportProbe::StressChapter(host.manager, writer, kases); });
            report.ExpectSoundPages(QString("Stress-%1-%2").arg(design.name).arg(kases.front()));
            Collect(report.writer, reached);
            ExpectVerdictsAgree(report.writer);
            ExpectTablesWhereTheTextSays(report.writer);
            ExpectReactionNamedAtItsPeak(report.writer);
            ExpectAllowedAsIncreased(report.writer);
            for (const QString& note : report.Field("Antei_9_Syousa.qfm", 661))
                notes.insert(note);

            // A reaction pushes up: its row has no horizontal side.
            for (const print::Emission* row : EmissionsOf(report.writer, "Antei_9_Syuukei.qfm")) {
                if (row->fields.contains(0) && row->fields.at(0) == "地盤反力") {
                    EXPECT_EQ(row->fields.at(352).trimmed().toStdString(), "－");
                }
            }
        }
    }
    EXPECT_EQ(Unreached(kStressTemplates, reached).join(", ").toStdString(), "");
    EXPECT_TRUE(notes.contains("Bは接合部の幅"));
}

TEST(StressChapter, CollapsedSoilNamesTheLoadsThatItWasCalculatedWith)
{
    // The loads act in the normal conditions only; the collapsed soil is calculated with those.
    const auto& designs = ReportDesigns();
    const auto design =
        std::ranges::find_if(designs, [](const ReportDesign& d) { return d.name == QString("LeaningBImpactWet"); });
    ASSERT_NE(design, designs.end());
    TestHost host;
    host.Open(design->example, design->edits);
    Report report(
        host, [&](CInsAll3& writer) { ReportProbe::StressChapter(host.manager, writer, {LOADCASE_HOUKAI_TAISEKI}); });
    const QStringList rows = report.Field("Antei_9_Syuukei.qfm", 0);
    EXPECT_TRUE(rows.contains("落石防護柵")) << rows.join(' ').toStdString();
    EXPECT_FALSE(rows.contains("")) << rows.join(' ').toStdString();
    EXPECT_TRUE(report.Field("Antei_9_OtherKaju.qfm", 225).contains("落石防護柵"));
}

TEST(StressChapter, ASecondToePositionAloneHasItsHeadingAndItsOwnBlocks)
{
    const ReportDesign& design = *std::ranges::find_if(
        StressDesigns(), [](const ReportDesign& d) { return d.name == QString("LeaningBSecondToeOnly"); });
    TestHost host;
    host.Open(design.example, design.edits);
    const CCalcRet& ret = *host.Case().GetExam();
    ASSERT_FALSE(ret.m_pTumasaki[0]->CheckCalcData(LOADCASE_USUAL));
    ASSERT_TRUE(ret.m_pTumasaki[1]->CheckCalcData(LOADCASE_USUAL));
    Report report(host, [&](CInsAll3& writer) { ReportProbe::StressChapter(host.manager, writer, {LOADCASE_USUAL}); });
    QStringList blocks;
    for (const print::Emission* emission : EmissionsOf(report.writer, "Antei_9_Jiban.qfm"))
        blocks << emission->blocks;
    const int state = ret.m_pTumasaki[1]->GetDanAntei(LOADCASE_USUAL)->m_nJibanState;
    const std::map<int, QString> ownBlock = {{0, "1,3"}, {1, "1,4"}, {2, "2,5"}, {3, "2,6"}, {4, "2,7"}, {5, "2,8"}};
    ASSERT_TRUE(ownBlock.contains(state));
    EXPECT_EQ(blocks.join(' ').section(' ', 0, 1).toStdString(), ("0 " + ownBlock.at(state)).toStdString());
    EXPECT_EQ(report.Field("Antei_9_Jiban.qfm", 630).join(' ').toStdString(), "2");
    EXPECT_THAT(report.Text().toStdString(), testing::HasSubstr("(検討位置2)"));
    if (state == JIBAN_REAR_SHORT) {
        EXPECT_EQ(report.Field("Antei_9_Jiban.qfm", 674).join(' ').toStdString(),
                  "検討位置においてつま先に地盤反力が生じないため、計算は省略する。");
    }
}

TEST(StressChapter, EachToePositionHasItsOwnStatementWhenTheirCasesDiffer)
{
    const ReportDesign& design = *std::ranges::find_if(
        StressDesigns(), [](const ReportDesign& d) { return d.name == QString("LeaningBToeBeyondSlab"); });
    TestHost host;
    host.Open(design.example, design.edits);
    const CCalcRet& ret = *host.Case().GetExam();
    ASSERT_EQ(ret.m_pTumasaki[0]->GetDanAntei(LOADCASE_USUAL)->m_nJibanState, JIBAN_OUTSIDE);
    ASSERT_EQ(ret.m_pTumasaki[1]->GetDanAntei(LOADCASE_USUAL)->m_nJibanState, JIBAN_REAR_SHORT);
    Report report(host, [&](CInsAll3& writer) { ReportProbe::StressChapter(host.manager, writer, {LOADCASE_USUAL}); });
    EXPECT_EQ(report.Field("Antei_9_Jiban.qfm", 674),
              (QStringList{"よって、つま先版(検討位置1)の応力度照査はOUTとする。",
                           "検討位置2においてつま先に地盤反力が生じないため、計算は省略する。"}));
    // The position beyond the slab has no section values, but its verdict is printed.
    QStringList values, stresses;
    for (const print::Emission* emission : EmissionsOf(report.writer, "Antei_9_Syousa.qfm")) {
        if (emission->blocks == "9")
            values << emission->fields.at(630);
        if (emission->blocks == "11")
            stresses << emission->fields.at(640);
    }
    EXPECT_EQ(values, QStringList{"2"});
    EXPECT_EQ(stresses, (QStringList{"(検討位置1)", "(検討位置2)"}));
}

TEST(WallOnFill, PrintsEachWallItCanBe)
{
    struct Variant {
        const char* name;
        JsonEdits edits;
    };
    const std::vector<Variant> variants = {
        {"FillGravityLoaded", {}},
        {"FillLeaningAUnloaded",
         {{"fill_wall.wall", R"({"number":1,"B1":0.9,"H1":3,"N1":0.5,"N2":0.3})"}, {"fill_wall.q", "null"}}},
        {"FillLeaningB", {{"fill_wall.wall", R"({"number":2,"B1":0.8,"B3":0.5,"H1":3,"H2":0.6,"N1":0.5,"N2":0.2})"}}},
        {"FillLeaningC", {{"fill_wall.wall", R"({"number":3,"B1":1.1,"B3":0.3,"H1":3,"H2":0.8,"N1":0.55,"N2":0.2})"}}},
        {"FillLeaningD",
         {{"fill_wall.wall",
           R"({"number":4,"B1":1.0,"B3":0.4,"B4":0.2,"H1":3.2,"H2":0.6,"H3":0.8,"N1":0.5,"N2":0.2})"}}},
        {"FillCribB",
         {{"fill_wall.wall",
           R"({"number":10,"H1":3.5,"H2":0.8,"H4":0.3,"B3":0.2,"B5":0.2,"W1":1.4,"N1":0.4,"N2":0.3})"}}},
        {"FillCribA",
         {{"fill_wall.wall", R"({"number":9,"H1":3.5,"H2":0.7,"H4":0.3,"B3":0.2,"B5":0.2,"W1":1.5,"N1":0.3})"}}},
    };
    Reached reached;
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        TestHost host;
        host.Open("two-plans", variant.edits);
        ASSERT_TRUE(host.Case().GetDesign().m_Kotei.IsCalculated())
            << host.Case().GetDesign().m_Kotei.Problem().toStdString();
        Report report(host, PRNMODE_KOTEI);
        report.ExpectSoundPages(variant.name);
        Collect(report.writer, reached);
        const CAntei& result = *host.Case().GetDesign().m_Kotei.m_pAntei;
        EXPECT_EQ(report.Field("Antei_3_DoatuPow_Kotei.qfm", 305).join(' ').toStdString(),
                  result.m_dAlpha < 0 ? "＋" : "－");
    }
    EXPECT_EQ(Unreached(kFillTemplates, reached).join(", ").toStdString(), "");
}
