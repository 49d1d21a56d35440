// The search over circular arcs of the slope stage: its start, its list and filter, and what it shows in the view.
#include "common/GridCells.h"
#include "core/model/Progress.h"
#include "core/slope/RepMesh.h"
#include "report/PrintModes.h"
#include "rundlg/slope/EnkoKeijouDlg.h"
#include "rundlg/slope/SlopeCells.h"
#include "support/Drawings.h"
#include "support/Report.h"

#include <QScreen>

using testing::ElementsAre;

namespace {

struct RecordingProgress : ProgressSink {
    QStringList titles;
    std::size_t advances = 0;

    void Begin(const QString& title) override { titles << title; }
    bool Advance(std::size_t, std::size_t) override { return ++advances > 0; }
    void End() override {}
};

// Row 1 the least factors, row 2 their verdicts, columns 1 to 5 the situations.
QStringList MinimaRow(QWidget& dialog, int row)
{
    QStringList texts;
    for (int col = 1; col <= kSituations; ++col)
        texts << SpreadGetText(FindGrid(dialog, 0), col, row);
    return texts;
}

void Filter(QWidget& dialog, const std::function<void(QWidget&)>& edit)
{
    WithModal([&] { Click(dialog, "計算表示条件"); }, edit);
}

} // namespace

TEST(SlopeFactorCell, NoFactorNeverReadsAsOne)
{
    const struct {
        double fs;
        QString text;
    } cases[] = {{kNoFactor, "－"}, {kNoResistance, "0.00"}, {NO_VALUE, "－"}, {1.199, "1.19"}, {1.2, "1.20"}};
    for (const auto& c : cases)
        EXPECT_EQ(SlopeFactorCell(c.fs).text, c.text) << c.fs;
}

TEST(SlopeSearch, StartsShowsItsProgressAndTheSelectedSurface)
{
    TestHost host;
    host.Open("catch-wall");
    CCase& site = host.Case();
    CStg1RepEngine& engine = *site.GetStg1EnginePtr();
    engine.DeleteResultAll();
    site.SetRepeatCase(false);
    RecordingProgress progress;
    host.Run(3, 14, [&](QWidget& dialog) {
        EXPECT_TRUE(CRepMesh::IsDrawEnko());
        EXPECT_FALSE(FindButton(dialog, "報告書印刷").isEnabled());
        EXPECT_EQ(Visible<CSpreadSheet>(dialog).size(), 0);
        Inspect(dialog, "RepEnkoCalcDlgBefore");

        Click(dialog, "計算開始");
        EXPECT_FALSE(progress.titles.isEmpty());
        EXPECT_GT(progress.advances, 0);
        ASSERT_EQ(engine.GetTotalRepCount(), 6 * 7 * 4);
        CSpreadSheet& list = FindGrid(dialog, 1);
        EXPECT_EQ(list.GetMaxRows(), int(engine.GetSerialRes(0)->size()));
        // The window that opened with the guide alone grows to show rows of the list, not a sliver of it.
        EXPECT_GE(dialog.height(), std::min(dialog.sizeHint().height(), dialog.screen()->availableGeometry().height()));
        EXPECT_EQ(FindButton(dialog, "WORD出力").isEnabled(), true);
        // The examined candidate has the collapsed soil in place of the deposit.
        EXPECT_TRUE(list.isColumnHidden(3 + kDeposited));
        EXPECT_FALSE(list.isColumnHidden(3 + kCollapsed));

        // The critical trial of the completed slope is marked, and its factor governs the verdict.
        const int critical = engine.m_nMinFsIndex[kCompleted];
        ASSERT_GE(critical, 0);
        const double fs = (*engine.GetSerialRes(0))[critical]->m_dFs[kCompleted];
        EXPECT_EQ(list.Get(4, critical + 1).fore, kCriticalColour);
        EXPECT_EQ(MinimaRow(dialog, 1)[0], SlopeFactorCell(fs).text);
        EXPECT_EQ(MinimaRow(dialog, 2)[0], fs >= 1.2 ? "OK" : "OUT");
        Inspect(dialog, "RepEnkoCalcDlg");

        // A row of the list puts its slip surface into the view; a sort keeps that row selected.
        ClickCell(list, 6, 5);
        const CRepMeshPoint* selected = engine.GetCurSelMeshPoint();
        ASSERT_NE(selected, nullptr);
        EXPECT_NE(site.GetRepSlideFace(), nullptr);
        ClickCell(list, 3, 0);
        ClickCell(list, 3, 0);
        EXPECT_EQ(SpreadGetText(list, 3, 0), "▼\n半径\nｒ");
        const TrialList& sorted = *engine.GetSerialRes(0);
        EXPECT_GE(sorted.front()->m_dRadius, sorted.back()->m_dRadius);
        EXPECT_EQ(sorted[list.GetActiveRow() - 1], selected);
        ClickCell(list, 1, 0);
        EXPECT_EQ(SpreadGetText(list, 3, 0), "半径\nｒ");
        EXPECT_EQ(SpreadGetText(list, 1, 0), "▲\n中心\nＸ");

        // The report takes the groundwater of the ground as it is now.
        site.SetShapePoints(SHAPE_WATER, {{-5, -3}, {45, 2}});
        host.TakeIds();
        Click(dialog, "報告書印刷");
        EXPECT_THAT(host.TakeIds(), ElementsAre(ID_HOST_PRINT));
        EXPECT_EQ(site.m_nPrnMode, PRNMODE_REPENKO);
        EXPECT_EQ(site.m_GaitekiSuii.m_Points, site.GetSituationWater(kCompleted).m_Points);
    });
    EXPECT_FALSE(CRepMesh::IsDrawEnko());
    EXPECT_EQ(site.GetRepSlideFace(), nullptr);
    EXPECT_TRUE(site.IsRepeatCase()) << "the search that was run is the one shown and printed";
}

