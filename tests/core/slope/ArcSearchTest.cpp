// The search for the critical arc: its five modes, its limits, and the list of its trials.
#include "Slopes.h"
#include "core/model/Progress.h"
#include "core/numbers/Verdict.h"
#include "core/slope/Contour.h"

using testing::HasSubstr;

namespace {

// A fall of 10 m over 20 m in one soil: unit weight 20, cohesion 3, friction angle 19.6°. The face
// has the gradient 0.5 that the expected radii below are worked from.
TestSection Acads()
{
    return {.ground = {{0, 13}, {5, 13}, {25, 3}, {30, 3}}, .soils = {{20, 3, 19.6}}, .bottom = -9};
}

// Mode 1 takes the third range as depths. The mesh has 13 × 13 centres with 18 depths each, 3042
// arcs, coarse enough to run often yet varied enough to hold overhanging arcs and arcs without a
// factor.
void SetWideSearch(SlopeDesign& design)
{
    design.slope.m_bKentou[kEarthquake] = true;
    design.SetSearch(1, {2, 20, 1.5}, {6, 30, 2}, {0.5, 9, 0.5});
}

// Keeps the order of the trial list, so that comparing two results also compares the order in
// which the searches stored their arcs.
std::vector<double> Factors(const SlopeDesign& design)
{
    std::vector<double> factors;
    for (const CRepMeshPoint& trial : design.Trials())
        factors.push_back(trial.m_dFs[kCompleted]);
    return factors;
}

} // namespace

TEST(ArcSearch, FindsThePublishedMinimumOnAnyCountOfThreads)
{
    SlopeDesign design(Acads());
    design.SetSearch(1, {18, 28, 0.25}, {18, 32, 0.25}, {1, 6, 0.1});
    // The thread count is set apart from the design, so it stays in force until the next call. The
    // factors of the first run are copied out because the second search replaces the trials.
    SetThreadCount(1);
    ASSERT_TRUE(design.Search());
    const std::vector<double> alone = Factors(design);
    SetThreadCount(5);
    ASSERT_TRUE(design.Search());
    SetThreadCount(0);

    // The count is the product of the three ranges: 41 values of x, 57 of y and 51 depths.
    EXPECT_EQ(design.engine.GetTotalRepCount(), 119187);
    EXPECT_NEAR(design.engine.GetCritical(kCompleted)->m_dFs[kCompleted], 0.942, 0.001);
    EXPECT_EQ(design.slope.JudgeSlope(kCompleted), HANTEI_OUT);
    // Compared without a tolerance: five threads must give the very same numbers in the same
    // places as one.
    EXPECT_TRUE(Factors(design) == alone);

    // The lowest line of the contour closes in on the critical centre.
    const CContour contour(*design.engine.GetResultMesh(), {}, kCompleted);
    ASSERT_GE(contour.Levels().size(), 3u);
    // A level's end is an index into the shared array of points, so the first line runs from the
    // beginning up to Levels()[0].end. It must enclose the critical centre in x, and its value
    // must lie between the critical factor, about 0.942, and 1.0.
    const CShape lowest(Points(contour.m_Points.begin(), contour.m_Points.begin() + contour.Levels()[0].end));
    const CRepMeshPoint& critical = *design.engine.GetCritical(kCompleted);
    EXPECT_TRUE(lowest.Left() < critical.m_dCenterX && critical.m_dCenterX < lowest.Right());
    EXPECT_GT(contour.Levels()[0].fs, critical.m_dFs[kCompleted]);
    EXPECT_LT(contour.Levels()[0].fs, 1.0);
}

TEST(ArcSearch, RebuiltSlicesGiveTheListedFactor)
{
    SlopeDesign design(Hillside());
    design.slope.m_nSiteiMode = 0; // the strength of the designated surface has no part in a search
    design.slope.m_KajuCond[1].m_TopKaju[0] = {"雪", 12, 40, 3.5};
    SetWideSearch(design);
    ASSERT_TRUE(design.Search());
    int overhanging = 0;
    // Every seventh trial is rebuilt from its stored arc. Trials without a factor are not skipped,
    // so the rebuilt slices must agree on those as well. The count of overhanging arcs proves that
    // the sample contains this harder case.
    for (std::size_t i = 0; i < design.Trials().size(); i += 7) {
        const CRepMeshPoint& trial = design.Trials()[i];
        const CSpSuberiWork& work = trial.m_SuberiWork[kEarthquake];
        EXPECT_NEAR(CSliceList(design.slope, kEarthquake, *work.TransSpSlide()).GetFs(), trial.m_dFs[kEarthquake],
                    1e-10);
        overhanging += work.IsOverhang();
    }
    EXPECT_GT(overhanging, 0);
}

