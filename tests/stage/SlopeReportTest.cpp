// The pages on the stability of the slope: the external stability and the detail of each state, for a designated slip
// surface in both strength modes and for the search in each of its modes.
#include "core/slope/RepMeshPoint.h"
#include "core/slope/Stg1RepEngine.h"
#include "report/PrintChoices.h"
#include "report/slope/InsatuLine.h"
#include "support/Report.h"
#include "support/ReportDesigns.h"

#include <cmath>
#include <set>

namespace {

// Selects by name, so a new design joins these tests once its name starts with Slope or Search.
// The pointers refer to the elements of ReportDesigns(), which must therefore outlive them.
std::vector<const ReportDesign*> SlopeDesigns()
{
    std::vector<const ReportDesign*> designs;
    for (const ReportDesign& design : ReportDesigns()) {
        const QString name = design.name;
        if (name.startsWith("Slope") || name.startsWith("Search") || name == "TwoPlans")
            designs.push_back(&design);
    }
    return designs;
}

// The name must belong to an existing design, as the found element is dereferenced directly.
const ReportDesign& Named(const QString& name)
{
    return *std::ranges::find_if(ReportDesigns(), [&](const ReportDesign& design) { return design.name == name; });
}

// Lists only the chapters that the case can print: the states in the order of kSlopeStateFlags,
// then the external stability.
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

// The slope's pages of a design, printed as its print mode asks.
struct SlopeJob {
    TestHost host;
    // Optional because it can only be built at the end of the constructor, when the host has its
    // design. Declared after the host, it is also destroyed before it.
    std::optional<Report> report;

    explicit SlopeJob(const ReportDesign& design, const std::function<void(CCase&)>& change = {})
    {
        host.Open(design.example, design.edits);
        host.Case().CreateGaitekiSuii();
        // The flags are read before the change is applied. A test that unticks a situation thus
        // still requests its chapter and can check what is printed there, while the print mode and
        // the report see the changed case.
        const std::vector<int> flags = SlopeFlags(host.Case());
        if (change)
            change(host.Case());
        report.emplace(host, host.Case().IsRepeatCase() ? PRNMODE_REPENKO : PRNMODE_SITEISUBERI, flags);
    }

