// The detail of a candidate, opened from the candidate list.
#include "common/GridCells.h"
#include "core/numbers/Format.h"
#include "core/numbers/Rounding.h"
#include "core/wall/CalcRet.h"
#include "report/PrintModes.h"
#include "support/Report.h"

using testing::ElementsAre;

namespace {

// Opens the detail of the candidate in a row of the list, as the list shows it after opening.
void WithDetail(TestHost& host, int row, const std::function<void(QWidget&)>& use)
{
    // The detail opens as a dialog over the list, so `use` runs while both are open and can read
    // the case behind them. The row has to be clicked before the button, which itself carries no
    // row.
    host.Run(1, 5, [&](QWidget& list) {
        ClickCell(FindGrid(list), 3, row);
        WithModal([&] { Click(list, "詳細情報"); }, use);
    });
}

// Gives the hidden rows as one-based numbers, the way Get counts them, while isRowHidden counts
// from 0: a hidden index 2 is returned as 3.
std::vector<int> HiddenRows(const CSpreadSheet& grid)
{
    std::vector<int> hidden;
    for (int row = 1; row <= grid.GetMaxRows(); ++row) {
        if (grid.isRowHidden(row - 1))
            hidden.push_back(row);
    }
    return hidden;
}

} // namespace

// The rows of the stability table follow the load cases, row = case + 1, and a case that was not
// studied keeps its row but hides it. Row numbers therefore stay the same for every candidate.
TEST(CandidateDetail, ShowsTheLoadCasesThatTheCandidateStudied)
{
    TestHost host;
    host.Open("catch-wall");
    // GetExamIndex counts from 0 and the rows of the list from 1, hence the + 1.
    WithDetail(host, host.Case().GetExamIndex() + 1, [&](QWidget& detail) {
        Inspect(detail, "RepDetailDlgImpact");
        // This design studies an impact, which adds a grid at index 1 and moves the later ones up:
        // the stability table is grid 3 here and grid 2 in two-plans.
        ASSERT_EQ(Visible<CSpreadSheet>(detail).size(), 5);
        EXPECT_THAT(HiddenRows(FindGrid(detail, 2)), ElementsAre(3));
        // Rows 2 and 4 are load cases 1 and 3, the two with a deposit.
        EXPECT_THAT(HiddenRows(FindGrid(detail, 3)), ElementsAre(2, 4));
        EXPECT_NE(FindGrid(detail, 1).Get(7, 1).text, "－");
    });

    host.Open("two-plans");
    WithDetail(host, 1, [&](QWidget& detail) {
        Inspect(detail, "RepDetailDlg");
        ASSERT_EQ(Visible<CSpreadSheet>(detail).size(), 4);
        EXPECT_THAT(HiddenRows(FindGrid(detail, 1)), ElementsAre(3, 5));
        // Rows 5 and 6 are load cases 4 and 5, the impact and the collapsed soil, which a design
        // without impact does not study.
        EXPECT_THAT(HiddenRows(FindGrid(detail, 2)), ElementsAre(5, 6));
    });
}

// A factor is cut down for display, not rounded: 1.46 rounded to one decimal would read 1.5, the
// same as the limit it fails.
TEST(CandidateDetail, NeverShowsAFailingFactorAsTheOneRequired)
{
    TestHost host;
    host.Open("two-plans");
    CCalcRet& first = *host.Case().GetCalcRet(0);
    // The stored results are altered before the detail is opened, and the detail has to show them
    // as they stand. Factor and verdict are set separately, because writing one does not update
    // the other.
    CAntei& normal = *first.m_pAntei[LOADCASE_USUAL];
    normal.m_dFsKatudo = 1.46;
    normal.m_nJudgeKatudo = HANTEI_OUT;
    CAntei& deposit = *first.m_pAntei[LOADCASE_USUAL_TAISEKI];
    deposit.m_nJudge = HANTEI_NONE;
    WithDetail(host, 1, [&](QWidget& detail) {
        const CSpreadSheet& antei = FindGrid(detail, 2);
        EXPECT_EQ(antei.Get(2, 1).text, "1.4");
        EXPECT_EQ(antei.Get(2, 1).fore, kRed);
        EXPECT_EQ(antei.Get(3, 1).text, "1.5");
        // Studied, placed, and yet without a verdict.
        EXPECT_EQ(antei.Get(1, 2).text, "不可");
        EXPECT_EQ(antei.Get(1, 2).fore, kRed);
        // Without a verdict, no number of the row may be shown as if it were a result.
        for (int col = 2; col <= 7; ++col)
            EXPECT_EQ(antei.Get(col, 2).text, "－") << col;
    });
}