TEST(ArcSearch, EachModeLaysOutItsArcs)
{
    SlopeDesign design(Acads());
    const auto distance = [](const CRepMeshPoint& trial, CDPoint point) {
        return point.DistanceTo({trial.m_dCenterX, trial.m_dCenterY});
    };
    // Two values of x, two of y and three radii make 12 arcs. The radius changes fastest, then y,
    // then x: trial 4 is 0 · 6 + 1 · 3 + 1, which is x = 20, y = 21 and the second radius, 17.5.
    design.SetSearch(0, {20, 22, 2}, {20, 21, 1}, {17, 18, 0.5});
    ASSERT_TRUE(design.Search());
    ASSERT_EQ(design.Trials().size(), 12u);
    EXPECT_THAT(
        (std::array{design.Trials()[4].m_dCenterX, design.Trials()[4].m_dCenterY, design.Trials()[4].m_dRadius}),
        testing::ElementsAre(20, 21, 17.5));

    // Below the centre (20, 20) the face is at y = 5.5, so it is 14.5 away vertically and 14.5 /
    // 1.118 = 12.97 at right angles. The depth of 2 is added to that, giving a radius of 14.97.
    // The depth in the result is measured vertically instead, hence 2 · 1.118 = 2.24.
    design.SetSearch(1, {20}, {20}, {2});
    ASSERT_TRUE(design.Search());
    EXPECT_NEAR(design.Trials()[0].m_dRadius, 14.5 / std::hypot(1, 0.5) + 2, 1e-9);
    EXPECT_NEAR(design.Trials()[0].m_dDepth[kCompleted], 2 * std::hypot(1, 0.5), 1e-9);

    // A circle through the toe ends there, also where it runs on below the ground in front.
    design.SetSearch(2, {23, 28, 0.7}, {22, 27, 0.3});
    design.engine.ArcSet<CArcSetPass1>().m_ptPass = CDPoint(25, 3);
    ASSERT_TRUE(design.Search());
    for (const CRepMeshPoint& trial : design.Trials())
        EXPECT_EQ(trial.m_SuberiWork[kCompleted].TransSpSlide()->m_Points.back(), CDPoint(25, 3));

    design.SetSearch(3, {}, {});
    CArcSetPass2& two = design.engine.ArcSet<CArcSetPass2>();
    two.m_ptPass = CDPoint(25, 3);
    two.m_ptPass2 = CDPoint(3, 13);
    // The two points are 24.17 apart, so a circle through both needs a radius of at least 12.08.
    // Of the six radii 15, 20, 25 and 30 remain, and the others must leave no empty trial in the
    // list.
    std::tie(two.m_dPassRStart, two.m_dPassREnd, two.m_dPassRPitch) = std::tuple(5, 30, 5);
    ASSERT_TRUE(design.Search());
    ASSERT_EQ(design.Trials().size(), 4u); // 5 and 10 do not reach
    for (const CRepMeshPoint& trial : design.Trials()) {
        EXPECT_NEAR(distance(trial, two.m_ptPass), trial.m_dRadius, 1e-9);
        EXPECT_NEAR(distance(trial, two.m_ptPass2), trial.m_dRadius, 1e-9);
        EXPECT_TRUE(trial.HasFactor(kCompleted));
    }

    // The radii start at the nearer point and step by the pitch while they do not pass the farther
    // one. From (20, 20) the distances are 16 and 18, giving 16, 17 and 18. From (24, 20) they are
    // 16.49 and 18.44, giving 16.49 and 17.49, the last of which is trial 4.
    design.SetSearch(4, {20, 24, 4}, {20}, {.pitch = 1});
    design.engine.ArcSet<CArcSetPass3>().m_ptPass = CDPoint(20, 2);
    design.engine.ArcSet<CArcSetPass3>().m_ptPass2 = CDPoint(20, 4);
    ASSERT_TRUE(design.Search());
    ASSERT_EQ(design.Trials().size(), 5u); // 16 to 18, then 16.49 to 18.44
    EXPECT_NEAR(design.Trials()[4].m_dRadius, std::hypot(4, 16) + 1, 1e-9);
}