    // Empty blocks match every emission of the template; otherwise the whole text must be equal,
    // so "6" does not find "5,6". The pointers refer to the report's emissions and are valid only
    // as long as the job.
    std::vector<const print::Emission*> Of(const QString& templ, const QString& blocks = {}) const
    {
        std::vector<const print::Emission*> found;
        for (const print::Emission& emission : report->writer.Emissions()) {
            if (emission.templ == templ && (blocks.isEmpty() || emission.blocks == blocks))
                found.push_back(&emission);
        }
        return found;
    }
};

// The emissions of the detail's result page that show the factor, each with the name of its state.
std::vector<std::pair<QString, const print::Emission*>> ResultsByState(const SlopeJob& job)
{
    std::vector<std::pair<QString, const print::Emission*>> results;
    QString state;
    for (const print::Emission* emission : job.Of("Detail_1_Result.qfm")) {
        // Field 1 carries the name of the state, which holds for the following emissions until
        // another name comes. It is read first, so an emission with both the name and the factor
        // counts for its own state.
        if (emission->fields.contains(1))
            state = emission->fields.at(1);
        if (emission->fields.contains(104))
            results.push_back({state, emission});
    }
    return results;
}

// The field must exist in the emission. Text that is no number fails the test but does not stop
// it; the value is then 0.
double Number(const print::Emission& emission, int field)
{
    bool ok = false;
    const double value = emission.fields.at(field).trimmed().toDouble(&ok);
    EXPECT_TRUE(ok) << field << ": " << emission.fields.at(field).toStdString();
    return value;
}

// What rounding the printed numbers allows: half a unit of the last decimal of each term.
double Tolerance(int terms, int decimals)
{
    // Three rows and their sum, printed with 3 decimals, make 4 terms: 4 * 0.0005 = 0.002. The
    // small addend covers the error of binary fractions.
    return terms * 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

class SlopePages : public testing::TestWithParam<const ReportDesign*>
{
};

} // namespace

TEST_P(SlopePages, AddUpToTheFactor)
{
    const ReportDesign& design = *GetParam();
    SlopeJob job(design);
    job.report->SavePictures(design.name);
    ASSERT_GT(job.report->PageCount(), 0);
    const bool search = job.host.Case().IsRepeatCase();

    // Every state of the detail: its rows add up to the sums of their group, the sums of the groups to the totals of
    // the result page, and those give its factor.
    const auto results = ResultsByState(job);
    std::vector<const print::Emission*> sums = job.Of("Detail_4_SliceTotal.qfm", "6");
    const auto quakeSums = job.Of("Detail_4_SliceTotal.qfm", "10");
    sums.insert(sums.end(), quakeSums.begin(), quakeSums.end());
    // Without any sums the checks below would pass on nothing.
    ASSERT_FALSE(sums.empty());
    std::map<QString, std::array<double, 3>> byState; // ΣS, ΣT, ΣTe
    {
        std::vector<double> rows(9, 0.0);
        int count = 0;
        QString state;
        for (const print::Emission& emission : job.report->writer.Emissions()) {
            if (emission.templ == "Detail_1_Result.qfm" && emission.fields.contains(1))
                state = emission.fields.at(1);
            if (emission.templ != "Detail_4_SliceTotal.qfm")
                continue;
            // Column k of a row is added up in field 150 + k of its sum: field 79 goes to 150, 92
            // to 156, 93 to 157.
            constexpr int kRowFields[] = {79, 87, 86, 90, 94, 91, 92, 93, 95};
            // Blocks 9 and 10 are the row and the sum of the earthquake form, 5 and 6 those of the
            // ordinary one. Columns 4 and 8 are read only in the earthquake form and count as 0
            // otherwise.
            const bool quake = emission.blocks == "9" || emission.blocks == "10";
            if (emission.blocks == "5" || emission.blocks == "9") {
                for (int k = 0; k < 9; ++k)
                    rows[k] += k == 4 || k == 8 ? (quake ? Number(emission, kRowFields[k]) : 0.0)
                                                : Number(emission, kRowFields[k]);
                ++count;
            } else if (emission.blocks == "6" || emission.blocks == "10") {
                for (int k = 0; k < 9; ++k) {
                    if (!quake && (k == 4 || k == 8))
                        continue;
                    // The printed sum is itself rounded, hence one term more than there are rows:
                    // 5 rows allow 6 * 0.0005 = 0.003.
                    EXPECT_NEAR(Number(emission, 150 + k), rows[k], Tolerance(count + 1, 3)) << 150 + k;
                }
                // A state may have several groups, so their sums accumulate; a state met for the
                // first time starts from zeros. The rows and their count start anew after each
                // group.
                auto& totals = byState[state];
                totals[0] += Number(emission, 157);
                totals[1] += Number(emission, 156);
                totals[2] += quake ? Number(emission, 158) : 0.0;
                rows.assign(9, 0.0);
                count = 0;
            }
        }
    }
    ASSERT_FALSE(results.empty());
    for (const auto& [state, result] : results) {
        SCOPED_TRACE(state.toStdString());
        const double s = Number(*result, 106), t = Number(*result, 103);
        const double te = result->fields.contains(109) ? Number(*result, 109) : 0.0;
        // The allowance is 0.7 for each total. A state without any sums reads as zeros here and so
        // fails unless its total is that small.
        EXPECT_NEAR(byState[state][0], s, 0.01 * 70);
        EXPECT_NEAR(byState[state][1], t, 0.01 * 70);
        EXPECT_NEAR(byState[state][2], te, 0.01 * 70);
        // The factor is cut down, not rounded: 100 / 60 gives 1.66. The quotient of printed sums
        // can fall just across a hundredth from the exact one, so a difference of one hundredth is
        // accepted.
        EXPECT_NEAR(std::floor(s / (t + te) * 100) / 100, Number(*result, 104), 0.0100001);
    }

    // The weight of each slice is that of its parts and of the surcharges on it.
    double weight = 0.0;
    int parts = 0;
    bool loaded = false;
    for (const print::Emission* emission : job.Of("Detail_6_SliceDetailTotal.qfm")) {
        // Block 2 adds a part of the slice from field 78 and block 1 a surcharge from field 82.
        // Block 3 closes the slice with its total, after which the count starts again.
        if (emission->blocks == "2" || emission->blocks == "1") {
            weight += Number(*emission, emission->blocks == "2" ? 78 : 82);
            loaded |= emission->blocks == "1";
            ++parts;
        } else if (emission->blocks == "3") {
            EXPECT_NEAR(Number(*emission, 86), weight, Tolerance(parts + 1, 3));
            weight = 0.0;
            parts = 0;
        }
    }
    const auto named = [](const CKajuCond& loads) { return std::ranges::any_of(loads.m_TopKaju, &TOP_KAJU::IsNamed); };
    // Surcharge lines must appear exactly when one of the first two load sets has a named load,
    // neither missing nor made up.
    EXPECT_EQ(loaded, named(job.host.Case().m_KajuCond[0]) || named(job.host.Case().m_KajuCond[1]));

    // The external stability: each state's totals give its factor, and the final sentence says what the rows say.
    for (const print::Emission* emission : job.Of("Gaiteki_3_Result.qfm")) {
        if (!emission->fields.contains(106))
            continue;
        const double te = emission->fields.contains(109) ? Number(*emission, 109) : 0.0;
        const double fs = Number(*emission, 106) / (Number(*emission, 103) + te);
        EXPECT_NEAR(std::floor(fs * 100) / 100, Number(*emission, 104), 0.0100001);
    }
    const auto final = job.Of("Gaiteki_4_Final.qfm");
    ASSERT_EQ(final.size(), 1u);
    bool allStable = true;
    for (int row = 0; row < 5; ++row) {
        // Row by row, the verdict stands in field 42 + row. A row whose field 20 + row is a dash
        // does not count against the conclusion.
        if (final[0]->fields.contains(42 + row) && final[0]->fields.at(20 + row) != "－")
            allStable &= final[0]->fields.at(42 + row) == "安定である";
    }
    EXPECT_EQ(final[0]->fields.at(40), allStable ? "できる。" : "できない。");
    // The pages on the repeated calculation belong to the search alone.
    EXPECT_EQ(job.Of("Detail_2_CalcRepeat.qfm").empty(), !search);
}

// The design's name becomes part of the test name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Slope, SlopePages, testing::ValuesIn(SlopeDesigns()),
                         [](const auto& test) { return test.param->name; });

