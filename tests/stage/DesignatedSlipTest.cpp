// The designated slip surface of the slope stage: the factor of the existing slope, back-calculation of its strength,
// and the planned ground.
#include "common/GridCells.h"
#include "core/numbers/Format.h"
#include "core/numbers/Rounding.h"
#include "core/slope/SliceList.h"
#include "report/PrintChoices.h"
#include "report/PrintModes.h"
#include "rundlg/slope/SiteiSuberiDlg.h"
#include "support/Report.h"
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

// The dialog on the active case, as the stage opens it.
void WithDesignatedSlip(TestHost& host, const std::function<void(QWidget&)>& use)
{
    CSiteiSuberiDlg dialog;
    dialog.SetCase(&host.Case());
    dialog.SetViewInf(&host.view);
    dialog.SetRepEngine(host.Case().GetStg1EnginePtr());
    WithModal([&] { dialog.DoModal(); }, use);
}

double ExistingFactor(const CCase& slope)
{
    return slope.SliceDesignated(kExistingSlope).GetFs();
}

// What the dialog shows, field by field and cell by cell.
QStringList Shown(QWidget& dialog)
{
    QStringList shown;
    for (const char* label : {"Fs =", "C =", "tanφ", "土のせん断抵抗角"})
        shown << FindField(dialog, label).text();
    CSpreadSheet& planned = FindGrid(dialog);
    for (int k = 0; k < kSituations; ++k)
        shown << SpreadGetText(planned, 1 + k, 1) + " " + SpreadGetText(planned, 1 + k, 2);
    return shown;
}

// Every chapter of the slope that the print settings would offer: its text, and what it says the strength came from.
std::pair<QString, QStringList> SlopeReport(TestHost& host)
{
    std::vector<int> flags;
    const PrintFlags available = AvailableChapters(host.Case());
    for (int flag = 0; flag < CCase::kPrnChkCount; ++flag) {
        if (available[flag])
            flags.push_back(flag);
    }
    const Report report(host, PRNMODE_SITEISUBERI, flags);
    QStringList sources = report.Field("Gaiteki_MainList.qfm", 5) + report.Field("Gaiteki_1_Condition.qfm", 5) +
                          report.Field("Gaiteki_2_Fs.qfm", 5) + report.Field("Detail_3_SliceList.qfm", 171);
    sources.removeAll("");
    sources.removeAll("〃");
    sources.removeDuplicates();
    return {report.Text(), sources};
}

} // namespace

TEST(DesignatedSlip, TheStrataGiveTheFactorAndAStrengthBackCalculatedGivesItBack)
{
    TestHost host;
    host.Open("published-slopes");
    CCase& slope = host.Case();
    slope.m_nSiteiMode = 1;
    WithDesignatedSlip(host, [&](QWidget& dialog) {
        // Fredlund and Krahn's 1.928, cut down as every factor is.
        CQ_Edit& fs = FindField(dialog, "Fs =");
        EXPECT_EQ(fs.text(), "1.92");
        EXPECT_FALSE(fs.isEnabled());
        EXPECT_THROW(FindField(dialog, "C ="), std::runtime_error);
        Inspect(dialog, "SiteiSuberiDlgStrata");

        // Back in its own mode the factor asked for is shown again, to be typed over.
        slope.SetVFs(1.1, 0);
        Click(dialog, "逆算によりC,φを算出");
        EXPECT_EQ(slope.m_nSiteiMode, 0);
        EXPECT_EQ(FindField(dialog, "Fs =").GetValue(), 1.1);
        EXPECT_TRUE(FindField(dialog, "Fs =").isEnabled());
        Enter(FindField(dialog, "Fs ="), "1.2");
        Enter(FindField(dialog, "C ="), "10");
        ASSERT_TRUE(HasValue(slope.GetF(0)));
        EXPECT_EQ(FindField(dialog, "土のせん断抵抗角").GetValue(), slope.GetF(0));
        EXPECT_NEAR(ExistingFactor(slope), 1.2, 0.01);
        Inspect(dialog, "SiteiSuberiDlg");

        // With both strengths given, a new factor asks which to change; Esc changes neither.
        const double phi = slope.GetF(0);
        WithModal([&] { Enter(FindField(dialog, "Fs ="), "1.4"); },
                  [](QWidget& ask) {
                      Inspect(ask, "GyakuSelectDlg");
                      QTest::keyClick(&ask, Qt::Key_Escape);
                  });
        EXPECT_EQ(std::pair(slope.GetC(0), slope.GetF(0)), std::pair(10.0, phi));
        WithModal([&] { Enter(FindField(dialog, "Fs ="), "1.3"); }, [](QWidget& ask) { Click(ask, "粘着力 C"); });
        EXPECT_EQ(slope.GetF(0), phi);
        EXPECT_GT(slope.GetC(0), 10);
        EXPECT_NEAR(ExistingFactor(slope), 1.3, 0.01);

        // φ gives tanφ and, with Fs, C.
        Enter(FindField(dialog, "土のせん断抵抗角"), "15");
        EXPECT_EQ(FindField(dialog, "tanφ").text(), "0.267949");
        EXPECT_NEAR(ExistingFactor(slope), 1.3, 0.01);
    });
}