TEST(ArcSearch, LimitsTakeTheFactorFromTheArcsThatBreakThem)
{
    // The arc runs from x = 11.25 to 30.87 and dips into the bedrock.
    const auto hasFactor = [](SlipCircle arc, const std::function<void(SlopeDesign&)>& limit) {
        SlopeDesign design(Hillside());
        design.SetSearch(0, {arc.x}, {arc.y}, {arc.r});
        limit(design);
        EXPECT_TRUE(design.Search());
        return design.Trials()[0].HasFactor(kCompleted);
    };
    const SlipCircle deep{12, 20, 19.4}, shallow{8, 20, 17.5}, overhanging{18, 8, 4};
    const auto none = [](SlopeDesign&) {};
    const auto bedrock = [](SlopeDesign& design) { design.slope.GetTisoProp(1)->m_bFutuuka = true; };
    const auto line = [](CDPoint a, CDPoint b) {
        return [=](SlopeDesign& design) { design.engine.SetFutuukaSen(a, b); };
    };
    // NO_VALUE leaves that side open, so each of the one-sided calls below tests one end of the
    // arc: 11.25 lies left of 12, and 30.87 lies right of 30.
    const auto between = [](double left, double right) {
        return [=](SlopeDesign& design) {
            design.engine.SetLeftLimit(left);
            design.engine.SetRightLimit(right);
        };
    };
    EXPECT_TRUE(hasFactor(deep, between(10, 31)));
    EXPECT_FALSE(hasFactor(deep, between(12, NO_VALUE)));
    EXPECT_FALSE(hasFactor(deep, between(NO_VALUE, 30)));
    EXPECT_FALSE(hasFactor(deep, bedrock));
    EXPECT_TRUE(hasFactor(shallow, bedrock));
    // The deep arc is at y = 2.33 where x = 20, between the ends of this upright line.
    EXPECT_FALSE(hasFactor(deep, line({20, 0}, {20, 5})));
    EXPECT_FALSE(hasFactor(deep, line({20, 6}, {24, 2})));
    // The line counts only between its two ends. At x = 21 the arc is at y = 2.81, still below the
    // end at 5. Drawn on to (24, 2) in the same direction, as in the check before, it crosses the
    // arc, which is at 4.76 there.
    EXPECT_TRUE(hasFactor(deep, line({20, 6}, {21, 5})));
    // This arc reaches its rightmost point, x = 18 + 4 = 22, at the height of its centre, y = 8.
    // From there it is closed by a vertical, which the line at y = 9 meets.
    EXPECT_TRUE(hasFactor(overhanging, none));
    EXPECT_FALSE(hasFactor(overhanging, line({21, 9}, {23, 9}))); // through its closing vertical

    EXPECT_FALSE(hasFactor({12, 30, 5}, none));   // misses the ground
    EXPECT_FALSE(hasFactor({20, 30, 32}, none));  // leaves by the side
    EXPECT_FALSE(hasFactor({14, 6, 16.5}, none)); // leaves by the bottom
    EXPECT_FALSE(hasFactor({2, 3, 3.5}, none));   // a bowl under level ground
}

TEST(ArcSearch, AnArcThatComesOutOfAVerticalFaceDoesNotOverhang)
{
    // The ground has a vertical face at x = 10 from y = 0 to 5. The circle passes x = 10 at y =
    // 1.25, within the face, and reaches the upper ground at about x = 14.93, still below its
    // centre at y = 9. Neither end may therefore be taken for an overhang.
    SlopeDesign design({.ground = {{0, 0}, {10, 0}, {10, 5}, {30, 5}}, .soils = {{18, 20, 30}}});
    design.SetSearch(0, {8}, {9}, {8});
    ASSERT_TRUE(design.Search());
    EXPECT_TRUE(design.Trials()[0].HasFactor(kCompleted));
    EXPECT_FALSE(design.Trials()[0].m_SuberiWork[kCompleted].IsOverhang());
}

