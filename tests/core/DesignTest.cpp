// Results never outlive their inputs, and the comparison table keeps meaning the same candidates.
#include "core/wall/CalcRet.h"
#include "support/Designs.h"

#include <gmock/gmock.h>

namespace {
// Follows the table's own indirection: an order number, counted from 1, goes through GetCompNum()
// to an index in m_Comp, whose entry names a case and a candidate. The result holds pointers, so
// comparing two such lists asks for the very same candidate objects and not merely for equal
// values.
std::vector<const CCalcRet*> Plans(const CDesign& design)
{
    std::vector<const CCalcRet*> plans;
    for (int order = 1; order <= design.m_Compare.GetCompCountCheck(); ++order)
        plans.push_back(design.GetCandidate(design.m_Compare.m_Comp[design.m_Compare.GetCompNum(order)]));
    return plans;
}

// Resolves the selection through the same lookup as Plans(). A cleared selection gives null, which
// the end of TheComparisonFollowsItsCandidates relies on.
const CCalcRet* Chosen(const CDesign& design)
{
    return design.GetCandidate({.nCaseNo = design.m_Compare.m_nSelCase, .nRetNo = design.m_Compare.m_nSelCalcNo});
}
} // namespace

TEST(Design, DropsExactlyTheResultsWhoseInputsChanged)
{
    // The values are bit masks. kSlope is kSlip and kSearch together, and kAll adds a third bit
    // for the candidates, so a test such as `lost & kSlip` also holds for kAll: 7 & 1 = 1.
    enum Lost { kNothing = 0, kSlip = 1, kSearch = 2, kSlope = 3, kAll = 7 };
    const struct {
        const char* what;
        Lost lost;
        std::function<void(CCase&)> change;
    } cases[] = {
        {"ground", kAll,
         [](CCase& c) {
             c.SetShapePoints(SHAPE_GROUND, {{-5, 0}, {10, 0}, {45, 17}});
         }},
        {"groundwater", kAll, [](CCase& c) { c.SetShapePoints(SHAPE_WATER, {}); }},
        {"stratum line", kAll,
         [](CCase& c) {
             c.SetTisoLines({{{-5, -3}, {45, -3}}});
         }},
        {"stratum", kAll, [](CCase& c) { c.GetTisoProp(0)->m_dQa = 100; }},
        {"constant", kAll, [](CCase& c) { c.SetKh(0.2); }},
        {"model", kAll, [](CCase& c) { c.m_bJisin = false; }},
        {"wall", kAll, [](CCase& c) { c.m_FormCond.GetActiveForm()->m_dH2 += 0.001; }},
        {"fixed b2", kAll, [](CCase& c) { c.m_DigShave.m_dB2 = 2; }},
        {"wedge soil", kAll, [](CCase& c) { c.m_CalcCond.m_dPhi = 25; }},
        {"load", kAll, [](CCase& c) { c.m_KajuCond[1].m_OtherKaju[0].m_dPoH = 9; }},
        {"allowable stress", kAll, [](CCase& c) { c.m_DanmenCond.m_Ouryoku.m_dTauCa = 0.01; }},
        {"examined candidate", kSlope, [](CCase& c) { std::swap(c.GetExam()->m_bCheck, c.GetCalcRet(0)->m_bCheck); }},
        {"formula", kSlope, [](CCase& c) { c.SetKeisanSiki(0); }},
        {"slice width", kSlope, [](CCase& c) { c.GetDesign().m_Slicing.maxWidth = 1; }},
        {"arc made straight", kSlip, [](CCase& c) { c.GetActiveShape(SHAPE_SLIP)->m_Points[0].flag = 0; }},
        {"search range", kSearch, [](CCase& c) { c.m_Stg1Engine.GetArcSet(1)->m_dREnd = 9; }},
        {"no-pass stratum", kSearch, [](CCase& c) { c.GetTisoProp(1)->m_bFutuuka = true; }},
        {"names", kNothing, [](CCase& c) { c.m_strName = c.GetTisoProp(0)->m_strName = "別名"; }},
        {"trial range", kNothing, [](CCase& c) { c.m_Repeat.m_dXTo = 12; }},
        {"sorting", kNothing, [](CCase& c) { c.Sort(CCase::kByX, false); }},
        {"another wall", kNothing, [](CCase& c) { c.m_FormCond.GetForm(0)->m_dH1 = 2; }},
        {"nameless load", kNothing, [](CCase& c) { c.m_KajuCond[0].m_TopKaju[3].m_dQ = 5; }},
        {"solving for N1", kNothing,
         [](CCase& c) {
             // This row writes to the active form, the same object whose m_dH2 loses everything in
             // the "wall" row, yet it expects no loss.
             c.m_FormCond.GetActiveForm()->m_nCountBack = 0;
             c.m_FormCond.GetActiveForm()->CountBack();
         }},
    };
    // Gives the first case a slope search, so that there are repetitions to lose. Without them the
    // last check of the loop would fail in the rows that keep the search.
    const JsonEdits withSearch = {{"cases.0.slope.search", R"({"mode": 1, "x": 10, "y": 24, "range": [2, 4, 1]})"},
                                  {"cases.0.results.search", "{}"}};
    for (const auto& [what, lost, change] : cases) {
        SCOPED_TRACE(what);
        // A new design for each row keeps one change from hiding or causing the loss expected of
        // the next.
        const auto design = ExampleDesign("two-plans", withSearch);
        CCase& changed = *design->m_Cases.GetCase(0);
        change(changed);
        // Asked before DropStaleResults(), because afterwards the stale candidates are gone and
        // there is nothing left to judge. Losing only slope results leaves the candidates current.
        EXPECT_EQ(changed.AreCandidatesCurrent(), lost != kAll);
        EXPECT_EQ(design->DropStaleResults(), lost != kNothing);
        EXPECT_EQ(changed.GetCalcRetCount() == 0, lost == kAll);
        // The selection lies in the first case, so it goes below zero together with that case's
        // candidates and survives a loss of slope results alone.
        EXPECT_EQ(design->m_Compare.m_nSelCase < 0, lost == kAll);
        EXPECT_EQ(changed.m_Pocket.m_nHantei == HANTEI_NONE, lost == kAll);
        EXPECT_EQ(changed.m_SiteiRes[1].HasFactor(kCompleted), !(lost & kSlip));
        EXPECT_EQ(changed.m_Stg1Engine.GetTotalRepCount() > 0, !(lost & kSearch));
    }
}

