// The chapters on earth pressure, water, other loads, stability, capture and the collapsed soil (3 to 8), printed for
// every design of the table, and the faults that they must not have.
#include "core/model/Case.h"
#include "core/model/Design.h"
#include "print/InsAll3.h"
#include "report/figures/Figures.h"
#include "report/stability/Fields.h"
#include "support/Report.h"
#include "support/ReportDesigns.h"

#include <QRegularExpression>
#include <set>

// Prints chapters of the stability report as the report of a load case calls them, without the chapters before.
class StabilityChapterPrinter
{
    // Indexed by load case, from LOADCASE_USUAL to LOADCASE_SYOUGEKI. The collapsed soil on its
    // own, LOADCASE_HOUKAI_TAISEKI, has no title here: it is printed as part of the impact case,
    // so PrintLoadCase must not be called with it.
    static constexpr const char* kTitles[] = {"常時", "常時（堆積時）", "地震時", "地震時（堆積時）",
                                              "衝撃力作用時、崩壊土砂堆積時"};

public:
    // Keeps references to the manager and the case of the host, so the host must outlive the
    // printer.
    explicit StabilityChapterPrinter(TestHost& host) : m_job(host.manager), m_case(host.Case()) {}

    // Every load case of the examined candidate, and the earth pressure at each check position of the stem.
    void PrintAll(CInsAll3& writer)
    {
        Start(writer);
        // A load case is printed when its own result is judged. The impact is the exception: its
        // turn depends on the result with the collapsed soil, so it is printed even where its own
        // result has no verdict, and skipped where the collapsed soil has none.
        for (int kase = LOADCASE_USUAL; kase <= LOADCASE_SYOUGEKI; ++kase) {
            if (!m_case.GetExam()->m_pAntei[kase]->IsJudged() && kase != LOADCASE_SYOUGEKI)
                continue;
            if (kase == LOADCASE_SYOUGEKI && !m_case.GetExam()->m_pAntei[LOADCASE_HOUKAI_TAISEKI]->IsJudged())
                continue;
            PrintLoadCase(kase);
        }
        PrintWallOnFill();
        writer.SetEnd();
    }

    // Chapter 6 alone, or the weights of the wedge alone, of a result that the test makes.
    void PrintCalculation(CInsAll3& writer, const AnteiCase& subject)
    {
        // Start and SetEnd bracket the single chapter just as they bracket the whole run in
        // PrintAll, so the writer receives a complete job either way.
        Start(writer);
        m_job.SetInsatuAntei_6_Calculation(subject);
        writer.SetEnd();
    }
    void PrintWeights(CInsAll3& writer, const AnteiCase& subject)
    {
        Start(writer);
        m_job.SetInsatuAntei_3_DoatuWeight(subject);
        writer.SetEnd();
    }

private:
    // The order matters. The job gets its writer first and is initialised before SetStart takes
    // its print data and path. The fields are reset before the title and the names are put in, as
    // a later reset would clear them. Neither Sheet is emitted here; what they put stays in the
    // job for the chapters that follow.
    void Start(CInsAll3& writer)
    {
        m_job.m_pInsAll = &writer;
        m_job.InitInsatu();
        writer.SetStart(&m_job.m_PrnData, m_job.m_strPrnPath);
        m_job.ResetFields(kAnteiFieldCount);
        Sheet(m_job, "").Put(1, {kTitles[LOADCASE_USUAL]});
        Sheet(m_job, "")[705] = m_case.GetGenba() + "　" + m_case.GetName();
    }

