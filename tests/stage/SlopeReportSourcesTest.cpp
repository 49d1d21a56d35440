// Where the slope's pages take their numbers from: the strength of the strata on the existing slope, and the
// designated slip surface of a case that was searched before.
#include "core/slope/RepMeshPoint.h"
#include "core/slope/Stg1RepEngine.h"
#include "report/PrintModes.h"
#include "report/Sheet.h"
#include "support/Report.h"

TEST(SlopeReportSources, TheExistingSlopeStatesTheStrengthOfItsStrata)
{
    TestHost host;
    host.Open("published-slopes");
    CCase& slope = host.Case();
    slope.m_nSiteiMode = 1;
    ASSERT_TRUE(slope.CalcSiteiSuberi());
    Report report(host, PRNMODE_SITEISUBERI, {PRNCHK_SLOPE_GENKYO});
    report.SavePictures("SlopeReportSourcesStrata");
    // Fredlund and Krahn's 1.928, cut down as every factor is.
    EXPECT_EQ(report.Field("Detail_1_Result.qfm", 104).value(0), "1.92");
    // The sentence and the formula of S name the one soil that the surface passes, not the empty back-calculation.
    const print::Emission* strength = nullptr;
    for (const print::Emission& emission : report.writer.Emissions()) {
        if (emission.templ == "Gaiteki_3_CalcAntei.qfm" && emission.blocks == "7,8")
            strength = &emission;
    }
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->fields.at(59).trimmed(), "28.728"); // as the file gives it, so that S can be followed
    EXPECT_EQ(strength->fields.at(60).trimmed(), "20.0");
    EXPECT_EQ(strength->fields.at(116).trimmed(), "1.92");
}

TEST(SlopeReportSources, ADesignatedSurfaceIsPrintedAfterASearch)
{
    TestHost host;
    host.Open("catch-wall", {{"cases.0.slope.slip", R"({"points": [[14, 3], [22, 5], [32, 16]], "arcs": [0]})"}});
    CCase& site = host.Case();
    CStg1RepEngine& engine = *site.GetStg1EnginePtr();
    site.SetRepeatCase(true);
    ASSERT_TRUE(engine.CalcLoop(nullptr, &site));
    ASSERT_GE(engine.m_nMinFsIndex[kCompleted], 0);
    site.SetRepeatCase(false);
    site.m_nSiteiMode = 1;
    ASSERT_TRUE(site.CalcSiteiSuberi());
    Report report(host, PRNMODE_SITEISUBERI, {PRNCHK_GAITEKI, PRNCHK_SLOPE_KANSEI});
    const CRepMeshPoint& designated = site.m_SiteiRes[1];
    EXPECT_EQ(report.Field("Detail_1_Result.qfm", 325), QStringList({N45(designated.m_dCenterX, 8, 62).trimmed()}));
    EXPECT_EQ(report.Field("Detail_1_Result.qfm", 327), QStringList({N45(designated.m_dRadius, 7, 62).trimmed()}));
    EXPECT_EQ(report.Field("Detail_1_Result.qfm", 104),
              QStringList({NBF(designated.m_dFs[kCompleted], 4, 63).trimmed()}));
    EXPECT_TRUE(report.Field("Detail_2_CalcRepeat.qfm", 1).isEmpty());
}