TEST(DesignatedSlip, CIsKeptUntilThereIsEnoughToComputeAndUntilTheGeometryChanges)
{
    TestHost host;
    host.Open("published-slopes");
    CCase& slope = host.Case();
    slope.m_nSiteiMode = 0;
    slope.SetVFs(NO_VALUE, 0);
    WithDesignatedSlip(host, [&](QWidget& dialog) {
        Enter(FindField(dialog, "C ="), "10");
        EXPECT_EQ(slope.GetC(0), 10);
        EXPECT_FALSE(HasValue(slope.GetF(0)));
        Enter(FindField(dialog, "Fs ="), "1.2");
        EXPECT_NEAR(ExistingFactor(slope), 1.2, 0.01);
    });

    // A change of the geometry voids the back-calculated strengths, but not the factor asked for.
    slope.SetCoordModified2(true);
    WithDesignatedSlip(host, [&](QWidget& dialog) {
        EXPECT_EQ(FindField(dialog, "C =").text(), "");
        EXPECT_EQ(std::pair(slope.GetC(0), slope.GetF(0)), std::pair(NO_VALUE, NO_VALUE));
        EXPECT_EQ(FindField(dialog, "Fs =").GetValue(), 1.2);
    });
}

TEST(DesignatedSlip, ThePlannedGroundIsJudgedAndPrintedWithTheCurrentWater)
{
    TestHost host;
    host.Open("catch-wall", {{"cases.0.slope.slip", R"({"points": [[14, 3], [22, 5], [32, 16]], "arcs": [0]})"}});
    CCase& site = host.Case();
    site.m_nSiteiMode = 1;
    host.Run(3, 8, [&](QWidget& dialog) {
        CSpreadSheet& planned = FindGrid(dialog);
        // The candidates were calculated with the collapsed soil, so it takes the place of the deposit.
        EXPECT_TRUE(site.m_bImpactCalc);
        EXPECT_TRUE(planned.isColumnHidden(kDeposited));
        EXPECT_FALSE(planned.isColumnHidden(kCollapsed));
        const CRepMeshPoint& result = site.m_SiteiRes[1];
        for (int k : {kCompleted, kExcavated, kEarthquake, kCollapsed}) {
            const double fs = result.m_dFs[k];
            ASSERT_GT(fs, 0) << k;
            EXPECT_EQ(SpreadGetText(planned, 1 + k, 1), AdjPtNum(RoundDown(fs, 0.01), 2)) << k;
            EXPECT_EQ(SpreadGetText(planned, 1 + k, 2), fs >= site.m_dKeikakuFs[k] ? "OK" : "OUT") << k;
        }
        Inspect(dialog, "SiteiSuberiDlgPlanned");

        site.SetShapePoints(SHAPE_WATER, {{-5, -3}, {45, 2}});
        host.ExpectWordRequest(dialog, PRNMODE_SITEISUBERI);
        EXPECT_EQ(site.m_GaitekiSuii.m_Points, site.GetSituationWater(kCompleted).m_Points);
    });
}

// A strength with no factor behind it is typed, not solved for: the dialog, the report and the file say so alike, and
// whatever the dialog was left showing comes back from the file, and the batch takes it.
TEST(DesignatedSlip, WhatTheDialogShowsIsWhatTheFileKeepsAndTheBatchTakes)
{
    using Entries = std::vector<std::pair<const char*, const char*>>;
    const struct {
        const char* name;
        Entries entries; // typed in this order, each field left before the next
        bool solved;
    } designs[] = {
        {"C and φ without Fs", {{"C =", "10"}, {"土のせん断抵抗角", "30"}}, false},
        {"C solved from φ", {{"Fs =", "1.3"}, {"土のせん断抵抗角", "30"}}, true},
        {"φ solved from C", {{"Fs =", "1.2"}, {"C =", "10"}}, true},
        {"Fs emptied after C was solved", {{"Fs =", "1.3"}, {"土のせん断抵抗角", "30"}, {"Fs =", ""}}, false},
        {"C typed over after that", {{"Fs =", "1.3"}, {"土のせん断抵抗角", "30"}, {"Fs =", ""}, {"C =", "15"}}, false},
    };
    for (const auto& [name, entries, solved] : designs) {
        SCOPED_TRACE(name);
        TestHost host;
        host.Open("two-plans");
        CCase& slope = host.Case();
        slope.m_nSiteiMode = 0;
        slope.SetVFs(NO_VALUE, 0);
        slope.SetC(NO_VALUE, 0);
        slope.SetF(NO_VALUE, 0);
        QStringList shown;
        WithDesignatedSlip(host, [&](QWidget& dialog) {
            for (const auto& [label, typed] : entries)
                Enter(FindField(dialog, label), typed);
            shown = Shown(dialog);
        });
        ASSERT_TRUE(HasValues(slope.GetC(0), slope.GetF(0)));
        EXPECT_NE(shown[4 + kCompleted], "－ －") << "the planned ground is judged";
        const auto report = SlopeReport(host);
        EXPECT_EQ(report.second, solved ? QStringList{"逆算"} : QStringList{"入力値"});

        // As the batch reads the saved file, and as the window opens it.
        const QByteArray saved = DesignToJson(host.GetDesign());
        const OpenedDesign batch = ParseDesign(saved, Calculate::kEverything);
        ASSERT_TRUE(batch.design) << batch.problem.toStdString();
        TestHost reopened;
        reopened.SetDesign(DesignFrom(saved, Calculate::kAsSaved));
        reopened.manager.SetCasePtr(&reopened.Case());
        WithDesignatedSlip(reopened, [&](QWidget& dialog) { EXPECT_EQ(Shown(dialog), shown); });
        EXPECT_EQ(SlopeReport(reopened), report);
    }
}