TEST(ArcSearch, BadSettingsAreRefusedWithTheirReason)
{
    // The centre's y stays at 20, so the fault lies in the x range or in the third range, which is
    // a radius in mode 0 and a depth in mode 1. The count in the seventh row is 2001 · 1 · 1000.
    // The last row asks for about 1e14 arcs, more than an int holds, and must be refused rather
    // than wrap round to a small number.
    const struct {
        int mode;
        SearchRange x, range;
        const char* reason;
    } rows[] = {
        {0, {}, {5}, "Ｘ座標の開始値"},
        {0, {20, 10, 1}, {5}, "開始値より小さく"},
        {1, {10, 20, 0}, {5}, "Ｘ座標のピッチ"},
        {1, {10}, {1, 5}, "深度のピッチ"},
        {0, {10}, {0}, "0 より大きい"},
        {2, {10}, {}, "通過点が未入力"},
        {0, {0, 1000, 0.5}, {1, 1000, 1}, "2,001,000 個"},
        {1, {0, 99999, 1e-9}, {1}, "上限"},
    };
    for (const auto& row : rows) {
        SlopeDesign design(Acads());
        design.SetSearch(row.mode, row.x, {20}, row.range);
        EXPECT_FALSE(design.Search());
        EXPECT_THAT(design.reasons.toStdString(), HasSubstr(row.reason));
        // With no earlier search in this design, -1 stands for no result, as distinct from a
        // search with zero arcs.
        EXPECT_EQ(design.engine.GetTotalRepCount(), -1);
    }
}

TEST(ArcSearch, ACancelledSearchLeavesTheResultsAsTheyWere)
{
    struct Canceller : ProgressSink {
        void Begin(const QString&) override {}
        bool Advance(std::size_t, std::size_t) override { return false; }
        void End() override {}
    };
    SlopeDesign design(Hillside());
    SetWideSearch(design);
    ASSERT_TRUE(design.Search());
    const CRepMeshPoint* critical = design.engine.GetCritical(kCompleted);
    // The sink is handed to nobody: it takes effect by existing. It is therefore created after the
    // first search, which has to run to its end.
    const Canceller canceller;
    EXPECT_FALSE(design.Search());
    // Compares addresses, so the earlier trials themselves must remain, not merely equal values.
    EXPECT_EQ(design.engine.GetCritical(kCompleted), critical);
}

TEST(ArcSearch, TheCriticalTrialSurvivesSortingAndTheLimitOnTheFactor)
{
    SlopeDesign design(Hillside());
    SetWideSearch(design);
    ASSERT_TRUE(design.Search());
    CStg1RepEngine& engine = design.engine;
    const CRepMeshPoint* critical = engine.GetCritical(kCompleted);

    // The reference stays good for the whole test: later calls to GetSerialRes refill this same
    // list, and the checks read it through this name.
    TrialList& list = *engine.GetSerialRes(0);
    for (const bool descending : {true, false}) {
        // Sorting moves the critical trial, so the stored index must move with it. Trials without
        // a factor come last in both directions; otherwise one of them could head the ascending
        // list.
        engine.SortSerial(&list, CRepMeshPoint::kKeyFs + kCompleted, descending);
        EXPECT_EQ(list[engine.m_nMinFsIndex[kCompleted]], critical);
        EXPECT_EQ(list.front() == critical, !descending);
        EXPECT_FALSE(list.back()->HasFactor(kCompleted));
    }

    // The key is changed in place, and assigning a whole new one also clears the conditions set
    // before. No arc here comes near 0.1, yet the smallest factor must still be found in the list.
    CRepeateKey& key = *engine.GetRepKeyPtr();
    key = {.m_bFs = 1, .m_dFs = 0.1};
    EXPECT_LE(engine.GetSerialRes(0)->size(), 2u);
    EXPECT_EQ(engine.GetMinFs(kCompleted, &list), critical->m_dFs[kCompleted]);

    // Depth and overhang do decide which arcs count.
    key = {.m_bDepth = 1, .m_dDepth = critical->m_dDepth[kCompleted], .m_bOverhang = 1};
    ASSERT_FALSE(engine.GetSerialRes(1)->empty());
    for (const CRepMeshPoint* trial : list)
        EXPECT_TRUE(trial->m_dDepth[kEarthquake] > key.m_dDepth && !trial->m_SuberiWork[kEarthquake].IsOverhang());
    EXPECT_GT(engine.GetCritical(kCompleted)->m_dFs[kCompleted], critical->m_dFs[kCompleted]);

    // No arc is 99 deep, so none is left to judge. A change of the key filters the results but
    // does not make them stale, which is why nothing is dropped.
    key.m_dDepth = 99;
    EXPECT_FALSE(design.DropStaleResults());
    EXPECT_EQ(design.slope.JudgeSlope(kCompleted), HANTEI_NONE);
    EXPECT_TRUE(list.empty());
}