    // Prints a front page, then chapters 3 to 6 for the load case, then the earth pressure at the
    // check positions. The impact case goes on with chapters 7 and 8 and with the stability under
    // the collapsed soil.
    void PrintLoadCase(int kase)
    {
        m_job.InitSyou();
        m_job.m_pInsAll->SetReturn();
        const AnteiCase subject = AnteiCase::Examined(m_case, kase);
        Sheet sheet(m_job, "FrontPage.qfm");
        // Put fills consecutive fields from the number given: field 0 stays empty, the title goes
        // to field 1, and the two dimensions to fields 2 and 3. Start put its title in field 1 as
        // well.
        sheet.Put(0, {"", kTitles[kase], N3(subject.pRet->m_dX), N3(subject.pRet->m_dY)});
        sheet[705] = m_case.GetName();
        sheet.PutCaseTexts(706);
        sheet[709] = subject.form.GetYohekiName();
        sheet.Emit(0);

        // The impact can arrive here without a verdict, since PrintAll admits it on the strength
        // of the collapsed soil. It then has no earth pressure or stability calculation to print,
        // but its water and other loads still are.
        if (subject.antei.IsJudged()) {
            m_job.SetInsatuAntei_3_DoatuPos(subject);
            m_job.SetInsatuAntei_3_DoatuGraph(subject);
            m_job.SetInsatuAntei_3_DoatuWeight(subject);
            m_job.SetInsatuAntei_3_DoatuPow(subject);
        }
        m_job.SetInsatuAntei_4_Suiatu(subject);
        m_job.SetInsatuAntei_5_OtherKaju(subject);
        if (kase == LOADCASE_SYOUGEKI)
            m_job.SetInsatuAntei_6_Syougeki(subject);
        if (subject.antei.IsJudged())
            m_job.SetInsatuAntei_6_Calculation(subject);
        // Each check position of the stem has a result of its own for the load case, and may be
        // unjudged while the wall as a whole is judged.
        for (int pos = 0; pos < 3; ++pos) {
            if (subject.pRet->m_pTatekabe[pos]->GetDanAntei(kase)->IsJudged())
                PrintStemEarthPressure(subject.AtStem(pos));
        }
        if (kase != LOADCASE_SYOUGEKI)
            return;

        // The same candidate seen under the collapsed soil. Chapters 4, 5 and 6 are printed a
        // second time with this subject, so the impact case yields the loads of two load cases, 4
        // and 5.
        const AnteiCase deposited = AnteiCase::Examined(m_case, LOADCASE_HOUKAI_TAISEKI);
        m_job.SetInsatuAntei_7_Hosoku(deposited);
        m_job.SetInsatuAntei_8_Houkai(deposited);
        m_job.SetInsatuAntei_8_HoukaiWeight(deposited);
        m_job.SetInsatuAntei_8_Hekimen(deposited);
        m_job.SetInsatuAntei_8_HekimenWeight(deposited);
        m_job.SetInsatuAntei_8_Syuukei(deposited);
        m_job.SetInsatuAntei_4_Suiatu(deposited);
        m_job.SetInsatuAntei_5_OtherKaju(deposited);
        m_job.SetInsatuAntei_6_Calculation(deposited);
        // The check positions repeat chapter 8 without the wall-face part and the summary, which
        // are printed for the whole wall above.
        for (int pos = 0; pos < 3; ++pos) {
            if (!deposited.pRet->m_pTatekabe[pos]->GetDanAntei(LOADCASE_HOUKAI_TAISEKI)->IsJudged())
                continue;
            const AnteiCase atStem = deposited.AtStem(pos);
            m_job.KaiPage(1);
            m_job.SetInsatuAntei_8_Houkai(atStem);
            m_job.SetInsatuAntei_8_HoukaiWeight(atStem);
            m_job.SetInsatuAntei_8_HekimenWeight(atStem);
        }
    }

    // The chapters that the report of the wall on fill shares with the others.
    void PrintWallOnFill()
    {
        // The wall on fill is calculated per design, not per candidate, so its subject is built
        // from the design's own result and properties. Most of the load-case chapters are left
        // out: just the graph and the stability calculation are printed.
        const CDesign& design = m_case.GetDesign();
        const CKotei& kotei = design.m_Kotei;
        if (!kotei.IsCalculated())
            return;
        const AnteiCase subject = AnteiCase::OnFill(kotei, design.m_Property);
        m_job.InitSyou();
        m_job.m_pInsAll->SetReturn();
        m_job.SetInsatuAntei_3_DoatuGraph(subject);
        m_job.SetInsatuAntei_6_Calculation(subject);
    }

    // As the stress checks print it for a check position.
    void PrintStemEarthPressure(const AnteiCase& atStem)
    {
        // A check position can be judged without having earth pressure data, and then there is
        // nothing to draw or to list.
        if (!atStem.antei.m_Doatu.bData)
            return;
        m_job.KaiPage(1);
        m_job.SetInsatuAntei_3_DoatuGraph(atStem);
        m_job.SetInsatuAntei_3_DoatuWeight(atStem);
        m_job.SetInsatuAntei_3_DoatuPow(atStem);
    }

