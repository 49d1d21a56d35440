// The printed detail of one candidate, with its costs, and the list of its stresses.
#include "core/wall/CalcRet.h"
#include "support/Report.h"

using testing::ElementsAre;

namespace {

// The blocks of a template in the order they were emitted, with "|" where a page break came before.
QStringList Blocks(const Report& report, const QString& templateName)
{
    QStringList blocks;
    for (const print::Emission& emission : report.writer.Emissions()) {
        if (emission.templ == templateName)
            blocks << (emission.afterBreak ? "|" : "") + emission.blocks;
    }
    return blocks;
}

} // namespace

TEST(StressList, PrintsAPageForEachLoadCaseWithItsStemAndToe)
{
    TestHost host;
    host.Open("two-plans");
    CCase& site = host.Case();
    CStageManage::SetPrintDataNum(site.GetExamIndex());
    const CCalcRet& ret = *site.GetExam();

    Report report(host, PRNMODE_OURYOKU, {PRNCHK_OURYOKU});
    report.SavePictures("StressList");
    EXPECT_EQ(report.PageCount(), 4); // 常時, 常時(堆積時), 地震時, 地震時(堆積時)
    EXPECT_THAT(report.Field("OuryokuList.qfm", 0), ElementsAre("常時", "常時(堆積時)", "地震時", "地震時(堆積時)"));
    const QStringList blocks = Blocks(report, "OuryokuList.qfm");
    EXPECT_EQ(blocks.mid(0, 5), QStringList({"0", "1", "2", "2", "3"}));
    EXPECT_EQ(blocks.count("|0"), 3);
    EXPECT_EQ(blocks.count("11"), 8);

    // Stem 1, stem 2, toe 1 and toe 2 in each load case: the values are those of the core, and every allowable value
    // is times the factor of its load case.
    const CAntei& stem = *ret.m_pTatekabe[0]->GetDanAntei(LOADCASE_JISIN);
    EXPECT_EQ(report.Field("OuryokuList.qfm", 9).at(2 * 4), QString::number(stem.m_dSigma1, 'f', 2));
    EXPECT_EQ(report.Field("OuryokuList.qfm", 2).at(2 * 4), QString::number(stem.m_Goukei.dV, 'f', 3));
    EXPECT_THAT(report.Field("OuryokuList.qfm", 23), ElementsAre("1.00", "1.00", "1.50", "1.50"));
    EXPECT_THAT(report.Field("OuryokuList.qfm", 11), testing::IsSupersetOf({"4.5", "6.8", "0.22", "0.33"}));
    EXPECT_THAT(report.Field("OuryokuList.qfm", 19), testing::IsSupersetOf({"0.33", "0.50"}));
}

TEST(DetailChapter, PrintsTheCandidateWithItsImpactDataAndCosts)
{
    for (const char* example : {"catch-wall", "two-plans"}) {
        SCOPED_TRACE(example);
        TestHost host;
        host.Open(example);
        CStageManage::SetPrintDataNum(host.Case().GetExamIndex());
        Report report(host, PRNMODE_SYOSAI);
        report.SavePictures(QString("Detail-") + example);
        EXPECT_EQ(report.PageCount(), 1);
    }
}
