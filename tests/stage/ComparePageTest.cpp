// The page of the method comparison table.
#include "core/wall/CalcRet.h"
#include "report/TextLines.h"
#include "support/Report.h"

using testing::ElementsAre;

namespace {

// Puts the first candidates of the first case into the table, in their order.
void CompareFirst(TestHost& host, int count)
{
    CCompare& compare = *host.GetCompare();
    compare = {};
    for (int i = 0; i < count; ++i) {
        compare.CreateCompData(0, i);
        compare.m_Comp[i].bComp = true;
        compare.m_Comp[i].nOrder = i + 1;
    }
    compare.CompOrder();
}

} // namespace

TEST(ComparePage, PutsThreePlansToAPageInTheUsersOrder)
{
    TestHost host;
    host.Open("two-plans");
    Report report(host, PRNMODE_HIKAKU);
    report.SavePictures("Compare");
    EXPECT_EQ(report.PageCount(), 1);
    EXPECT_THAT(report.Field("Compare.qfm", 1), ElementsAre("もたれ式擁壁案", "重力式擁壁案"));
    EXPECT_THAT(report.Field("Compare.qfm", 23), ElementsAre("○", ""));

    host.Open("catch-wall");
    CompareFirst(host, 4);
    std::swap(host.GetCompare()->m_Comp[0].nOrder, host.GetCompare()->m_Comp[3].nOrder);
    Report four(host, -1, {PRNCHK_HIKAKU});
    four.SavePictures("CompareImpact");
    EXPECT_EQ(four.PageCount(), 2);
    EXPECT_THAT(four.Blocks(), ElementsAre("0", "1", "11", "4", "2", "12", "4", "3", "13", "4", "|0", "1", "11", "5"));
    EXPECT_THAT(four.Field("Compare.qfm", 0), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(four.Field("Compare.qfm", 6).first(), ""); // no wall of this kind has W1
    EXPECT_THAT(four.Field("Compare.qfm", 23), ElementsAre("", "", "", ""));
}

TEST(ComparePage, CutsTheCommentByItsWidthOnThePage)
{
    const QString ascii70(70, 'a');
    const struct {
        QString comment;
        QStringList lines;
    } cases[] = {
        {ascii70, {ascii70.left(62), ascii70.mid(62)}},
        {"A\r\nB\rC\nD", {"A", "B", "C", "D"}},
        {"A\n\nB", {"A", "", "B"}},
        // A full-width character that would take the 62nd and 63rd place begins the next line, even one of two halves.
        {QString(61, 'a') + "𠮷ｱa", {QString(61, 'a'), "𠮷ｱa"}},
        {QString(60, 'a') + "あb", {QString(60, 'a') + "あ", "b"}},
        {QString(31, u'あ'),
         {
             QString(31, u'あ'),
         }},
        {"1\n2\n3\n4\n5\n6", {"1", "2", "3", "4", "5"}},
        {QString(62, 'a') + "\r\nb", {QString(62, 'a'), "b"}},
        {"a\tb", {"a b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutIntoLines(c.comment, 62, 5), c.lines) << c.comment.toStdString();

    TestHost host;
    host.Open("two-plans");
    host.Case().GetCalcRet(2)->m_strComment = "背面に法枠工を併用する。\n用地内に収まる。";
    Report report(host, PRNMODE_HIKAKU);
    EXPECT_EQ(report.Field("Compare.qfm", 24).first(), "背面に法枠工を併用する。");
    EXPECT_EQ(report.Field("Compare.qfm", 25).first(), "用地内に収まる。");
    EXPECT_EQ(report.Field("Compare.qfm", 26).first(), "");

    // The longest texts that a plan can have still leave three plans on one page.
    host.Open("catch-wall");
    CompareFirst(host, 3);
    for (int i = 0; i < 3; ++i) {
        host.Case().GetCalcRet(i)->m_strComment = QString(200, u'崩');
        host.Case().GetCalcRet(i)->m_strMethod = QString(30, u'擁');
    }
    host.Case().SetName(QString(60, u'名'));
    host.GetCompare()->m_strTitle = QString(40, 'T');
    Report longest(host, PRNMODE_HIKAKU);
    longest.SavePictures("CompareLongest");
    EXPECT_EQ(longest.PageCount(), 1);

    // So do they under the note on an eccentricity that the ground behind the wall holds, here for the first plan.
    host.Open("two-plans");
    host.Case().GetCalcRet(2)->m_strComment = QString(200, u'崩');
    host.Case().GetCalcRet(2)->m_strMethod = QString(30, u'擁');
    host.Case().SetName(QString(60, u'名'));
    host.GetCompare()->m_strTitle = QString(40, 'T');
    Report noted(host, PRNMODE_HIKAKU);
    EXPECT_EQ(noted.Field("Compare.qfm", 41).value(0), "※");
    noted.ExpectSoundPages("CompareLongestNoted");
    EXPECT_EQ(noted.PageCount(), 1);
}

TEST(ComparePage, PrintsDashesForWhatAPlanDoesNotHave)
{
    TestHost host;
    host.Open("catch-wall");
    CompareFirst(host, 1);
    CCalcRet& plan = *host.Case().GetCalcRet(0);
    plan.SetSubtotals({0.0, 999.0, 1999.6, 250000.0});
    plan.m_ImpactRet.m_dFsm = 0.0;
    CAntei& normal = *plan.m_pAntei[LOADCASE_USUAL];
    normal.m_dFsKatudo = 1.496;
    normal.m_nJudgeKatudo = HANTEI_OUT;
    host.Case().m_RepeatCalc.m_bFence = false;

    Report report(host, PRNMODE_HIKAKU);
    const auto field = [&](int number) { return report.Field("Compare.qfm", number).value(0); };
    EXPECT_EQ(field(9), "－");
    EXPECT_EQ(QStringList({field(18), field(19), field(20), field(21)}), QStringList({"－", "0", "1", "250"}));
    // A factor that fails never prints as the one that it needed.
    EXPECT_EQ(QStringList({field(60), field(62), field(61), field(63)}), QStringList({"1.49", "＜", "1.50", "OUT"}));
    // Without a moving force the impact case has no checks; the collapsed soil still has.
    EXPECT_EQ(QStringList({field(140), field(143), field(147)}), QStringList({"", "－", "－"}));
    EXPECT_EQ(field(163), "OK");
}

TEST(ComparePage, HoldsAnEccentricityThatTheGroundBehindCarriesAgainstWhereThatGroundBears)
{
    TestHost host;
    host.Open("two-plans");
    const CAntei& normal = *host.Case().GetCalcRet(2)->m_pAntei[LOADCASE_USUAL];
    ASSERT_GT(std::abs(normal.m_dE), normal.m_dEa);
    ASSERT_EQ(normal.m_nJudgeE, HANTEI_OK);
    Report report(host, PRNMODE_HIKAKU);
    const auto field = [&](int number) { return report.Field("Compare.qfm", number).value(0); };
    // Never "0.5819 ≦ 0.5083 OK": the limit is the distance to where the ground behind bears, and the page says so.
    EXPECT_EQ(QStringList({field(64), field(66), field(65), field(67)}), QStringList({"0.5819", "≦", "1.5250※", "OK"}));
    EXPECT_EQ(field(41), "※");
    EXPECT_THAT(report.Text().toStdString(), testing::HasSubstr("底版中央から擁壁が背面の地盤に支持される点"));

    host.Open("catch-wall");
    CompareFirst(host, 3);
    EXPECT_EQ(Report(host, PRNMODE_HIKAKU).Field("Compare.qfm", 41).value(0), "");
}
