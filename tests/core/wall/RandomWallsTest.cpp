// All eleven walls on odd sections under random conditions: what must hold whatever the input.
#include "Walls.h"
#include "core/geometry/Polyline.h"
#include "core/model/Progress.h"
#include "core/wall/Deposit.h"
#include "core/wall/Site.h"

#include <random>

namespace {

// The seed modulo the number of walls picks the wall, so 330 rounds give each of the eleven walls
// 30 sections.
constexpr int kRounds = 330;

// Values on coarse grids, so that vertices, faces and levels often coincide exactly.
class Dice
{
public:
    explicit Dice(int seed) : m_engine(seed) {}
    // The standard fixes the engine's sequence but not the results of its distributions, hence the
    // plain remainder. The count must be above zero.
    int Below(int count) { return int(m_engine() % count); }
    // A value listed twice is twice as likely. Each call uses up one draw, so a call added in
    // between changes everything that the same seed draws after it.
    double OneOf(std::initializer_list<double> values) { return values.begin()[Below(int(values.size()))]; }

private:
    std::mt19937 m_engine;
};

// Repeated and collinear vertices, vertical steps up and down, flats and dips.
Points OddGround(Dice& dice)
{
    Points ground = {{-5, 0}, {2, 0}, {8, 0}};
    // A step of 0 makes no headway, but the others carry the line on until it passes 35. The last
    // step starts below 35 and adds at most 4, so the closing vertex at 45 is always to the right
    // of it.
    while (ground.back().x < 35) {
        const CDPoint next = ground.back() + CDPoint(dice.OneOf({0, 0.5, 1, 2, 4}), dice.OneOf({-1, 0, 0, 1, 2, 3}));
        ground.emplace_back(next.x, std::max(next.y, -1.0));
    }
    ground.emplace_back(45, std::max(ground.back().y, 1.0));
    return ground;
}

// The case depends on the seed alone: two cases randomised with one seed are equal, which the
// comparison with a moved section relies on.
void Randomise(CCase& c, int seed)
{
    Dice dice(seed);
    const Points ground = OddGround(dice);
    c.SetShapePoints(SHAPE_GROUND, ground);
    c.SetTisoLines({{{0, -2}, {12, dice.OneOf({-2, 0})}, {30, dice.OneOf({0, 8})}}});
    c.SetShapePoints(SHAPE_WATER, {{0, dice.OneOf({-3, 0})}, {20, dice.OneOf({0, 3, 9})}});

    CForm wall = SampleWall(seed % YOHEKI_COUNT);
    // Only walls that use m_dN2 get another one. The dimensions that follow from it are then
    // stale, so CountBack must run before the form is set.
    if (wall.Uses(&CForm::m_dN2))
        wall.m_dN2 = dice.OneOf({0, 0.2, 0.4});
    wall.CountBack();
    c.m_FormCond.SetActiveForm(wall);
    c.m_bTaiseki = dice.Below(2);

    CDigShave& dig = c.m_DigShave;
    dig.m_dB1 = dice.OneOf({0, 0.3, 1}), dig.m_dN1 = dice.OneOf({0.3, 0.5, 1}), dig.m_dH1 = dice.OneOf({0, 0.5, 1});
    // The draw for m_bMatiuke is made only when m_dH1 is above zero, so the number of draws
    // differs from seed to seed.
    dig.m_dH2 = dice.OneOf({0, 0.8, 1, 3.8}), dig.m_bMatiuke = dig.m_dH1 > 0 && dice.Below(2);
    dig.m_bFixB2 = dice.Below(3) == 0, dig.m_dB2 = dice.OneOf({2, 5});
    dig.m_bRework = dice.Below(2), dig.m_dB3 = dice.OneOf({0, 1}), dig.m_dH3 = dice.OneOf({0, 2});
    dig.m_dH4 = dice.OneOf({1, 5}), dig.m_dN2 = dice.OneOf({0.3, 0.8}), dig.m_dN3 = 0.2;

    CCalcCond& earth = c.m_CalcCond;
    // The comparison binds tighter than the assignment: m_nDoatuKind becomes 1 in about a third of
    // the rounds and 0 in the others.
    earth.m_nDoatuKind = dice.Below(3) == 0, earth.m_nCutMethod = dice.Below(2), earth.m_bTikasui = dice.Below(2);
    earth.m_nNenchaku = {dice.Below(3), dice.Below(3)}, earth.m_dC = dice.OneOf({0, 3, 30});
    earth.m_dBeta = {dice.OneOf({0, 20, 45, 80}), dice.OneOf({0, 30})};
    earth.m_bStartAway = dice.Below(4) == 0, earth.m_dHs = dice.OneOf({0.5, 3, 6});
    earth.m_dOmegaFrom = 0, earth.m_dOmegaTo = 89, earth.m_dOmegaStep = 5;

    c.m_KajuCond[dice.Below(2)].m_TopKaju[1] = {"積雪", dice.OneOf({5, 12}), 30, 10};
    c.m_KajuCond[dice.Below(2)].m_OtherKaju[3] = {"柵", dice.Below(2), 2, 1, 5, dice.OneOf({-400, -5, 5})};
    // Heights such as 9, and NO_VALUE at the toe, ask for sections that a wall may not have; the
    // results must stay finite with them too.
    c.m_DanmenCond.m_Tatekabe = {{{0, 0.0}, {1, dice.OneOf({0, 0.8, 1})}, {0, dice.OneOf({2.2, 3, 3.5, 9})}}};
    c.m_DanmenCond.m_Tumasaki = {{{0, 0.0}, {0, dice.OneOf({0.1, 0.3, NO_VALUE})}}};

    CImpact& impact = c.m_Impact;
    impact.m_bImpact = wall.GetActiveYohekiKind() <= YOHEKI_LEANING && dice.Below(4) > 0;
    impact.m_ptTop = ground[ground.size() / 2], impact.m_bJoujiKaju = dice.Below(2), impact.m_nUnder5m = dice.Below(2);
    // Index 4 always exists: from 8 to 35 the ground needs at least seven steps of at most 4,
    // which makes 11 vertices or more. The top, at half the count, is then at index 5 or later and
    // never left of the bottom.
    impact.m_ptBottom = ground[4], impact.m_dBeta = dice.OneOf({0, 20, 60});
    impact.m_bSetBottom = impact.m_ptTop.y > impact.m_ptBottom.y && dice.Below(2);

    CRepeat& repeat = c.m_Repeat;
    repeat.m_nMethod = dice.Below(2), repeat.m_dXFrom = 4, repeat.m_dXTo = 16, repeat.m_dXPitch = 2;
    repeat.m_dHTo = NO_VALUE, repeat.m_dYFrom = dice.OneOf({-1, 1});
}

// Carries every place in the case that Randomise sets along x or y into the frame. An input with a
// place that is added there must be moved here as well, or the moved section is no longer the same
// one.
void Move(CCase& c, const WallFrame& frame)
{
    // An unset x stays unset; shifted by -500, NO_VALUE would become an ordinary number.
    const auto moveX = [&](double& x) { x = HasValue(x) ? frame.ToSection(CDPoint(x, 0)).x : x; };
    std::vector<Points> lines = c.GetTisoLines();
    for (Points& line : lines)
        line = frame.LineToSection(line);
    // The left edge is not mirrored but put at -999, beyond even the farthest place, -500 - 45 =
    // -545.
    c.SetAreaLeft(-999), c.SetAreaBottom(c.GetAreaBottom() + frame.toe.y);
    for (const int kind : {SHAPE_GROUND, SHAPE_WATER})
        c.SetShapePoints(kind, frame.LineToSection(c.GetShapePoints(kind)));
    c.SetTisoLines(lines);
    // Must follow the new area and lines, since it works from them.
    c.CreateTisoPolyProc();
    for (CKajuCond& loads : c.m_KajuCond)
        moveX(loads.m_TopKaju[1].m_dXStart), moveX(loads.m_TopKaju[1].m_dXEnd);
    c.m_Impact.m_ptTop = frame.ToSection(c.m_Impact.m_ptTop);
    c.m_Impact.m_ptBottom = frame.ToSection(c.m_Impact.m_ptBottom);
    // Mirrored about 0, the range 4 to 16 becomes -4 to -16. The candidates still come from left
    // to right, so they are then paired with the original's from the other end.
    moveX(c.m_Repeat.m_dXFrom), moveX(c.m_Repeat.m_dXTo);
    c.m_Repeat.m_dYFrom += frame.toe.y;
}

// The order is fixed, by load case and then wall, upright sections and toe sections, so that the
// figures of two candidates can be compared place by place. The pointers are borrowed: they end
// with the candidate's results.
std::vector<const CAntei*> Results(const CCalcRet& candidate)
{
    std::vector<const CAntei*> results;
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        results.push_back(candidate.m_pAntei[kase]);
        for (const CDanmenSyousa* section : candidate.m_pTatekabe)
            results.push_back(section->GetDanAntei(kase));
        for (const CDanmenSyousa* section : candidate.m_pTumasaki)
            results.push_back(section->GetDanAntei(kase));
    }
    return results;
}

