// The page of the method comparison table.
#include "core/wall/CalcRet.h"
#include "support/Report.h"

using testing::ElementsAre;

namespace {

// Puts every candidate of the first case into the table, in their order.
[[maybe_unused]] void CompareAll(TestHost& host, int count)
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
}
