// The calculations that a dialog starts on lines of as many points as a line may have: they run apart from the
// window's thread, which goes on serving its timers, and a cancel leaves the case as it was.
#include "Slopes.h"
#include "core/file/DesignFile.h"
#include "core/model/Progress.h"

#include <QTimer>
#include <cmath>

namespace {

// A slope of 5 km surveyed every metre, in two strata, with its groundwater and a slip surface of as many points.
TestSection LongSlope()
{
    constexpr int kPoints = CShape::kMostPoints;
    const auto height = [](double x) { return 0.05 * x + 0.3 * std::sin(x / 7); };
    TestSection section{.soils = {{18, 10, 25}, {19, 15, 30}}, .stratumLines = {{}}, .bottom = -100};
    for (int i = 0; i < kPoints; ++i) {
        section.ground.emplace_back(i, height(i));
        section.stratumLines[0].emplace_back(i, height(i) - 4);
        section.water.emplace_back(i, height(i) - 2);
        const double share = double(i) / (kPoints - 1), x = 10 + share * (kPoints - 21);
        section.slip.emplace_back(x, height(x) - 30 * std::sin(M_PI * share));
    }
    return section;
}

// Stands for the window: it serves the events of its thread whenever the work reports, and cancels once its timer has
// fired. Work on the window's thread would never let it fire before its end.
struct CancellingWindow : ProgressSink {
    QTimer timer;
    int fired = 0;
    bool cancelled = false;

    CancellingWindow()
    {
        timer.callOnTimeout([this] { ++fired; });
        timer.start(1);
    }
    void Begin(const QString&) override {}
    bool Advance(std::size_t, std::size_t) override
    {
        QCoreApplication::processEvents();
        cancelled = cancelled || fired > 0;
        return !cancelled;
    }
    void End() override {}
};

} // namespace

TEST(WorkApart, TheWindowServesItsTimersWhileADesignatedSlipIsCalculatedAndACancelLeavesTheCase)
{
    enum { kBackCalculated, kOfStrata };
    const struct {
        const char* name;
        int mode;
        std::function<bool(CCase&)> run;
    } rows[] = {
        {"the whole calculation with the strata's strength", kOfStrata,
         [](CCase& slope) { return slope.CalcSiteiSuberi(); }},
        {"the whole calculation, back-calculated", kBackCalculated,
         [](CCase& slope) { return slope.CalcSiteiSuberi(); }},
        {"a back-calculation of φ", kBackCalculated, [](CCase& slope) { return slope.CalcGyakusan(1); }},
        {"the planned ground alone", kBackCalculated, [](CCase& slope) { return slope.CalcKeikaku(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SlopeDesign design(LongSlope());
        design.m_Slicing.maxWidth = 0.1;
        CCase& slope = design.slope;
        slope.m_nSiteiMode = row.mode;
        slope.m_bKentou.fill(true);
        slope.SetVFs(1.0, kBackCalculated);
        slope.SetC(10, 0);
        ASSERT_TRUE(slope.CalcSiteiSuberi()) << design.reasons.toStdString();

        // Inputs that a run completed now would give other results for.
        slope.SetVFs(1.2, kBackCalculated);
        slope.SetC(12, 0);
        slope.GetTisoProp(0)->m_dC = 14;
        const QByteArray before = DesignToJson(design);
        const CSpTikei* ground = slope.m_Stg1Engine.m_CalcLineArray[kCompleted].get();
        {
            CancellingWindow window;
            EXPECT_FALSE(row.run(slope));
            EXPECT_TRUE(window.cancelled);
        }
        EXPECT_TRUE(DesignToJson(design) == before);
        EXPECT_EQ(slope.m_Stg1Engine.m_CalcLineArray[kCompleted].get(), ground);
        EXPECT_EQ(design.reasons, "");

        ASSERT_TRUE(row.run(slope));
        EXPECT_FALSE(DesignToJson(design) == before);
    }
}

// The list of the search's trials is sorted apart too; a sort cancelled before it ends keeps the list's order.
TEST(WorkApart, ACancelledSortLeavesTheListOfTrialsInItsOrder)
{
    SlopeDesign design(Hillside());
    design.SetSearch(1, {2, 20, 1.5}, {6, 30, 2}, {0.5, 9, 0.5});
    ASSERT_TRUE(design.Search());
    TrialList& list = *design.engine.GetSerialRes(1);
    const TrialList before = list;
    const int byFactor = CRepMeshPoint::kKeyFs + kCompleted;
    {
        struct : ProgressSink {
            void Begin(const QString&) override {}
            bool Advance(std::size_t, std::size_t) override { return false; }
            void End() override {}
        } cancelling;
        EXPECT_FALSE(design.engine.SortSerial(&list, byFactor, false));
    }
    EXPECT_EQ(list, before);
    ASSERT_TRUE(design.engine.SortSerial(&list, byFactor, false));
    EXPECT_NE(list, before);
    // Trials without a factor come last.
    const auto factor = [](const CRepMeshPoint* trial) {
        const double fs = trial->m_dFs[kCompleted];
        return fs == kNoFactor ? NO_VALUE_POS : fs;
    };
    EXPECT_TRUE(std::ranges::is_sorted(list, {}, factor));
}
