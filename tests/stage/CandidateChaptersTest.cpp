// The printed detail of one candidate, with its costs, and the list of its stresses.
#include "core/wall/CalcRet.h"
#include "support/Report.h"

using testing::ElementsAre;

TEST(StressList, PrintsAPageForEachLoadCaseWithItsStemAndToe)
{
    TestHost host;
    host.Open("two-plans");
    CCase& site = host.Case();
    // The choice of the printed candidate is static, not part of the host, so it has to be made
    // before the report is built.
    CStageManage::SetPrintDataNum(site.GetExamIndex());
    const CCalcRet& ret = *site.GetExam();

    Report report(host, PRNMODE_OURYOKU, {PRNCHK_OURYOKU});
    report.SavePictures("StressList");
    EXPECT_EQ(report.PageCount(), 4); // 常時, 常時(堆積時), 地震時, 地震時(堆積時)
    EXPECT_THAT(report.Field("OuryokuList.qfm", 0), ElementsAre("常時", "常時(堆積時)", "地震時", "地震時(堆積時)"));
    const QStringList blocks = report.Blocks("OuryokuList.qfm");
    EXPECT_EQ(blocks.mid(0, 5), QStringList({"0", "1", "2", "2", "3"}));
    // The bar marks a block that starts a new page: four pages have three breaks between them.
    EXPECT_EQ(blocks.count("|0"), 3);
    // Two such blocks for each of the four load cases.
    EXPECT_EQ(blocks.count("11"), 8);

    // Stem 1, stem 2, toe 1 and toe 2 in each load case: the values are those of the core, and every allowable value
    // is times the factor of its load case.
    const CAntei& stem = *ret.m_pTatekabe[0]->GetDanAntei(LOADCASE_JISIN);
    // A load case contributes four entries, stem 1, stem 2, toe 1 and toe 2. The earthquake case
    // is the third, so its first stem is entry 2 × 4 = 8.
    EXPECT_EQ(report.Field("OuryokuList.qfm", 9).at(2 * 4), QString::number(stem.m_dSigma1, 'f', 2));
    EXPECT_EQ(report.Field("OuryokuList.qfm", 2).at(2 * 4), QString::number(stem.m_Goukei.dV, 'f', 3));
    EXPECT_THAT(report.Field("OuryokuList.qfm", 23), ElementsAre("1.00", "1.00", "1.50", "1.50"));
    // As the verdicts take them: 4.5 × 1.5 is 6.75, not 6.8, and 0.33 × 1.5 is 0.495, not 0.50.
    EXPECT_THAT(report.Field("OuryokuList.qfm", 11), testing::IsSupersetOf({"4.50", "6.75", "0.22", "0.33"}));
    EXPECT_THAT(report.Field("OuryokuList.qfm", 19), testing::IsSupersetOf({"0.33", "0.495"}));
}

TEST(DetailChapter, PrintsTheCandidateWithItsImpactDataAndCosts)
{
    TestHost host;
    host.Open("catch-wall");
    CStageManage::SetPrintDataNum(host.Case().GetExamIndex());
    const CCalcRet& ret = *host.Case().GetExam();
    Report report(host, PRNMODE_SYOSAI);
    report.SavePictures("Detail-catch-wall");
    EXPECT_EQ(report.PageCount(), 1);
    // The impact data appear as block 2 right after the heading; the next test, without them,
    // finds block 1 there.
    EXPECT_THAT(report.Blocks("TrialDetail.qfm"),
                ElementsAre("0", "2", "3", "4", "4", "8", "4", "4", "4", "8", "4", "4", "8", "6"));
    EXPECT_EQ(report.Field("TrialDetail.qfm", 19).at(0), QString::number(ret.m_ImpactRet.m_dFsm, 'f', 1));
    // The factor against sliding is cut, never rounded up to the one required.
    EXPECT_EQ(report.Field("TrialDetail.qfm", 50).at(0),
              QString::number(std::floor(ret.m_pAntei[0]->m_dFsKatudo * 100) / 100, 'f', 2));
    // Subtotals and the total of the thousands cut off.
    EXPECT_THAT(report.Field("TrialDetail.qfm", 117), ElementsAre("155,000", "2,977,000", "490,000"));
    // The total is the sum of the cut subtotals: 155,000 + 2,977,000 + 490,000 = 3,622,000.
    EXPECT_EQ(report.Field("TrialDetail.qfm", 118).at(0), "3,622,000");
}

