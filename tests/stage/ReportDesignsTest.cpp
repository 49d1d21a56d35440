// Every chapter that a design has the data for prints soundly, for a table of designs that reaches every branch.
#include "support/ReportDesigns.h"

#include "core/wall/CalcRet.h"
#include "report/PrintChoices.h"
#include "support/Report.h"

#include <set>

namespace {

std::vector<int> AllAvailable(const CCase& source)
{
    std::vector<int> flags;
    const PrintFlags available = AvailableChapters(source);
    for (int flag = 0; flag < CCase::kPrnChkCount; ++flag) {
        if (available[flag])
            flags.push_back(flag);
    }
    return flags;
}

// The parameter is an index into ReportDesigns(), so a design added to that table becomes a test
// of its own.
class EveryChapter : public testing::TestWithParam<int>
{
};

} // namespace

TEST_P(EveryChapter, PrintsSoundly)
{
    const ReportDesign& design = ReportDesigns()[GetParam()];
    TestHost host;
    host.Open(design.example, design.edits);
    const CCalcRet* pRet = host.Case().GetExam();
    ASSERT_TRUE(pRet);
    // A wall that found no place stops the test here with the reason, before any page is laid out.
    ASSERT_TRUE(pRet->IsPlaced()) << pRet->m_strHaitiReason.toStdString();
    host.Case().CreateGaitekiSuii();

    // Every chapter, and the wall on fill after them, as the print dialog offers it.
    const std::vector<int> flags = AllAvailable(host.Case());
    Report report(host, [&](CInsAll3& writer) {
        host.Case().m_nPrnMode = PRNMODE_SELECT;
        // Sets every flag, also to false, so that flags stored in the example cannot add a
        // chapter.
        for (int flag = 0; flag < CCase::kPrnChkCount; ++flag)
            host.Case().SetPrnChk(flag, std::ranges::count(flags, flag));
        host.manager.SetInsatu(&writer, host.GetKotei()->IsCalculated());
    });
    report.ExpectSoundPages(design.name);
}

// The design's name becomes part of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Reports, EveryChapter, testing::Range(0, int(ReportDesigns().size())),
                         [](const auto& test) { return ReportDesigns()[test.param].name; });

// Sorts the judged results of all designs into sets and compares these with the full list of
// branches. If a changed design no longer reaches a branch, this fails although every report still
// prints.
TEST(ReportDesigns, ReachEveryBranchOfTheStabilityReport)
{
    using Reached = std::set<int>;
    Reached walls, loadCases, reactions, wedges, formulas, verdicts;
    bool risesLeft = false, restsBehind = false, withoutEarthPressure = false, withoutImpactForce = false;
    for (const ReportDesign& design : ReportDesigns()) {
        SCOPED_TRACE(design.name);
        const std::unique_ptr<CDesign> opened = ExampleDesign(design.example, design.edits);
        const CCalcRet& ret = *opened->m_Cases.GetCase(0)->GetExam();
        walls.insert(ret.m_Form.GetYohekiNum());
        // A point one to the left of the wall's position that has a positive x in the wall's own
        // frame marks a design facing the other way.
        risesLeft |= ret.m_Geometry.frame.ToWall({ret.m_dX - 1, 0}).x > 0;
        withoutImpactForce |= ret.m_ImpactRet.m_dFsm == 0.0;
        for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
            const CAntei& result = *ret.m_pAntei[kase];
            if (!result.IsJudged())
                continue;
            loadCases.insert(kase);
            reactions.insert(result.m_nQType);
            verdicts.insert(result.m_nJudge);
            restsBehind |= HasValue(result.m_dEBack);
            const auto& blocks = result.m_BubunArray;
            // A facing wall is left out here, so that its lack of blocks does not count as the
            // case without earth pressure.
            withoutEarthPressure |= blocks.empty() && ret.m_Form.GetActiveYohekiKind() != YOHEKI_FACING;
            // Leaves before blocks[0] is read from an empty list. The excluded load case still
            // counts for the sets filled above.
            if (blocks.empty() || kase == LOADCASE_HOUKAI_TAISEKI)
                continue;
            const bool loaded = std::ranges::any_of(blocks, &DOATU_BUBUN::dQSum);
            const bool cohesive = ret.CalcCond().m_nNenchaku[IsJisinCase(kase)] != 0;
            // Two blocks, the first with dA2 above zero and none with a load, give 210. Three
            // blocks in a seismic case without cohesion give 310 below.
            wedges.insert(int(blocks.size()) * 100 + (blocks[0].dA2 > 0) * 10 + loaded);
            formulas.insert(int(blocks.size()) * 100 + IsJisinCase(kase) * 10 + cohesive);
        }
    }
    EXPECT_EQ(walls.size(), YOHEKI_COUNT);
    // The loop adds only numbers below LOADCASE_COUNT, so the size alone proves that every load
    // case was judged somewhere.
    EXPECT_EQ(loadCases.size(), LOADCASE_COUNT);
    EXPECT_EQ(reactions, (Reached{0, 1, 2, 3}));
    EXPECT_EQ(verdicts, (Reached{HANTEI_OK, HANTEI_OUT}));
    // The hundreds count the blocks; tens and units say wet and loaded, or seismic and cohesive.
    const Reached everyCombination = {100, 101, 110, 111, 200, 201, 210, 211, 300, 301, 310, 311};
    // Equality works both ways: a missing combination fails, and so does a new one such as 400 for
    // four blocks.
    EXPECT_EQ(wedges, everyCombination);
    EXPECT_EQ(formulas, everyCombination);
    EXPECT_TRUE(risesLeft);
    EXPECT_TRUE(restsBehind);
    EXPECT_TRUE(withoutEarthPressure);
    EXPECT_TRUE(withoutImpactForce);
}

// A fragment's word goes into its sentence without a blank, as a field's word does (ExpectSoundPages).
TEST(ReportDesigns, FragmentsSetTheirWordsIntoTheSentenceWithoutABlank)
{
    // The faults are joined line by line, so a failure lists them all at once.
    EXPECT_EQ(pages::FragmentWordingFaults(SourcePath("res/PrnFiles")).join('\n').toStdString(), "");
}