TEST(SlopePages, ReachEveryBlockOfTheirTemplates)
{
    std::map<QString, std::set<QString>> emitted;
    for (const ReportDesign* design : SlopeDesigns()) {
        SlopeJob job(*design);
        for (const print::Emission& emission : job.report->writer.Emissions()) {
            // An emission may fill several blocks at once, such as "7,8", and each counts. The
            // blocks are gathered over all designs, since no single one has to reach them all.
            for (const QString& block : emission.blocks.split(','))
                emitted[emission.templ].insert(block);
        }
    }
    const QStringList templates = {"Gaiteki_MainList",    "Gaiteki_1_Condition", "Gaiteki_2_Fs",
                                   "Gaiteki_3_CalcAntei", "Gaiteki_3_Result",    "Gaiteki_4_Final",
                                   "Detail_1_Result",     "Detail_2_CalcRepeat", "Detail_3_SliceList",
                                   "Detail_4_SliceTotal", "Detail_5_SliceName",  "Detail_6_SliceDetailTotal"};
    for (const QString& name : templates) {
        QStringList missing;
        for (const int block : CInsAll3::BlocksOf(SourcePath("res/PrnFiles/" + name + ".qfm"))) {
            // A template that was never printed gets an empty set here, so all its blocks are
            // listed as missing. A block added to a template needs a design that prints it.
            if (!emitted[name + ".qfm"].contains(QString::number(block)))
                missing << QString::number(block);
        }
        EXPECT_EQ(missing.join(',').toStdString(), "") << name.toStdString();
    }
}

TEST(SlopePages, JudgeNothingWithoutAPlannedFactor)
{
    // The completed slope is studied, but has no planned factor; the excavated one is not studied.
    SlopeJob job(Named("SlopeStrata"), [](CCase& source) {
        source.m_dKeikakuFs[kCompleted] = NO_VALUE;
        source.m_bKentou[kExcavated] = false;
    });
    const auto main = job.Of("Gaiteki_MainList.qfm");
    ASSERT_FALSE(main.empty());
    // The first field stays filled although there is no planned factor; only the entries that
    // depend on one turn into dashes.
    EXPECT_EQ(main[0]->fields.at(21).trimmed().isEmpty(), false);
    EXPECT_EQ(main[0]->fields.at(31), "－");
    EXPECT_EQ(main[0]->fields.at(43), "－");
    EXPECT_EQ(main[0]->fields.at(20), "－");
    EXPECT_EQ(job.Of("Gaiteki_4_Final.qfm")[0]->fields.at(40), "できない。");
    for (const auto& [state, result] : ResultsByState(job)) {
        if (state == "完成時") {
            EXPECT_EQ(result->fields.at(41), "－");
        }
    }
    std::vector<const print::Emission*> completed;
    // The list from Of is temporary, but the copied pointers refer to the emissions in the job's
    // report and stay valid. The comma in ",4" keeps blocks such as 14 out.
    std::ranges::copy_if(job.Of("Gaiteki_3_Result.qfm"), std::back_inserter(completed),
                         [](const print::Emission* emission) { return emission->blocks.endsWith(",4"); });
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]->fields.at(31), "－");
    EXPECT_FALSE(completed[0]->fields.contains(107));
}