TEST(DetailChapter, WithoutImpactAndFenceShowsDashesAndPrintsUnitsAsPowers)
{
    TestHost host;
    host.Open("two-plans");
    CCase& site = host.Case();
    CStageManage::SetPrintDataNum(site.GetExamIndex());
    // Not const, because the test rewrites cost entries of the calculated result before printing
    // it.
    CCalcRet& ret = *site.GetExam();
    // Left is the stored text and right the printed one. The digit after m becomes a power in mm2
    // and m3/h, but m25 must stay, as its 2 belongs to a longer number.
    const std::pair<QString, QString> standards[] = {
        {"18N/mm2", "18N/mm²"}, {"m3/h", "m³/h"}, {"m25 厚20cm m", "m25 厚20cm m"}, {"少量", "少量"}};
    // The loop writes to the first four entries, so fewer would have to end the test here.
    ASSERT_GE(ret.m_PriceYoheki.size(), std::size(standards));
    for (int i = 0; i < std::ssize(standards); ++i) {
        ret.m_PriceYoheki[i].m_strKikaku = standards[i].first;
        ret.m_PriceYoheki[i].m_dSuryo = 1.0;
    }
    ret.m_PriceYoheki[3].m_dSuryo = 0.04; // rounds to no quantity
    site.m_bMarume1000 = false;

    Report report(host, PRNMODE_SYOSAI);
    EXPECT_EQ(report.Blocks("TrialDetail.qfm").mid(0, 3), QStringList({"0", "1", "3"}));
    EXPECT_EQ(report.Field("TrialDetail.qfm", 12).at(0), "－");
    EXPECT_EQ(report.Field("TrialDetail.qfm", 32).at(0), "－");
    EXPECT_THAT(report.Field("TrialDetail.qfm", 112), testing::IsSupersetOf({"18N/mm²", "m³/h", "m25 厚20cm m"}));
    // The 0.04 is 0.0 to one decimal, and the whole entry is then left out, not printed with a
    // zero.
    EXPECT_FALSE(report.Field("TrialDetail.qfm", 112).contains("少量"));
    EXPECT_FALSE(report.Blocks("TrialDetail.qfm").contains("8"));
    EXPECT_EQ(report.Field("TrialDetail.qfm", 0).at(0), "※ 偏心距離eが、底版後方内で収まっているため、OKと判定した。");
    // The mark beside the value and the footnote checked above belong together.
    EXPECT_EQ(report.Field("TrialDetail.qfm", 56).at(0), "※");
}

TEST(StressList, LeavesOutWhatWasNotChecked)
{
    TestHost host;
    // The stem is not checked at all, and the second toe position lies beyond the slab.
    host.Open("two-plans", {{"cases.0.stress.stem", "null"}, {"cases.0.stress.toe", "[0.0, 5.0]"}});
    CStageManage::SetPrintDataNum(host.Case().GetExamIndex());
    Report report(host, PRNMODE_OURYOKU, {PRNCHK_OURYOKU});
    const QStringList blocks = report.Blocks("OuryokuList.qfm");
    // Blocks 9 and 10 stand where the full list has 1 and 2, so the unchecked stem keeps its place
    // on the page.
    EXPECT_EQ(blocks.mid(0, 6), QStringList({"0", "9", "10", "10", "3", "11"}));
    EXPECT_EQ(blocks.mid(8, 3), QStringList({"11", "12", "14"}));
    // With the stem gone, entries 0 and 1 are the two toe positions. The one at 5.0 is named as
    // outside the slab, judged OUT, and shows a dash for its force.
    EXPECT_THAT(report.Field("OuryokuList.qfm", 9).mid(0, 2), ElementsAre(testing::Ne("底版外"), "底版外"));
    EXPECT_EQ(report.Field("OuryokuList.qfm", 12).at(1), "OUT");
    EXPECT_EQ(report.Field("OuryokuList.qfm", 2).at(1), "－");
    report.SavePictures("StressList-ToeOnly");
}

TEST(CandidateChapters, TheDetailOfTheExaminedCandidateIsFollowedByItsStressesOnANewPage)
{
    TestHost host;
    host.Open("two-plans");
    Report report(host, PRNMODE_SELECT, {PRNCHK_SYOSAI});
    const auto& emissions = report.writer.Emissions();
    // The front element is read next, so an empty list has to stop the test.
    ASSERT_FALSE(emissions.empty());
    EXPECT_EQ(emissions.front().templ, "TrialDetail.qfm");
    EXPECT_FALSE(emissions.front().afterBreak);
    // Searches by template name through a projection and finds the first block of the stress list,
    // which must open a new page.
    const auto stresses = std::ranges::find(emissions, "OuryokuList.qfm", &print::Emission::templ);
    ASSERT_NE(stresses, emissions.end());
    EXPECT_TRUE(stresses->afterBreak);
    // One break leads from the detail to the stresses, and three more part the pages of the four
    // load cases.
    EXPECT_EQ(std::count_if(emissions.begin(), emissions.end(), [](const auto& e) { return e.afterBreak; }), 4);
}