    CStageManage& m_job;
    const CCase& m_case;
};

namespace {

// The names of all picture frames of the job, in the order of the pages.
QStringList FrameNames(const CInsAll3& writer)
{
    // Names are kept in page order and repeated if a figure is printed twice, so every frame gets
    // checked.
    QStringList names;
    for (const print::Page& page : writer.m_PageList) {
        for (const auto& frame : page.frames)
            names << frame.name;
    }
    return names;
}

// The parameter is an index into ReportDesigns(), not the design itself; the test looks the design
// up, and so does the function that names the test.
class EarthPressureChaptersOf : public testing::TestWithParam<int>
{
};

} // namespace

TEST_P(EarthPressureChaptersOf, PrintsTheEarthPressureAndStabilitySoundly)
{
    const ReportDesign& design = ReportDesigns()[GetParam()];
    TestHost host;
    host.Open(design.example, design.edits);
    const CCalcRet* pRet = host.Case().GetExam();
    // The printer uses the examined candidate without checking it, so a design that yields none
    // has to stop here.
    ASSERT_TRUE(pRet && pRet->IsPlaced());

    Report report(host, [&](CInsAll3& writer) { StabilityChapterPrinter(host).PrintAll(writer); });
    // The design's name is part of the file name, so that the designs do not overwrite one
    // another's pictures.
    report.SavePictures(QString("chapters-") + design.name);
    ASSERT_GT(report.PageCount(), 0);
    for (const print::Page& page : report.writer.m_PageList)
        EXPECT_FALSE(page.text.trimmed().isEmpty() && page.frames.empty());
    // Compared as joined text, so that a failure names the empty frames instead of just counting
    // them.
    EXPECT_EQ(report.EmptyFrames().join(' ').toStdString(), "");

    // Each graph of trial wedges is named for its own result, the check position included.
    static const QRegularExpression graphName("^土圧関係図-(.+?)(検討[1-3])?$");
    for (const QString& name : FrameNames(report.writer)) {
        const QRegularExpressionMatch match = graphName.match(name);
        if (!match.hasMatch())
            continue;
        // The name is all that links a frame to its data. It has to parse back to a load case, and
        // that case and position have to lead to a result; otherwise the graph would be drawn from
        // nothing or from another result.
        const FigureKey key = FigureKey::Parse(name);
        ASSERT_NE(key.kase, FigureKey::kNone) << name.toStdString();
        const CAntei* result = FigureResult(&host.Case(), pRet, key.kase, key.pos);
        ASSERT_TRUE(result) << name.toStdString();
        // The partial collapsed soil keeps its trial wedges in an array of its own; the other
        // cases share m_SikouArray.
        const auto& trials = key.kase == LOADCASE_HOUKAI_BUBUN ? result->m_HoukaiSikouArray : result->m_SikouArray;
        // One trial makes no curve, so at least two are needed for the graph to show anything.
        EXPECT_GT(trials.size(), 1u) << name.toStdString();
    }
    // No other figure is taken for one of a check position.
    for (const QString& name : FrameNames(report.writer))
        EXPECT_TRUE(name.startsWith("土圧関係図") || !name.contains("検討")) << name.toStdString();
}

// Range leaves out its end, so the indices run from 0 to size - 1. The design names become part of
// the test names, so they must be unique and hold just letters, digits and underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Reports, EarthPressureChaptersOf, testing::Range(0, int(ReportDesigns().size())),
                         [](const auto& test) { return ReportDesigns()[test.param].name; });

namespace {

// The texts of the fields of a template's blocks, in the order of the blocks.
QStringList Blocks(const Report& report, const QString& templateName)
{
    // One entry per emission, holding its block list unsplit. An emission of "4,5" would be the
    // single entry "4,5", which contains("4") does not find.
    QStringList blocks;
    for (const print::Emission& emission : report.writer.Emissions()) {
        if (emission.templ == templateName)
            blocks << emission.blocks;
    }
    return blocks;
}

} // namespace