TEST(SlopePages, ConcludeOnlyOnStudiedSituations)
{
    // With nothing studied there is no unstable row either, yet the conclusion must not be
    // favourable.
    SlopeJob none(Named("SlopeStrata"), [](CCase& source) { source.m_bKentou.fill(false); });
    EXPECT_EQ(none.Of("Gaiteki_4_Final.qfm")[0]->fields.at(40), "できない。");

    // A planned factor above the factor found: unstable, and so the slope as a whole.
    SlopeJob high(Named("SlopeStrata"), [](CCase& source) { source.m_dKeikakuFs[kExcavated] = 9.0; });
    const auto final = high.Of("Gaiteki_4_Final.qfm");
    EXPECT_EQ(final[0]->fields.at(42), "不安定である");
    EXPECT_EQ(final[0]->fields.at(40), "できない。");
    EXPECT_TRUE(high.report->Text().contains("下回り、不安定である。"));
}

TEST(SlopePages, PrintValuesBelowZero)
{
    SlopeJob job(Named("SearchRadius"));
    const auto limits = job.Of("Detail_2_CalcRepeat.qfm", "6");
    ASSERT_FALSE(limits.empty());
    // A real minus sign is expected for negative limits; the full-width dash in field 309 marks an
    // entry without a value.
    EXPECT_EQ(limits[0]->fields.at(303), "-3.000");
    EXPECT_EQ(limits[0]->fields.at(305), "-4.000");
    EXPECT_EQ(limits[0]->fields.at(306), "-3.000");
    EXPECT_EQ(limits[0]->fields.at(309).trimmed(), "－");
    // The groundwater of the catch wall lies below y = 0 at its foot.
    bool below = false;
    // Looks for the ASCII minus, so a dash for a missing value does not count as a level below
    // zero.
    for (const print::Emission* row : job.Of("Detail_3_SliceList.qfm", "1"))
        below |= row->fields.at(175).startsWith('-');
    EXPECT_TRUE(below);
}

TEST(SlopePages, ListWithoutSlicesHasItsHeadingOnly)
{
    // The slip surface is emptied after the chapters were chosen, so they are still requested but
    // have no slices to list.
    SlopeJob job(Named("SlopeStrata"), [](CCase& source) { source.SetShapePoints(SHAPE_SLIP, {}); });
    for (const char* templ : {"Detail_3_SliceList.qfm", "Detail_4_SliceTotal.qfm", "Detail_6_SliceDetailTotal.qfm"}) {
        QStringList blocks;
        for (const print::Emission* emission : job.Of(templ))
            blocks << emission->blocks;
        // The pattern is anchored at both ends: it finds a row block "1" but not "10".
        EXPECT_TRUE(blocks.filter(QRegularExpression("^(1|2|5|9)$")).isEmpty()) << templ;
    }
    EXPECT_TRUE(job.Of("Gaiteki_3_Result.qfm").empty());
}

TEST(SlopePages, FollowTheFlagsOfTheRequest)
{
    TestHost host;
    const ReportDesign& design = Named("SlopeStrata");
    host.Open(design.example, design.edits);
    host.Case().CreateGaitekiSuii();
    // Two states are asked for and the external stability is not, so no Gaiteki page may appear,
    // although its groundwater was prepared.
    Report report(host, PRNMODE_SELECT, {PRNCHK_SLOPE_KANSEI, PRNCHK_SLOPE_JISIN});
    QStringList states;
    for (const print::Emission& emission : report.writer.Emissions()) {
        EXPECT_FALSE(emission.templ.startsWith("Gaiteki")) << emission.templ.toStdString();
        if (emission.templ == "Detail_1_Result.qfm" && emission.fields.contains(1))
            states << emission.fields.at(1);
    }
    EXPECT_EQ(states, QStringList({"完成時", "地震時"}));
    EXPECT_EQ(report.Field("Detail_2_CalcRepeat.qfm", 1), QStringList());
}

TEST(InsatuLine, HasNoSlopeWhenVertical)
{
    // Starting at 7 shows that both results are written. From (1, 2) to (3, 6) the slope is 4 / 2
    // = 2 and the intercept 2 - 2 * 1 = 0. With equal x there is no slope, and only the return
    // value is checked.
    double a = 7.0, b = 7.0;
    EXPECT_TRUE(CInsatuLine(CDPoint(1, 2), CDPoint(3, 6)).GetKeisu(&a, &b));
    EXPECT_DOUBLE_EQ(a, 2.0);
    EXPECT_DOUBLE_EQ(b, 0.0);
    EXPECT_FALSE(CInsatuLine(CDPoint(1, 2), CDPoint(1, 6)).GetKeisu(&a, &b));
}