TEST(ShownLimits, EveryLimitAndPriceReadsAsTheVerdictTakesIt)
{
    // Limits and a price with more decimals than their fields show.
    TestHost host;
    host.Open(
        "two-plans",
        {{"constants.fs_normal", "1.45"}, {"constants.fs_quake", "1.35"}, {"constants.stress_factor_quake", "1.25"}});
    // The plan of the comparison table, whose row of excavation costs is listed.
    constexpr int kPlan = 2;
    CStageManage::SetPrintDataNum(kPlan);
    CCalcRet& first = *host.Case().GetCalcRet(kPlan);
    // A cost row whose quantity rounds to nothing is left out of the detail, so the price below
    // would not be seen without a real quantity.
    ASSERT_GT(first.m_PriceDoko.at(0).m_dSuryo, 0.1);
    first.m_PriceDoko[0].m_dTanka = 1200.5;
    // Whatever a factor reads beside its limit, the comparison of the two texts gives the verdict.
    const auto agrees = [&](int kase, const QString& factor, const QString& limit) {
        // The limit has to be shown with all its decimals. Were 1.45 shown as 1.4, a failing 1.449
        // would seem to pass; were it shown as 1.5, a passing 1.45 would seem to fail.
        EXPECT_EQ(limit.toDouble(), first.GetRequiredFs(kase)) << kase;
        EXPECT_EQ(factor.toDouble() >= limit.toDouble(), first.m_pAntei[kase]->m_nJudgeKatudo == HANTEI_OK) << kase;
    };
    // And a ground reaction, which must not exceed its limit.
    const auto bears = [&](int kase, const QString& reaction, const QString& allowed) {
        EXPECT_EQ(allowed.toDouble(), first.m_pAntei[kase]->m_dQa) << kase;
        // The comparison runs the other way from the factor. With an allowed value of 300, a
        // reaction of 300.4 shown as 300 would look acceptable although its verdict is a failure.
        EXPECT_EQ(reaction.toDouble() <= allowed.toDouble(), first.m_pAntei[kase]->GetMaxQHantei() == HANTEI_OK);
    };
    // The factors lie just below, on and just above the limits set when opening: 1.449 and 1.45
    // against 1.45, 1.349 and 1.36 against 1.35.
    const struct {
        int kase;
        double factor;
        double reaction;
    } factors[] = {{LOADCASE_USUAL, 1.449, 300.4},
                   {LOADCASE_USUAL, 1.45, 300.0},
                   {LOADCASE_JISIN, 1.349, 299.6},
                   {LOADCASE_JISIN, 1.36, 450.2}};
    for (const auto& [kase, factor, reaction] : factors) {
        CAntei& result = *first.m_pAntei[kase];
        result.m_dFsKatudo = factor;
        result.m_nJudgeKatudo = VerdictOf(factor >= first.GetRequiredFs(kase));
        // Both ends of the base get the same reaction, so the larger one shown and the joint
        // verdict are known without working out which end governs.
        result.m_dQ1 = result.m_dQ2 = reaction;
        result.m_nJudgeQ1 = result.m_nJudgeQ2 = VerdictOf(reaction <= result.m_dQa);
        WithDetail(host, kPlan + 1, [&](QWidget& detail) {
            const CSpreadSheet& antei = FindGrid(detail, 2);
            agrees(kase, antei.Get(2, kase + 1).text, antei.Get(3, kase + 1).text);
            bears(kase, antei.Get(6, kase + 1).text, antei.Get(7, kase + 1).text);
            EXPECT_EQ(FindGrid(detail, 3).Get(6, 1).text, "1,200.5");
        });
        // The fields of a load case are 10 apart in this template and 20 apart in the comparison:
        // the earthquake, case 2, has its factor in field 70 here and in field 100 there.
        Report detail(host, PRNMODE_SYOSAI);
        agrees(kase, detail.Field("TrialDetail.qfm", 50 + 10 * kase).at(0),
               detail.Field("TrialDetail.qfm", 51 + 10 * kase).at(0));
        bears(kase, detail.Field("TrialDetail.qfm", 54 + 10 * kase).at(0),
              detail.Field("TrialDetail.qfm", 55 + 10 * kase).at(0));
        EXPECT_EQ(detail.Field("TrialDetail.qfm", 115).at(0), "1,200.5");
        Report compare(host, PRNMODE_HIKAKU);
        agrees(kase, compare.Field("Compare.qfm", 60 + 20 * kase).at(0),
               compare.Field("Compare.qfm", 61 + 20 * kase).at(0));
        bears(kase, compare.Field("Compare.qfm", 68 + 20 * kase).at(0),
              compare.Field("Compare.qfm", 69 + 20 * kase).at(0));
    }

    host.Run(0, 3, [](QWidget& dialog) {
        const CSpreadSheet& grid = FindGrid(dialog);
        EXPECT_EQ(grid.Get(2, 3).text, "Fs ≧ 1.45");
        EXPECT_EQ(grid.Get(3, 3).text, "Fs ≧ 1.35");
        EXPECT_EQ(grid.Get(3, 5).text, "1.25");
        Click(dialog, "ｷｬﾝｾﾙ");
    });
}