// What does not depend on where the section lies.
std::vector<double> Numbers(const CCalcRet& c)
{
    const CImpactRet& impact = c.m_ImpactRet;
    // Verdicts go in as numbers, so a changed judgement fails like a changed figure. Polygons go
    // in as areas, because their vertices move with the section.
    std::vector<double> numbers = {double(c.m_nJudgeHaiti),
                                   c.m_dCB,
                                   c.m_dFaceH,
                                   c.m_dFenceMinH,
                                   c.m_dDigVol,
                                   c.m_dPocketV,
                                   impact.m_dFsm,
                                   impact.m_dVd,
                                   impact.m_dHd,
                                   PolygonArea(c.FrontFill()),
                                   PolygonArea(c.BackFill())};
    for (const CAntei* r : Results(c)) {
        numbers.insert(numbers.end(), {double(r->m_nJudge), r->m_dDoatuP, r->m_dHoukaiP, r->m_Goukei.dV, r->m_Goukei.dH,
                                       r->m_Goukei.dVX, r->m_Goukei.dHY, r->m_dE, r->m_dQ1, r->m_dFsKatudo,
                                       r->m_dSigma2, r->m_dTau, r->m_dBubunA, r->m_dHoukaiC});
    }
    return numbers;
}

// The strips of each block add up to its areas, and those to the polygon that is drawn.
void ExpectWedgeAddsUp(const std::vector<DOATU_BUBUN>& blocks, const std::vector<CArea>& strips,
                       const WedgeFigure& figure)
{
    // One iterator runs through the strips across all blocks, so both must be in order of
    // position. A strip belongs to the first block whose dEnd lies beyond it, and takes its
    // trapezoids from the four areas: lengths 1 and 2 over a height of 0.5 take away 0.75.
    auto strip = strips.begin();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::array<double, 4> left = {blocks[i].dA1, blocks[i].dA2, blocks[i].dA3, blocks[i].dA4};
        EXPECT_NEAR(left[0] + left[1] + left[2] + left[3], PolygonArea(figure.blocks[i]), 1e-3);
        for (; strip != strips.end() && strip->m_dPos < blocks[i].dEnd; ++strip) {
            for (int kind = 0; kind < 4; ++kind)
                left[kind] -= (strip->m_dL1[kind] + strip->m_dL2[kind]) / 2 * strip->m_dH;
        }
        EXPECT_THAT(left, testing::Each(testing::DoubleNear(0, 1e-6)));
    }
    // A strip past the end of the last block would belong to none and go unnoticed above.
    EXPECT_TRUE(strip == strips.end());
}

