// A design file may give a value more decimals than its field shows. The report prints them, so that its formulas
// lead to their results, and a dialog that is only looked at keeps them.
#include "common/GridCells.h"
#include "core/file/DesignFile.h"
#include "report/PrintChoices.h"
#include "support/Report.h"

TEST(HeldDecimals, TheFormulaOfTheResistanceClosesOnTheCohesionOfTheFile)
{
    TestHost host;
    host.Open("published-slopes"); // c = 28.728, which its field shows as 28.7
    host.Case().m_nSiteiMode = 1;
    ASSERT_TRUE(host.Case().CalcSiteiSuberi());
    Report report(host, PRNMODE_SITEISUBERI, {PRNCHK_SLOPE_GENKYO});
    report.SavePictures("HeldDecimals");

    const print::Emission* uniform = nullptr;
    for (const print::Emission& emission : report.writer.Emissions()) {
        if (emission.templ == "Gaiteki_3_CalcAntei.qfm" && emission.blocks == "7,8")
            uniform = &emission;
    }
    ASSERT_NE(uniform, nullptr);
    const auto number = [&](int field) { return uniform->fields.at(field).trimmed().toDouble(); };
    EXPECT_EQ(uniform->fields.at(59).trimmed(), "28.728");
    // ΣS = c·ΣL + tanφ·Σ(N − U), from the printed numbers to the printed hundredth.
    EXPECT_NEAR(number(59) * number(102) + number(111) * number(110), number(106), 0.006);
    EXPECT_EQ(report.Field("Gaiteki_1_Condition.qfm", 50).value(0), "18.8505");
}

TEST(HeldDecimals, TheStabilityReportPrintsTheConditionsAsTheFileGivesThem)
{
    TestHost host;
    host.Open("two-plans", {{"cases.0.earth_pressure.gamma", "19.05"},
                            {"cases.0.earth_pressure.phi", "30.04"},
                            {"cases.0.loads.normal.surcharges.0.q", "3.456"},
                            {"cases.0.wall.B1", "0.6125"}});
    const Report report(host, PRNMODE_SELECT, {PRNCHK_ANTEI_MAIN, PRNCHK_USUAL});
    EXPECT_EQ(report.Field("Antei_1_Condition.qfm", 40).value(0), "19.05");
    EXPECT_EQ(report.Field("Antei_1_Condition.qfm", 41).value(0), "30.04");
    EXPECT_EQ(report.Field("Antei_1_Condition.qfm", 14).value(0), "0.6125");
    EXPECT_EQ(report.Field("Antei_1_TopKaju.qfm", 205).value(0), "3.456");
    // Whole numbers keep the decimals of their unit.
    EXPECT_EQ(report.Field("Antei_1_Condition.qfm", 42).value(0), "0.0");
}

TEST(HeldDecimals, ADialogThatIsOnlyLookedAtKeepsEveryDigit)
{
    const JsonEdits fine = {{"cases.0.strata.0.c", "12.345"},
                            {"cases.0.strata.0.gamma", "18.8505"},
                            {"cases.0.slope.search",
                             R"({"mode": 1, "x": [4.12345, 14, 2.5], "y": [16, 28, 2], "range": [1.234567, 4, 1]})"},
                            {"cases.0.slope.searching", "true"}};
    TestHost host;
    host.Open("two-plans", fine);
    // What the dialogs edit, as it would be saved.
    const auto held = [&] {
        const QJsonValue design = ParseJson(DesignToJson(host.Case().GetDesign(), false));
        const QJsonValue& site = design["cases"][0];
        return QJsonDocument(QJsonArray{site["strata"][0], site["slope"]["search"]}).toJson(QJsonDocument::Compact);
    };
    const QByteArray before = held();
    EXPECT_TRUE(before.contains("12.345") && before.contains("4.12345")) << before.toStdString();
    host.Run(0, 8, [](QWidget& dialog) {
        // A field shows the value that is used, with the decimals that it holds beyond the field's.
        EXPECT_EQ(FindField(dialog, "C =").GetText(), "12.345");
        Click(dialog, "OK");
    });
    // The ranges of the search stand in grids.
    host.Run(3, 10);
    QWidget& search = ShownWindow("中心範囲の設定");
    EXPECT_EQ(SpreadGetText(FindGrid(search), 1, 1), "4.1235");
    Click(search, "OK");
    EXPECT_EQ(held().toStdString(), before.toStdString());
}

// Inputs with all the decimals that the file keeps still fit their columns and lines, in every chapter.
TEST(HeldDecimals, EveryChapterHasRoomForThem)
{
    TestHost host;
    host.Open("two-plans", {{"cases.0.earth_pressure.gamma", "19.0512"},
                            {"cases.0.earth_pressure.phi", "30.0412"},
                            {"cases.0.earth_pressure.c", "3.0412"},
                            {"cases.0.strata.0.c", "12.3456"},
                            {"cases.0.strata.0.phi", "31.2345"},
                            {"cases.0.strata.0.gamma", "18.7654"},
                            {"cases.0.strata.1.gamma", "21.7654"},
                            {"cases.0.strata.1.mu", "0.6123"},
                            {"cases.0.wall.N1", "0.5125"},
                            {"cases.0.pocket.K", "0.8125"},
                            {"cases.0.excavation.n1", "0.3125"},
                            {"constants.kh", "0.1525"},
                            {"constants.gamma_concrete", "23.0125"},
                            {"constants.gamma_water", "9.8125"}});
    const PrintFlags available = AvailableChapters(host.Case());
    std::vector<int> flags;
    for (int flag = 0; flag < CCase::kPrnChkCount; ++flag) {
        if (available[flag])
            flags.push_back(flag);
    }
    Report report(host, PRNMODE_SELECT, flags);
    report.ExpectSoundPages("HeldDecimalsEveryChapter");
    EXPECT_TRUE(report.Text().contains("19.0512 × ")) << "the wedge's weight takes γ as the file gives it";
}