// 1.4999 rounded to two decimals would print as 1.50 beside a required 1.5 and a sign saying it is
// less. Cut down it prints 1.49, and text and sign agree.
TEST(StabilityCalculation, PrintsTheSlidingFactorCutDownSoThatItNeverReachesTheRequiredOneByRounding)
{
    TestHost host;
    host.Open("catch-wall");
    const AnteiCase examined = AnteiCase::Examined(host.Case(), LOADCASE_USUAL);
    const struct {
        double factor;
        int verdict;
        const char* printed;
        const char* sign;
    } cases[] = {
        {1.485, HANTEI_OUT, "1.48", "＜"},
        {1.4999, HANTEI_OUT, "1.49", "＜"},
        {1.5, HANTEI_OK, "1.50", "≧"},
        {3.96789, HANTEI_OK, "3.96", "≧"},
    };
    for (const auto& [factor, verdict, printed, sign] : cases) {
        // A fresh copy for each row, so that the examined result stays as calculated and no change
        // carries over to the next row.
        CAntei result = examined.antei;
        result.m_dFsKatudo = factor;
        // The verdict is given along with the factor, because nothing recalculates it here. The
        // printed sign has to match it.
        result.m_nJudgeKatudo = verdict;
        // Everything but the result is taken from the examined case, so the chapter differs from
        // the real one in nothing else.
        const AnteiCase subject{examined.kase,  result,         examined.form, examined.constants,
                                examined.earth, examined.loads, examined.pRet, examined.pImpact};
        Report report(host, [&](CInsAll3& writer) { StabilityChapterPrinter(host).PrintCalculation(writer, subject); });
        EXPECT_EQ(report.Field("Antei_6_Calculation.qfm", 371), QStringList{printed});
        EXPECT_EQ(report.Field("Antei_6_Calculation.qfm", 372), QStringList{sign});
        EXPECT_EQ(report.Field("Antei_6_Calculation.qfm", 81), QStringList{"1.5"});
    }
}

// The sliding factor divides by the horizontal force, so with none there is no factor, yet sliding
// is satisfied. The chapter must drop the sliding calculation without dropping the checks after
// it.
TEST(StabilityCalculation, ChecksOverturningAndBearingWithoutAHorizontalForce)
{
    TestHost host;
    host.Open("catch-wall");
    const AnteiCase examined = AnteiCase::Examined(host.Case(), LOADCASE_USUAL);
    CAntei result = examined.antei;
    result.m_Goukei.dH = 0.0;
    // No value together with a passing verdict is the combination under test; a chapter that took
    // the missing value for a number would print nonsense.
    result.m_dFsKatudo = NO_VALUE;
    result.m_nJudgeKatudo = HANTEI_OK;
    const AnteiCase subject{examined.kase,  result,         examined.form, examined.constants,
                            examined.earth, examined.loads, examined.pRet, examined.pImpact};
    Report report(host, [&](CInsAll3& writer) { StabilityChapterPrinter(host).PrintCalculation(writer, subject); });
    const QStringList blocks = Blocks(report, "Antei_6_Calculation.qfm");
    EXPECT_FALSE(blocks.contains("4"));
    for (const char* block : {"16", "5", "15"})
        EXPECT_TRUE(blocks.contains(block)) << block;
    // The eccentricity and the bearing pressure are printed by different blocks depending on the
    // result, so one block out of each group is enough.
    EXPECT_TRUE(blocks.contains("6") || Blocks(report, "Antei_6_Calculation2.qfm").contains("0"));
    EXPECT_TRUE(blocks.contains("10") || blocks.contains("11") || blocks.contains("12"));
}

TEST(EarthPressureChapters, NameTheLoadsOfTheCollapsedSoilByTheNormalConditionsItWasCalculatedWith)
{
    TestHost host;
    // The projection turns the name into a QString, so that names are compared by their text. The
    // result is dereferenced at once, so the design has to stay in the table under this name.
    const ReportDesign& design = *std::ranges::find(ReportDesigns(), QString("LeaningBImpactWet"),
                                                    [](const auto& d) { return QString(d.name); });
    host.Open(design.example, design.edits);
    const CCalcRet& ret = *host.Case().GetExam();
    // If both sets of conditions named the load alike, the check at the end would pass whichever
    // set was printed.
    ASSERT_NE(ret.KajuCond()[0].m_OtherKaju[0].m_strName, ret.KajuCond()[1].m_OtherKaju[0].m_strName);

    Report report(host, [&](CInsAll3& writer) { StabilityChapterPrinter(host).PrintAll(writer); });
    QStringList names;
    for (const print::Emission& emission : report.writer.Emissions()) {
        // Not every emission of the template fills field 225, and those without it are passed
        // over.
        if (emission.templ == "Antei_5_OtherKaju.qfm" && emission.fields.contains(225))
            names << emission.fields.at(225);
    }
    // The expected list below takes its length from this one, so an empty list would match without
    // anything having been checked.
    ASSERT_FALSE(names.isEmpty());
    // Load cases 0, 4 and 5, which all take the normal loads.
    EXPECT_EQ(names, QStringList(names.size(), ret.KajuCond()[0].m_OtherKaju[0].m_strName));
}