// Closes the line at a depth of -50, so only differences between lines with the same ends mean
// anything. The line must not be empty. Vertical steps are allowed, and so is a step back of up to
// 1e-8 from rounding.
double AreaUnder(Points line)
{
    EXPECT_TRUE(std::ranges::is_sorted(line, [](CDPoint a, CDPoint b) { return a.x < b.x - 1e-8; }));
    line.insert(line.end(), {{line.back().x, -50}, {line.front().x, -50}});
    return PolygonArea(line);
}

void ExpectEarthworksAddUp(const CCalcRet& candidate, const Points& ground)
{
    const WallGeometry& geometry = candidate.m_Geometry;
    const double excavated = AreaUnder(candidate.ExcavatedGround());
    // m_dDigVol is ten times the area dug in the section, so 0.005 here allows 0.05 in it.
    EXPECT_NEAR(AreaUnder(ground) - excavated, candidate.m_dDigVol / 10, 0.005);

    // Under a back that leans out there is air as well.
    const double added = AreaUnder(candidate.CompletedGround()) - excavated;
    const double built =
        PolygonArea(geometry.outline) + PolygonArea(candidate.FrontFill()) + PolygonArea(candidate.BackFill());
    // The collapsed soil lies on the completed ground, so both the excavated area and what was
    // built are taken off. The usual deposit below keeps the built part in and is compared with
    // the sum.
    const double collapsed = AreaUnder(candidate.GroundWithDeposit(LOADCASE_HOUKAI_TAISEKI)) - excavated - added;
    const double deposit = AreaUnder(candidate.GroundWithDeposit(LOADCASE_USUAL_TAISEKI)) - excavated;
    EXPECT_GE(added, built - 1e-5);
    if (candidate.m_bTaiseki && candidate.m_dPocketV > 0) {
        EXPECT_NEAR(deposit, built + candidate.m_dPocketV, 1e-5);
    }
    // This wall leaves no air under its back, so the lower bound above becomes an equality and the
    // collapsed soil can be checked by its own polygon.
    if (candidate.m_Form.GetYohekiNum() == 0) {
        EXPECT_NEAR(added, built, 1e-5);
        EXPECT_NEAR(collapsed, PolygonArea(candidate.Deposit(LOADCASE_HOUKAI_TAISEKI)), 1e-5);
    }
}