TEST(CandidateDetail, ListsTheCostsThatHaveAQuantity)
{
    TestHost host;
    host.Open("two-plans");
    CCalcRet& first = *host.Case().GetCalcRet(0);
    // With every slope row at 0.04 the whole category has to disappear, heading included, so it is
    // missing from the categories expected below.
    for (PRICE_ROW& row : first.m_PriceNorimen)
        row.m_dSuryo = 0.04; // rounds to nothing
    WithDetail(host, 1, [&](QWidget& detail) {
        const CSpreadSheet& costs = FindGrid(detail, 3);
        QStringList categories;
        for (int row = 1; row <= costs.GetMaxRows(); ++row) {
            if (!costs.Get(1, row).text.isEmpty())
                categories << costs.Get(1, row).text;
            if (costs.Get(5, row).text == "小計") {
                EXPECT_EQ(costs.Get(6, row).text, " 千円丸め ");
            }
        }
        EXPECT_EQ(categories, QStringList({"土工", "擁壁工", "合計"}));
        // The total stands in the last row, cut down to a whole number.
        EXPECT_EQ(costs.Get(7, costs.GetMaxRows()).text, WithCommas(RoundDown(first.CalcPriceSum(), 1)));
        EXPECT_EQ(FindGrid(detail, 0).Get(9, 1).text, "－"); // the fence is not studied

        // Empties the ids gathered so far, so that the next call returns just what the print
        // button sent.
        host.TakeIds();
        Click(detail, "印刷");
        EXPECT_THAT(host.TakeIds(), ElementsAre(ID_HOST_PRINT));
        EXPECT_EQ(host.Case().m_nPrnMode, PRNMODE_SYOSAI);
    });
}

TEST(CandidateDetail, MarksWhatTheImpactAndTheEccentricityMean)
{
    TestHost host;
    host.Open("catch-wall");
    CCalcRet& exam = *host.Case().GetExam();
    exam.m_ImpactRet.m_dFsm = 0.0;
    CAntei& normal = *exam.m_pAntei[LOADCASE_USUAL];
    normal.m_dEBack = 0.1;
    normal.m_nJudgeE = HANTEI_OK;
    WithDetail(host, host.Case().GetExamIndex() + 1, [&](QWidget& detail) {
        const CSpreadSheet& impact = FindGrid(detail, 1);
        EXPECT_EQ(impact.Get(6, 1).text, "－");
        // A zero is a value and reads 0.0; the dash is kept for what has none.
        EXPECT_EQ(impact.Get(7, 1).text, "0.0");
        const CSpreadSheet& antei = FindGrid(detail, 3);
        EXPECT_EQ(antei.Get(1, 5).text, "衝撃なし");
        EXPECT_EQ(antei.Get(1, 5).fore, kGreen);
        EXPECT_EQ(antei.Get(2, 5).text, "－");
        EXPECT_EQ(antei.Get(4, 1).fore, kGreen);
        // The earthquake verdict was not altered above, so the expected colour is derived from it
        // instead of being fixed.
        EXPECT_EQ(antei.Get(4, 3).fore, VerdictColour(exam.m_pAntei[LOADCASE_JISIN]->m_nJudgeE));
        bool noted = false;
        for (CQ_Label* label : Visible<CQ_Label>(detail))
            noted |= label->GetCaption().contains("底版後方内");
        EXPECT_TRUE(noted);
    });
}

TEST(CandidateDetail, OpensTheStressResultsOfTheSameCandidate)
{
    TestHost host;
    host.Open("two-plans");
    WithDetail(host, 1, [&](QWidget& detail) {
        // The stresses open over the detail, which stays open below them, as does the list.
        WithModal([&] { Click(detail, "応力度詳細"); },
                  [](QWidget& stresses) { EXPECT_FALSE(Visible<CTabCtrl>(stresses).empty()); });
    });
}