// Water is put in the second block of the wedge alone. A chapter that looked at just the first
// block would find 0.0 there and print the wedge as if it were entirely above the water.
TEST(EarthPressureChapters, ShowTheSoilBelowTheWaterWhicheverBlockOfTheWedgeItIsIn)
{
    TestHost host;
    host.Open("catch-wall");
    const AnteiCase examined = AnteiCase::Examined(host.Case(), LOADCASE_USUAL);
    CAntei result = examined.antei;
    // Checked before the second block is indexed, and because the expected template block is the
    // one for a wedge of two.
    ASSERT_EQ(result.m_BubunArray.size(), 2u);
    result.m_BubunArray[0].dA2 = 0.0;
    result.m_BubunArray[1].dA2 = 0.5;
    const AnteiCase subject{examined.kase,  result,         examined.form, examined.constants,
                            examined.earth, examined.loads, examined.pRet, examined.pImpact};
    Report report(host, [&](CInsAll3& writer) { StabilityChapterPrinter(host).PrintWeights(writer, subject); });
    EXPECT_EQ(Blocks(report, "Antei_3_DoatuWeight.qfm"), QStringList{"8"});
    // The area of 0.5 belongs in the field of the second block; the first block still prints its
    // own zero in field 316.
    EXPECT_EQ(report.Field("Antei_3_DoatuWeight.qfm", 317), QStringList{"0.500"});
    EXPECT_EQ(report.Field("Antei_3_DoatuWeight.qfm", 316), QStringList{"0.000"});
}

// Between them the designs print every block of these chapters' templates, so that none is left unread.
TEST(EarthPressureChapters, ReachEveryBlockOfTheirTemplates)
{
    // Collects the block numbers printed per template over all designs. A block counts as reached
    // if any one design prints it, so removing a design from the table can make this test fail.
    std::map<QString, std::set<int>> printed;
    for (const ReportDesign& design : ReportDesigns()) {
        TestHost host;
        host.Open(design.example, design.edits);
        Report report(host, [&](CInsAll3& writer) { StabilityChapterPrinter(host).PrintAll(writer); });
        for (const print::Emission& emission : report.writer.Emissions()) {
            // An emission can name several blocks separated by commas, so "1,2" counts as both 1
            // and 2.
            for (const QString& block : emission.blocks.split(','))
                printed[emission.templ].insert(block.toInt());
        }
    }
    // The facings take no water, and a wedge of collapsed soil alone is never cut in three.
    const QStringList elsewhere = {"Antei_4_Suiatu.qfm:5", "Antei_4_Suiatu.qfm:6", "Antei_4_Suiatu.qfm:7",
                                   "Antei_4_Suiatu.qfm:8"};
    // Excuses blocks 12 to 15 of this one template.
    const QRegularExpression threeBlocksOfCollapsedSoil("^Antei_8_HoukaiWeight1.qfm:1[2-5]$");
    QStringList unread;
    for (const auto& [name, blocks] : printed) {
        // Other templates, such as the front page, are printed along the way but are not part of
        // these chapters.
        if (!name.startsWith("Antei_"))
            continue;
        // The blocks are read from the template itself, so a block added there has to be reached
        // by some design or be listed as an exception above.
        for (const int block : CInsAll3::BlocksOf(TemplateFolder() + name)) {
            const QString named = name + ":" + QString::number(block);
            if (!blocks.contains(block) && !elsewhere.contains(named) &&
                !threeBlocksOfCollapsedSoil.match(named).hasMatch())
                unread << named;
        }
    }
    // Joined into one text, so that a failure lists each unread block as template:number.
    EXPECT_EQ(unread.join(' ').toStdString(), "");
}