void ExpectOkIsFounded(const CCalcRet& candidate, int kase)
{
    // The sections at 0.0 must report the same verdict as their stored results, with a missing
    // verdict counting as HANTEI_NONE.
    for (const CDanmenSyousa* section : {candidate.m_pTatekabe[0].get(), candidate.m_pTumasaki[0].get()})
        EXPECT_EQ(section->GetHantei(kase).value_or(HANTEI_NONE), section->GetDanAntei(kase)->m_nJudge);

    const CAntei& r = *candidate.m_pAntei[kase];
    double vertical = r.m_Doatu.dV + r.m_Suiatu.dV;
    // The total is summed again from its parts, for every verdict; the limits after it are checked
    // only for an OK.
    for (int i = 0; i < 5; ++i)
        vertical += r.m_JijuParts[i].dV + r.m_OtherKaju[i].dV;
    EXPECT_NEAR(r.m_Goukei.dV, vertical, 1e-9);
    if (r.m_nJudge != HANTEI_OK)
        return;
    // Comes first because the comparisons below would mean nothing with a value that is unset.
    EXPECT_TRUE(HasValues(r.m_dDoatuP, r.m_dE, r.GetMaxQ()));
    // Sliding is written as a product, so that a candidate without horizontal force needs no
    // division by zero.
    EXPECT_GE(vertical * r.m_dMu, std::abs(r.m_Goukei.dH) * candidate.GetRequiredFs(kase) - 1e-6);
    EXPECT_LE(r.m_dE, r.m_dEa);
    EXPECT_LE(r.GetMaxQ(), r.m_dQa);
    // The pressure used must be the largest among the trial wedges.
    for (const DOATU_SIKOU& trial : r.m_SikouArray)
        EXPECT_LE(trial.dP, r.m_dDoatuP + 1e-6);
}

// To the bit, since the slope checks and the pocket run on them.
void ExpectSame(const Points& actual, const Points& expected, const char* line)
{
    // Plain equality of both coordinates, without a tolerance. The message gives only the counts,
    // since a line can have thousands of vertices.
    const auto same = [](const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; };
    EXPECT_TRUE(std::ranges::equal(actual, expected, same))
        << line << ": " << actual.size() << " vertices for " << expected.size();
}

// The lines across the section and the polygons on the ground that a candidate gives are those of its wall placed
// again, whole.
void ExpectEarthworksAsPlaced(const CCalcRet& candidate)
{
    const WallInput& input = *candidate.m_pInput;
    const Site site = PlaceWall(input, candidate.m_Form, candidate.m_dX, candidate.m_dY);
    const WallFrame& frame = site.frame;
    // A candidate that is not placed is compared with empty earthworks, so it must give empty
    // lines and fills.
    const Earthworks works = candidate.IsPlaced() ? BuildEarthworks(site, input.dig) : Earthworks();
    ExpectSame(candidate.ExcavatedGround(), frame.LineToSection(works.excavated), "excavated");
    ExpectSame(candidate.CompletedGround(), frame.LineToSection(works.completed), "completed");
    ExpectSame(candidate.FrontFill(), frame.ToSection(works.frontFill), "front fill");
    ExpectSame(candidate.BackFill(), frame.ToSection(works.backFill), "backfill");
    // The two deposits differ in height and slope: the usual one rises to the site's OutHeight,
    // the collapsed one to the height found for the impact.
    const std::pair<int, Deposit> deposits[] = {
        {LOADCASE_USUAL_TAISEKI, MakeDeposit(site, site.OutHeight(), input.earth.m_dBeta[0])},
        {LOADCASE_HOUKAI_TAISEKI, MakeDeposit(site, candidate.m_ImpactRet.m_dHd, input.impact.m_dBeta)}};
    for (const auto& [kase, deposit] : deposits) {
        if (!candidate.m_Geometry.deposit[kase].IsEmpty())
            ExpectSame(candidate.Deposit(kase), frame.ToSection(deposit.polygon), "deposit");
    }
}