TEST(SlopeSearch, AFilterThatListsNothingLeavesNoMinimumAndNoVerdict)
{
    TestHost host;
    host.Open("catch-wall");
    host.Run(3, 14, [&](QWidget& dialog) {
        ASSERT_GT(FindGrid(dialog, 1).GetMaxRows(), 0);
        ASSERT_NE(MinimaRow(dialog, 2)[0], "－");

        // Cancel leaves everything as it was.
        Filter(dialog, [](QWidget& filter) {
            Click(filter, "深度");
            Enter(*Visible<CQ_Edit>(filter).at(1), "999");
            Click(filter, "ｷｬﾝｾﾙ");
        });
        EXPECT_GT(FindGrid(dialog, 1).GetMaxRows(), 0);

        // A trial listed for its depth in one situation shows no factor where it is shallower.
        Filter(dialog, [](QWidget& filter) {
            Click(filter, "深度");
            Enter(*Visible<CQ_Edit>(filter).at(1), "2.5");
            Click(filter, "OK");
        });
        const TrialList& listed = *host.Case().GetStg1EnginePtr()->GetSerialRes(0);
        int shallow = 0;
        for (std::size_t row = 0; row < listed.size(); ++row) {
            for (int k = 0; k < kSituations; ++k) {
                if (listed[row]->HasFactor(k) && listed[row]->m_dDepth[k] < 2.5) {
                    EXPECT_EQ(SpreadGetText(FindGrid(dialog, 1), 4 + k, int(row) + 1), "－");
                    ++shallow;
                }
            }
        }
        EXPECT_GT(shallow, 0);

        Filter(dialog, [](QWidget& filter) {
            Click(filter, "安全率 Fs");
            Enter(*Visible<CQ_Edit>(filter).at(0), "1.5");
            Enter(*Visible<CQ_Edit>(filter).at(1), "999");
            Inspect(filter, "RepEnkoFilterDlg");
            Click(filter, "OK");
        });
        EXPECT_TRUE(std::ranges::any_of(Visible<CQ_Label>(dialog), [](const CQ_Label* label) {
            return label->text() == "Fs < 1.500, 深度 > 999.0m";
        }));
        EXPECT_EQ(FindGrid(dialog, 1).GetMaxRows(), 0);
        for (int row : {1, 2})
            EXPECT_THAT(MinimaRow(dialog, row), testing::Each(QString("－"))) << row;
    });
}

TEST(SlopeStage, TheDesignatedSurfaceNeedsACandidate)
{
    TestHost host;
    host.Open("published-slopes");
    host.Case().SetRepeatCase(true);
    host.Run(3, 8);
    EXPECT_TRUE(host.Case().IsRepeatCase()) << "a refusal changes nothing";
    EXPECT_THAT(host.TakeIds(), ElementsAre());
    EXPECT_THAT(host.user.messages, ElementsAre("計算結果から照査対象データを選択してください。"));
}

TEST(SlopeStage, EachCommandSaysWhichResultsTheViewShows)
{
    TestHost host;
    host.Open("published-slopes");
    CCase& slope = host.Case();
    host.TakeIds();
    // The entry of a slip surface shows it only once the host has stored it.
    slope.SetRepeatCase(true);
    host.Run(3, 2);
    EXPECT_TRUE(slope.IsRepeatCase());
    slope.SetRepeatCase(false);
    EXPECT_THAT(host.TakeIds(), ElementsAre(ID_HOST_REFRESH, WM_MOUSE_SHAPE_INPUT));

    // The filter shows the search once it is accepted; cancelled, it leaves the view as it was.
    host.Run(3, 11, [&](QWidget& filter) { EXPECT_EQ(filter.windowTitle(), "計算結果表示条件"); });
    EXPECT_FALSE(slope.IsRepeatCase());
    host.Run(3, 11, [&](QWidget& filter) { Click(filter, "OK"); });
    EXPECT_TRUE(slope.IsRepeatCase());

    // The search asks for a candidate to check, whatever a batch does without one.
    host.Open("catch-wall", {{"cases.0.examine", "null"}});
    host.Run(3, 14, [&](QWidget& dialog) {
        host.TakeIds();
        Click(dialog, "計算開始");
    });
    EXPECT_THAT(host.user.messages, ElementsAre("計算結果から照査対象データを選択してください。"));
    EXPECT_THAT(host.TakeIds(), testing::Not(testing::Contains(WM_CASE_CHANGED)));
}