TEST(Design, RedoesCostsThePocketCheckAndTheWallOnFill)
{
    const auto design = ExampleDesign("two-plans");
    CCase& first = *design->m_Cases.GetCase(0);
    // Both figures are taken before the edits below, as DropStaleResults() replaces them in place.
    const double cost = first.GetCalcRet(0)->CalcPriceSum();
    const double sliding = design->m_Kotei.m_pAntei->m_dFsKatudo;
    // Unlike m_dQa, the cost class bears on the price only: the candidate stays and must become
    // dearer.
    first.GetTisoProp(0)->m_nCostClass = 4;
    // The old mark is removed before the new one is set, while GetExam() still finds the candidate
    // that was examined so far. The pocket check must then take its volume from candidate 1.
    first.GetExam()->m_bCheck = false;
    first.GetCalcRet(1)->m_bCheck = true;
    // The sliding factor is proportional to this coefficient, so half the coefficient must give
    // half the factor.
    design->m_Kotei.m_dKeisu /= 2;

    design->DropStaleResults();
    EXPECT_GT(first.GetCalcRet(0)->CalcPriceSum(), cost);
    EXPECT_EQ(first.m_Pocket.m_dVp, first.GetCalcRet(1)->m_dPocketV);
    EXPECT_DOUBLE_EQ(design->m_Kotei.m_pAntei->m_dFsKatudo, sliding / 2);
}