// The ground with `count` vertices along its edges: in line with them, which joining the ground drops, or every other
// one a millimetre up.
Points DenseGround(const Points& ground, int count, bool zigzag)
{
    const CShape edges(ground);
    Points dense;
    for (int i = 0; i < count; ++i) {
        // The first and last vertices fall on the ends of the ground, which takes a count of at
        // least two.
        const double x = ground.front().x + (ground.back().x - ground.front().x) * i / (count - 1);
        // With 5000 vertices the last index, 4999, is odd; the extra condition keeps that end at
        // the ground's own height.
        const double up = zigzag && i % 2 && i + 1 < count ? 0.001 : 0.0;
        dense.emplace_back(x, edges.GetY(x) + up);
    }
    return dense;
}

} // namespace

TEST(RandomWalls, ResultsAreFiniteAndAddUp)
{
    std::array<int, YOHEKI_COUNT> stable{};
    // Stops after the first seed that fails, so that the output shows one case and not hundreds.
    for (int seed = 0; seed < kRounds && !HasFailure(); ++seed) {
        Trial trial("catch-wall");
        Randomise(trial.input, seed);
        ASSERT_TRUE(trial.Run()) << seed << trial.reason.toStdString();
        for (const auto& candidate : trial.input.m_CalcRetArray) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", x " << candidate->m_dX);
            // NaN fails both comparisons and an infinity fails the bound, while NO_VALUE is a
            // proper answer.
            for (const double number : Numbers(*candidate))
                ASSERT_TRUE(number == NO_VALUE || std::abs(number) < 1e12) << number;
            if (!candidate->IsPlaced())
                continue;
            // Counts the OK verdicts for each wall. Without one, the limits in ExpectOkIsFounded
            // would never be tried for that wall and the test would pass without saying anything.
            stable[seed % YOHEKI_COUNT] += candidate->GetJudgeCalc() == HANTEI_OK;
            ExpectEarthworksAddUp(*candidate, trial.input.GetShapePoints(SHAPE_GROUND));
            ExpectEarthworksAsPlaced(*candidate);
            for (int kase = 0; kase < LOADCASE_COUNT; ++kase)
                ExpectOkIsFounded(*candidate, kase);
            for (const CAntei* result : Results(*candidate)) {
                ExpectWedgeAddsUp(result->m_BubunArray, result->m_AreaArray, result->m_Wedge);
                ExpectWedgeAddsUp(result->m_HoukaiBubunArray, result->m_HoukaiAreaArray, result->m_HoukaiWedge);
            }
        }
    }
    EXPECT_THAT(stable, testing::Each(testing::Gt(0))) << "the rounds must reach an OK with every wall";
}

TEST(RandomWalls, AMirroredOrShiftedSectionGivesTheSameResults)
{
    for (int seed = 0; seed < kRounds && !HasFailure(); ++seed) {
        // The remainder 0 mirrors about the origin, 1 only shifts, and 2 does both. Since 3 and 11
        // have no common factor, every wall meets each of the three moves, ten times in 330
        // rounds.
        const WallFrame frame{seed % 3 == 0 ? CDPoint(0, 0) : CDPoint(-500, -300), seed % 3 == 1 ? 1.0 : -1.0};
        Trial original("catch-wall");
        Trial moved("catch-wall");
        Randomise(original.input, seed);
        Randomise(moved.input, seed);
        Move(moved.input, frame);
        ASSERT_TRUE(original.Run() && moved.Run()) << seed << moved.reason.toStdString();

        const int count = original.input.GetCalcRetCount();
        for (int i = 0; i < count; ++i) {
            const CCalcRet& here = *original.input.GetCalcRet(i);
            const CCalcRet& there = *moved.input.GetCalcRet(frame.direction > 0 ? i : count - 1 - i);
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", x " << here.m_dX);
            // Coordinates about -500 round differently from those near 0, so the figures may
            // differ by 1e-5 here.
            EXPECT_THAT(Numbers(there), testing::Pointwise(testing::DoubleNear(1e-5), Numbers(here)));
            EXPECT_EQ(there.CompletedGround(), frame.LineToSection(here.CompletedGround()));
            EXPECT_EQ(there.m_pAntei[0]->m_Wedge.slip, frame.ToSection(here.m_pAntei[0]->m_Wedge.slip));
        }
    }
}