TEST(SlopeStage, TheViewShowsTheContourOfTheSearchOnlyForTheSearch)
{
    TestHost host;
    host.Open("catch-wall");
    host.manager.SetStage(3);
    const auto drawn = [&] {
        RecordingCanvas canvas;
        ViewInf view = host.Case().m_Vif;
        view.m_DeviceSize = {800, 600};
        view.CalcScale();
        view.m_pCanvas = &canvas;
        host.manager.Draw(&view);
        return canvas.paths;
    };
    host.Case().SetRepeatCase(true);
    EXPECT_TRUE(drawn().contains("等安全率線"));
    host.Case().SetRepeatCase(false);
    EXPECT_TRUE(drawn().empty());
}

TEST(SlopeSearch, ThePublishedMinimumIsListedAndJudged)
{
    TestHost host;
    host.Open("published-slopes");
    host.GetCaseArray()->SetActiveCaseId(2);
    host.manager.SetCasePtr(&host.Case());
    // ACADS 1(a): the least factor by the ordinary method is 0.942, against a planned 1.2.
    host.Run(3, 14, [&](QWidget& dialog) {
        EXPECT_EQ(MinimaRow(dialog, 1)[0], "0.94");
        EXPECT_EQ(MinimaRow(dialog, 2)[0], "OUT");
        EXPECT_TRUE(FindGrid(dialog, 1).isColumnHidden(3 + kExcavated));
        Inspect(dialog, "RepEnkoCalcDlgAcads");
    });
    const auto among = [&] {
        Report report(host, PRNMODE_REPENKO, {PRNCHK_GAITEKI, PRNCHK_SLOPE_KANSEI});
        return report.Field("Gaiteki_MainList.qfm", 6) + report.Field("Gaiteki_1_Condition.qfm", 6) +
               report.Field("Detail_1_Result.qfm", 6);
    };
    EXPECT_THAT(among(), testing::Each(QString()));
    // Deeper arcs only have a larger least factor, which the dialog and the report say was taken among them.
    host.Run(3, 14, [&](QWidget& dialog) {
        Filter(dialog, [](QWidget& filter) {
            Click(filter, "深度");
            Enter(*Visible<CQ_Edit>(filter).at(1), "5.5");
            Click(filter, "OK");
        });
        EXPECT_EQ(MinimaRow(dialog, 1)[0], "0.97");
        EXPECT_TRUE(std::ranges::any_of(Visible<CQ_Label>(dialog), [](const CQ_Label* label) {
            return label->text() == "最小安全率は、表示条件 (深度 > 5.5m) を満たす円弧のうち、安全率が最小のものです。";
        }));
    });
    const QStringList filtered = among();
    EXPECT_THAT(filtered, testing::SizeIs(testing::Ge(3)));
    EXPECT_THAT(filtered, testing::Each(QString("表示条件 (深度 > 5.5m) を満たす円弧のうち、")));
    CEnkoKeijouDlg* dialog = nullptr;
    host.Run(3, 10);
    dialog = dynamic_cast<CEnkoKeijouDlg*>(FindWindow("中心範囲の設定"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SpreadGetText(dialog->Page(1).SecondGrid(), 3, 1), "0.1000");
    Inspect(*dialog, "EnkoKeijouDlgAcads");
}

TEST(SlopeSearch, ACellOfTheListShowsTheSurfaceOfItsSituation)
{
    TestHost host;
    host.Open("catch-wall");
    CCase& site = host.Case();
    host.Run(3, 14, [&](QWidget& dialog) {
        CSpreadSheet& list = FindGrid(dialog, 1);
        const TrialList& listed = *site.GetStg1EnginePtr()->GetSerialRes(0);
        // A trial whose arc meets the slope differently in two situations shows each where its column is chosen.
        int row = 0;
        for (int i = 0; i < int(listed.size()) && row == 0; ++i) {
            const auto completed = listed[i]->m_SuberiWork[kCompleted].TransSpSlide();
            const auto collapsed = listed[i]->m_SuberiWork[kCollapsed].TransSpSlide();
            if (completed->GetSize() >= 2 && collapsed->GetSize() >= 2 && completed->m_Points != collapsed->m_Points)
                row = i + 1;
        }
        ASSERT_GT(row, 0);
        const CRepMeshPoint& trial = *listed[row - 1];
        for (const int situation : {kCollapsed, kCompleted}) {
            ClickCell(list, 4 + situation, row);
            ASSERT_NE(site.GetRepSlideFace(), nullptr);
            EXPECT_EQ(site.GetRepSlideFace()->m_Points, trial.m_SuberiWork[situation].TransSpSlide()->m_Points)
                << situation;
            EXPECT_EQ(site.GetStg1EnginePtr()->GetCurSelMeshPoint(), &trial);
        }
        // The centre and the radius stand for the first situation that has a surface.
        ClickCell(list, 4 + kCollapsed, row);
        ClickCell(list, 2, row);
        EXPECT_EQ(site.GetRepSlideFace()->m_Points, trial.m_SuberiWork[kCompleted].TransSpSlide()->m_Points);
    });
}