TEST(Design, TheComparisonFollowsItsCandidates)
{
    const auto design = ExampleDesign("two-plans");
    design->m_Compare.m_nSelCase = 1;
    design->m_Compare.m_nSelCalcNo = 0;
    // These pointers are the reference for the rest of the test: numbers may shift, but the
    // candidates behind them must not.
    const std::vector<const CCalcRet*> plans = Plans(*design);
    ASSERT_EQ(plans.size(), 2u);

    // Sorting moves candidates to other indexes, while the table refers to them by number. Its
    // entries therefore have to be renumbered with each sort.
    for (const auto& each : design->m_Cases)
        each->Sort(CCase::kByX, false);
    // Shows that the descending sort put the greatest x first, before the table is compared.
    EXPECT_EQ(design->m_Cases.GetCase(1)->GetCalcRet(0)->m_dX, 8);
    EXPECT_EQ(Plans(*design), plans);

    // Neither a working copy nor a copied case has a say in the table.
    CCase working = *design->m_Cases.GetCase(0);
    working.DropCandidates();
    design->m_Cases.CopyCase(0)->Sort(CCase::kByX, true);
    EXPECT_EQ(design->CountAdopted(), 2);
    EXPECT_EQ(Plans(*design), plans);

    // Takes plans[0] away with its case and shifts the numbers of the later cases. Both the table
    // entry and the selection must follow plans[1] to its new number, and only plans[1] is
    // compared from here on.
    design->m_Cases.DeleteCase(0);
    EXPECT_EQ(Plans(*design), std::vector{plans[1]});
    EXPECT_EQ(Chosen(*design), plans[1]);

    // A new trial replaces the candidates of the case, so the last entry and the selection have
    // nothing left to refer to.
    ASSERT_TRUE(design->m_Cases.GetCase(0)->RunTrial());
    EXPECT_EQ(design->m_Compare.GetCompCount(), 0);
    EXPECT_EQ(Chosen(*design), nullptr);
}

TEST(Design, TheComparisonHasNinePlacesForAllCases)
{
    CCompare table;
    // Fills the table with nine different pairs spread over three cases, such as (0, 0), (1, 4)
    // and (2, 8). No case holds more than three, so the refusal below comes from the total.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(table.CreateCompData(i % 3, i));
    EXPECT_TRUE(table.CreateCompData(0, 0)) << "it has its place already";
    EXPECT_FALSE(table.CreateCompData(3, 0));
    // The pair was entered at i = 4. Removing it frees one place, and the entry that was refused a
    // moment ago now fits.
    table.DeleteCompData(1, 4);
    EXPECT_TRUE(table.CreateCompData(3, 0));
}

TEST(Design, TheListSortsAndFilters)
{
    // The range runs from 7 to 67 in steps of 30, which gives three candidates at x = 7, 37 and
    // 67.
    const auto design = ExampleDesign("two-plans", {{"cases.1.trial.x", "[7, 67, 30]"}});
    CCase& second = *design->m_Cases.GetCase(1);
    // Both directions are tried because a plain reversal would bring the candidate without a cost
    // to the front in one of them.
    for (const bool ascending : {true, false}) {
        second.Sort(CCase::kByCost, ascending);
        EXPECT_EQ(second.GetCalcRet(2)->m_dX, 67) << "a wall outside the section has no cost, and comes last";
    }

    // Reads the filters of the case anew at each call, so the same count can be repeated after
    // each change below.
    const auto listed = [&] {
        return std::ranges::count_if(second.m_CalcRetArray, [&](auto& each) { return each->IsDispResult(&second); });
    };
    EXPECT_EQ(listed(), 3);
    second.m_bDispFilter[0] = false;
    EXPECT_EQ(listed(), 2);
    // The loop ended with a descending sort, so candidate 0 is the dearest and the limit equals
    // its own price.
    second.m_dDispPriceMax = second.GetCalcRet(0)->CalcPriceSum1000();
    EXPECT_EQ(listed(), 1);
}