// The figures must be equal exactly, since the inputs and their places are the same. The 22 seeds
// take every wall twice.
TEST(RandomWalls, NeitherThreadsNorCalculatingAgainChangeANumber)
{
    for (int seed = 0; seed < 2 * YOHEKI_COUNT; ++seed) {
        Trial trial("catch-wall");
        Randomise(trial.input, seed);
        SetThreadCount(1);
        ASSERT_TRUE(trial.Run());
        // Keeps the results of the single thread, because the next Run calculates the same case
        // again.
        const CCase alone = trial.input;
        SetThreadCount(0);
        ASSERT_TRUE(trial.Run());
        for (int i = 0; i < alone.GetCalcRetCount(); ++i) {
            CCalcRet& candidate = *trial.input.GetCalcRet(i);
            EXPECT_EQ(Numbers(candidate), Numbers(*alone.GetCalcRet(i)));
            // The old results are dropped first, so that what is compared afterwards can only come
            // from the three calls below.
            candidate.m_pAntei = {};
            candidate.m_pTatekabe = {};
            candidate.CalcPressStab(&trial.input, nullptr);
            candidate.CalcPressStabImpact(&trial.input, nullptr, true);
            // The sections can be calculated only for a wall that is placed, and the return value
            // must say so.
            EXPECT_EQ(candidate.CalcDanmen(&trial.input), candidate.IsPlaced());
            EXPECT_EQ(Numbers(candidate), Numbers(*alone.GetCalcRet(i))) << seed;
        }
    }
}

// A candidate keeps of its lines across the section only the stretch about the wall, and of its fills and deposits
// only the vertices that are not the ground's, so that it does not grow with the ground; it gives them whole again:
// on every example, and on a ground of as many points as a line may have.
TEST(GroundLines, ACandidateKeepsWhatIsNotTheGroundsAndGivesItsEarthworksWhole)
{
    for (const char* example : {"catch-wall", "two-plans", "published-slopes"}) {
        const auto design = ExampleDesign(example);
        for (const auto& source : design->m_Cases) {
            for (const auto& candidate : source->m_CalcRetArray) {
                SCOPED_TRACE(testing::Message() << example << ", x " << candidate->m_dX);
                ExpectEarthworksAsPlaced(*candidate);
            }
        }
    }

    constexpr int kPoints = 5000;
    // Without the zigzag the added vertices lie in line and drop out when the ground is joined;
    // with it they stay, so only that round tries a ground that is really long.
    for (const bool zigzag : {false, true}) {
        for (const double direction : {1.0, -1.0}) {
            Trial trial("catch-wall");
            trial.input.SetShapePoints(SHAPE_GROUND,
                                       DenseGround(trial.input.GetShapePoints(SHAPE_GROUND), kPoints, zigzag));
            Move(trial.input, {{0, 0}, direction});
            ASSERT_TRUE(trial.Run()) << trial.reason.toStdString();
            int placed = 0;
            for (const auto& candidate : trial.input.m_CalcRetArray) {
                SCOPED_TRACE(testing::Message()
                             << "zigzag " << zigzag << ", direction " << direction << ", x " << candidate->m_dX);
                ExpectEarthworksAsPlaced(*candidate);
                // Candidates that are not placed match empty lines, so the count makes sure that
                // at least one wall was really compared.
                placed += candidate->IsPlaced();
                // The trench, the wall and the cut, whatever the ground.
                const WallGeometry& geometry = candidate->m_Geometry;
                // The bound stays at 20 points against 5000 in the ground: a copy of the whole
                // line in the candidate would break it at once.
                EXPECT_LE(geometry.excavated.LocalPoints(), 20u);
                EXPECT_LE(geometry.completed.LocalPoints(), 20u);
                EXPECT_LE(geometry.frontFill.OwnPoints() + geometry.backFill.OwnPoints(), 20u);
                for (const GroundPolygon& deposit : geometry.deposit)
                    EXPECT_LE(deposit.OwnPoints(), 10u);
            }
            EXPECT_GT(placed, 0);
        }
    }
}
