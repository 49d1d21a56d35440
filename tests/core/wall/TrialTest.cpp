// Placing a wall, and the trial calculation as a whole.
#include "Walls.h"
#include "core/model/Progress.h"

#include <fstream>
#include <sys/resource.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Change = std::function<void(CCase&)>;

// Reads one figure from the candidates in the order the trial stored them, which lets a test check
// the nesting of the loops. testing::Each, written in full below, is the matcher and not this
// function.
std::vector<double> Each(const CCase& source, double CCalcRet::*member)
{
    std::vector<double> values;
    for (const auto& candidate : source.m_CalcRetArray)
        values.push_back((*candidate).*member);
    return values;
}

// Leaves the far end and the pitch of y as they are; a test that varies y sets them itself.
void FixBase(CCase& source, double y)
{
    source.m_Repeat.m_nMethod = CRepeat::kBestPosition;
    source.m_Repeat.m_dYFrom = y;
}

// Candidates held by another case count toward the limit of the whole design, whatever they are.
// Candidates held by another case count toward the limit of the whole design, whatever they are; on a ground of many
// points each counts as the more work that it takes.
void KeepCandidatesInAnotherCase(CCase& source, int count, int groundPoints = 2)
{
    Candidates candidates(count);
    for (auto& candidate : candidates)
        candidate = std::make_unique<CCalcRet>();
    // The callers go on using their reference to the first case, so adding a case must not move
    // it.
    CCase& other = *source.GetDesign().m_Cases.NewCase();
    Points ground;
    // The heights alternate between 0 and 0.01, so no inner point lies on the straight line
    // between its neighbours.
    for (int i = 0; i < groundPoints; ++i)
        ground.push_back({i * 0.1, (i % 2) * 0.01});
    other.SetShapePoints(SHAPE_GROUND, ground);
    other.ReplaceCandidates(std::move(candidates));
}

} // namespace

TEST(WallTrial, BadInputIsRefusedByNameAndKeepsTheCandidates)
{
    // Each change spoils one input, and the text beside it must occur in the message. Strata are
    // indexed from 0 but named from 1, so GetTisoProp(1) is 地層2. The last three rows pass the
    // limit of 20,000: 4,001 positions from 6 to 406 with 5 walls each make 20,005; 19,981 and the
    // trial's own 20 make 20,001; and 2,800 candidates on 5,000 ground points weigh 20,000, to
    // which the 20 are added.
    const std::pair<Change, const char*> cases[] = {
        {[](CCase& c) { c.SetShapePoints(SHAPE_GROUND, {}); }, "地層認識"},
        {[](CCase& c) { c.GetTisoProp(1)->m_dQa = NO_VALUE; }, "地層2"},
        {[](CCase& c) { c.m_FormCond.SetActiveYohekiNum(3); }, "擁壁形状"},
        {[](CCase& c) { c.m_FormCond.SetActiveForm(SampleWall(9)); }, "重力式またはもたれ式"},
        {[](CCase& c) { c.m_CalcCond.m_dGamma = NO_VALUE; }, "γt"},
        {[](CCase& c) { c.m_CalcCond.m_dPhi = NO_VALUE; }, "φ"},
        {[](CCase& c) { c.m_CalcCond.m_dDelta[1] = NO_VALUE; }, "地震時の壁面摩擦角"},
        {[](CCase& c) { c.m_CalcCond.m_dOmegaStep = 0; }, "増加角度"},
        {[](CCase& c) { c.m_CalcCond.m_dOmegaTo = NO_VALUE; }, "終了角度"},
        {[](CCase& c) { c.m_CalcCond.m_dOmegaStep = NO_VALUE; }, "増加角度"},
        {[](CCase& c) { c.m_CalcCond.m_dOmegaFrom = 10, c.m_CalcCond.m_dOmegaTo = 30; }, "せん断抵抗角より大きい"},
        {[](CCase& c) { c.m_CalcCond.m_bTikasui = true, c.SetShapePoints(SHAPE_WATER, {}); }, "地下水位線"},
        {[](CCase& c) { c.m_DigShave.m_dH2 = 3.0; }, "h2"},
        {[](CCase& c) { c.m_DigShave.m_bRework = true; }, "h4"},
        {[](CCase& c) { c.m_KajuCond[1].m_TopKaju[2].m_strName = "積雪"; }, "積雪"},
        {[](CCase& c) { c.m_DanmenCond.m_Ouryoku.m_dTauCa = NO_VALUE; }, "τca"},
        {[](CCase& c) { c.m_Impact.m_ptTop = CDPoint(); }, "斜面上端"},
        {[](CCase& c) { c.m_Impact.m_nVWMethod = 1; }, "崩壊幅"},
        {[](CCase& c) { c.GetDesign().m_Property.m_dFsJisin = NO_VALUE; }, "地震時の安全率"},
        {[](CCase& c) { c.m_Repeat.m_dXPitch = 0; }, "ピッチ"},
        {[](CCase& c) { c.m_Repeat.m_dXTo = 406, c.m_Repeat.m_dXPitch = 0.1; }, "20,005"},
        {[](CCase& c) { KeepCandidatesInAnotherCase(c, 19'981); }, "全ケースで 20,001 件になり、上限の 20,000 件"},
        {[](CCase& c) { KeepCandidatesInAnotherCase(c, 2'800, 5'000); }, "全ケースで 20,020 件分になり"}};
    for (const auto& [change, reason] : cases) {
        Trial trial("catch-wall");
        // The good run comes first, so that there are 20 candidates which the refused run could
        // lose.
        ASSERT_TRUE(trial.Run());
        change(trial.input);
        EXPECT_FALSE(trial.Run()) << reason;
        EXPECT_THAT(trial.reason.toStdString(), HasSubstr(reason));
        EXPECT_EQ(trial.input.GetCalcRetCount(), 20) << reason;
    }
}

// A copy of a case brings its candidates along, which count toward the same limit as a trial's.
TEST(WallTrial, ACopyOfACaseKeepsTheDesignWithinItsLimit)
{
    // The case's own 20 count twice once it is copied: 19,960 + 20 + 20 is exactly 20,000 and
    // still allowed, one more is not.
    for (const auto& [others, copied] : {std::pair(19'960, true), std::pair(19'961, false)}) {
        Trial trial("catch-wall");
        ASSERT_TRUE(trial.Run());
        KeepCandidatesInAnotherCase(trial.input, others);
        CCaseArray& cases = trial.design->m_Cases;
        // CopyCase is called directly, outside Trial::Run, so the test has to catch its message
        // with a sink of its own.
        const ProblemSink sink([&](const QString& text) { trial.reason = text; });
        EXPECT_EQ(cases.CopyCase(0) != nullptr, copied) << others;
        EXPECT_EQ(cases.GetSize(), copied ? 3 : 2);
        EXPECT_EQ(trial.reason.contains("上限の 20,000 件"), !copied) << trial.reason.toStdString();
    }
}

TEST(WallTrial, CancellingKeepsTheCandidates)
{
    // Answers the first report of progress with false, which asks the trial to stop. It is not
    // passed to anything: it takes effect by being alive while the trial runs.
    struct Cancel : ProgressSink {
        void Begin(const QString&) override {}
        bool Advance(std::size_t, std::size_t) override { return false; }
        void End() override {}
    };
    Trial trial("catch-wall");
    const CCalcRet* before = &trial.At(7);
    const Cancel cancel;
    trial.input.m_Repeat.m_dXTo = 9;
    // At left the start at 7, so this makes 2,001 positions. That is within the limit, so the run
    // ends by the cancelling and not by a refusal.
    trial.input.m_Repeat.m_dXPitch = 0.001;
    EXPECT_FALSE(trial.Run());
    EXPECT_EQ(trial.input.GetCalcRet(0), before);
}

// Each strengthening step tries a wall anew: 20 candidates, each with up to some 49,000 or 99,000 crest widths.
TEST(WallTrial, TheLimitOfWorkCountsTheStrengtheningSteps)
{
    // The work is counted beforehand at its worst: 20 × 49,000 is about 980,000 and may run, 20 ×
    // 99,000 is about 1,980,000 and is refused, however early a stable wall would turn up.
    for (const auto& [to, runs] : {std::pair{50.0, true}, std::pair{99.999, false}}) {
        Trial trial("catch-wall");
        trial.input.m_Repeat.m_nZoukyou = CRepeat::kCrestWidth;
        trial.input.m_Repeat.m_dZoukyou[CRepeat::kCrestWidth][CRepeat::kTo] = to;
        trial.input.m_Repeat.m_dZoukyou[CRepeat::kCrestWidth][CRepeat::kPitch] = 0.001;
        EXPECT_EQ(trial.Run(), runs) << to;
        if (!runs) {
            EXPECT_THAT(trial.reason.toStdString(), HasSubstr("増強の範囲を狭く"));
            EXPECT_THAT(trial.reason.toStdString(), HasSubstr("上限の 1,000,000 件"));
        }
    }
}

TEST(WallPlacement, AWallThatDoesNotFitHasAReasonAndNoOtherVerdict)
{
    // A wall that does not fit is no failure of the trial: Run succeeds, and the candidate is kept
    // with its reason.
    const struct {
        Change change;
        double x;
        const char* reason;
    } cases[] = {{[](CCase&) {}, -6, "断面の範囲"},
                 {[](CCase&) {}, 44, "断面の範囲"},
                 {[](CCase&) {}, -4.8, "前面の掘削"},
                 {[](CCase& c) { c.m_DigShave.m_dN1 = 3; }, 9, "達しません"},
                 {[](CCase& c) { FixBase(c, -0.598); }, 7, "根入れ"},
                 {[](CCase& c) { c.m_DigShave.m_bFixB2 = true, c.m_DigShave.m_dB2 = 1.09; }, 7, "b2"},
                 {[](CCase& c) { c.m_FormCond.SetActiveForm(SampleWall(3)), c.m_DigShave.m_dN1 = 0.05; }, 14, "交差"}};
    for (const auto& [change, x, reason] : cases) {
        Trial trial("catch-wall");
        change(trial.input);
        const CCalcRet& candidate = trial.At(x);
        EXPECT_EQ(candidate.m_nJudgeHaiti, HANTEI_OUT) << reason;
        EXPECT_THAT(candidate.m_strHaitiReason.toStdString(), HasSubstr(reason));
        // These verdicts need a placed wall. They must stay at "not judged", since a pass or a
        // failure here would rest on a position that does not exist.
        EXPECT_THAT((std::array{candidate.m_nJudgeRousai, candidate.m_nJudgeFence, candidate.GetJudgeCalc(),
                                candidate.GetJudgeOuryokuAll(), candidate.m_ImpactRet.m_nHosokuHantei}),
                    testing::Each(HANTEI_NONE));
    }
}

// A wall sunk into level ground at y = 6, with rock below y = 3.
TEST(WallPlacement, TheCutIsBenchedAndReworkedByStratum)
{
    Trial trial("catch-wall");
    CCase& input = trial.input;
    input.SetShapePoints(SHAPE_GROUND, {{-5, -3}, {0, -3}, {0, 6}, {45, 6}});
    input.SetTisoLines({{{-5, 3}, {45, 3}}});
    FixBase(input, 0.0);
    CDigShave& dig = input.m_DigShave;
    dig.m_bFixB2 = dig.m_bRework = true;
    dig.m_dB2 = 2.0, dig.m_dB3 = 1.0, dig.m_dH3 = 0.5, dig.m_dH4 = 2.0, dig.m_dN2 = 1.0, dig.m_dN3 = 0.3;
    const CCalcRet& candidate = trial.At(5);

    // A stretch stores where it ends; it starts where the one before it ended.
    std::vector<std::pair<int, CDPoint>> cut;
    for (const CutStretch& stretch : candidate.m_Geometry.cut)
        cut.emplace_back(stretch.kind, stretch.to);
    using enum CutStretch::Kind;
    // The first 2 m rise at 1:0.5, broken by the bench at 1.5. A berm 1 m wide (b3) follows every
    // 2 m (h4), at y = 2 and y = 4. Between them the gradient changes at the stratum line: the
    // rock up to y = 3 is cut at n3, 0.3 across for 1 m up, and the soil above it at n2, 1 across
    // for 1 m up.
    const decltype(cut) expected = {{kBottom, {7.45, 0}},  {kFaceN1, {8.2, 1.5}}, {kBench, {9.1, 1.5}},
                                    {kFaceN1, {9.35, 2}},  {kBerm, {10.35, 2}},   {kFaceN3, {10.65, 3}},
                                    {kFaceN2, {11.65, 4}}, {kBerm, {12.65, 4}},   {kFaceN2, {14.65, 6}}};
    EXPECT_EQ(cut, expected);
    EXPECT_EQ(candidate.m_Geometry.frontCut, (Points{{5, 0}, {4.65, 0}, {4.35, 0.6}, {0, 0.6}}));
    EXPECT_NEAR(candidate.m_dCB, 4.5, 1e-9);
    EXPECT_EQ(candidate.m_pAntei[0]->m_dMu, 0.7) << "it stands on the rock";
    EXPECT_EQ(candidate.m_nJudgeRousai, HANTEI_OK);

    // The next call of At replaces the candidates, so the reference taken above must not be used
    // after it.
    dig.m_bRework = false;
    EXPECT_EQ(trial.At(5).m_nJudgeRousai, HANTEI_OUT) << "the 1:n1 face is 6 m high";
}

TEST(WallTrial, EachMethodVariesItsOwnQuantitiesInOrder)
{
    Trial trial("catch-wall");
    CRepeat& repeat = trial.input.m_Repeat;
    FixBase(trial.input, -0.6);
    // With a pitch of 1 the position after 7 would be 8, past the end at 7.5, so it is left out.
    // The pitch of y is positive although y runs down from −0.6 to −0.8: the two ends give the
    // direction. y varies fastest.
    repeat.m_dXTo = 7.5, repeat.m_dYTo = -0.8, repeat.m_dYPitch = 0.1;
    ASSERT_TRUE(trial.Run());
    EXPECT_THAT(Each(trial.input, &CCalcRet::m_dX), ElementsAre(6, 6, 6, 7, 7, 7));
    EXPECT_THAT(Each(trial.input, &CCalcRet::m_dY), ElementsAre(-0.6, -0.7, -0.8, -0.6, -0.7, -0.8));

    repeat.m_nMethod = CRepeat::kBestHeight;
    repeat.m_nFixPos = CRepeat::kFixCrestBack;
    repeat.m_bFixKiso = true;
    // Here XFrom is the back of the crest, and the toe follows from the height. With a crest of
    // 0.6 and a front of 1:0.5, a height of 3 gives 10.1 − 0.6 − 1.5 = 8.0 and a height of 4 gives
    // 7.5. XTo still holds 7.5 from the first part, but this method does not vary x.
    repeat.m_dXFrom = 10.1, repeat.m_dKisoEL = -1, repeat.m_dHTo = 4, repeat.m_dHPitch = 1, repeat.m_dFenceHTo = 2.5;
    ASSERT_TRUE(trial.Run());
    EXPECT_THAT(Each(trial.input, &CCalcRet::m_dH1), ElementsAre(3, 3, 4, 4));
    EXPECT_THAT(Each(trial.input, &CCalcRet::m_dFenceH), ElementsAre(2, 2.5, 2, 2.5));
    EXPECT_THAT(Each(trial.input, &CCalcRet::m_dX), testing::Pointwise(testing::DoubleEq(), {8.0, 8.0, 7.5, 7.5}));
    EXPECT_THAT(Each(trial.input, &CCalcRet::m_dY), testing::Each(-1));
}

TEST(WallTrial, AnUnstableWallIsStrengthenedToTheFirstStableOne)
{
    // The leaning wall slides at x = 7.5. Its back gradient strengthens downward.
    const struct {
        int row;
        double CForm::*dimension;
        // From, to and pitch. The end without a value is left to the wall's own dimension, which
        // for the back gradient is the upper one.
        std::array<double, 3> range;
    } cases[] = {{CRepeat::kCrestWidth, &CForm::m_dB1, {NO_VALUE, 3.0, 0.01}},
                 {CRepeat::kFrontGradient, &CForm::m_dN1, {NO_VALUE, 1.0, 0.01}},
                 {CRepeat::kBackGradient, &CForm::m_dN2, {0.0, NO_VALUE, 0.01}}};
    for (const auto& [row, dimension, range] : cases) {
        SCOPED_TRACE(row);
        Trial trial("two-plans");
        const double own = trial.Wall().*dimension;
        trial.input.m_Repeat.m_nZoukyou = row;
        trial.input.m_Repeat.m_dZoukyou[row] = range;
        // Copied, because the second call of At replaces the candidate it comes from.
        const CCalcRet found = trial.At(7.5);
        EXPECT_EQ(found.GetJudgeCalc(), HANTEI_OK);
        EXPECT_GT(found.m_Form.m_dB2, trial.Wall().m_dB2);

        // Goes back one step toward the wall's own dimension, whichever way it was strengthened: a
        // crest widened from 0.60 to 0.75 would be tried at 0.74. With both ends of the range
        // there, the one wall left to try must fail, which proves that the search stopped at the
        // first stable one.
        const double stepShort = found.m_Form.*dimension - std::copysign(0.01, found.m_Form.*dimension - own);
        trial.input.m_Repeat.m_dZoukyou[row] = {stepShort, stepShort, 0.01};
        const CCalcRet& last = trial.At(7.5);
        EXPECT_EQ(last.GetJudgeCalc(), HANTEI_OUT);
        EXPECT_NEAR(last.m_Form.*dimension, stepShort, 1e-9);
    }
}

TEST(WallTrial, LoadsOnTheWallActWhereTheirSignsPutThem)
{
    Trial trial("catch-wall");
    // The sign picks the face. A positive vertical load acts on the crest at y = 3, a negative one
    // on the base; a positive horizontal load acts on the back, a negative one on the front, where
    // the face is 0.5 from the toe at height 1. The last row has no name and is left out despite
    // its 99.
    trial.input.m_KajuCond[0].m_OtherKaju = {{{"天端", 0, 2, NO_VALUE, 1.0, 2.0},
                                              {"底版", 0, 3, NO_VALUE, NO_VALUE, -2.0},
                                              {"背面", 1, NO_VALUE, 0, 1.0, NO_VALUE},
                                              {"前面", 1, NO_VALUE, 3, -1.0, NO_VALUE},
                                              {"", 1, NO_VALUE, 1, 99.0, NO_VALUE}}};
    const CCalcRet& candidate = trial.At(7);
    const auto points = [](const CAntei* result) {
        Points acting;
        for (const KAJU_SYUUKEI& row : result->m_OtherKaju) {
            if (row.bData)
                acting.emplace_back(row.dX, row.dY);
        }
        return acting;
    };
    EXPECT_EQ(points(candidate.m_pAntei[LOADCASE_HOUKAI_TAISEKI]), (Points{{1.8, 3}, {0.7, 0}, {2.1, 0}, {0.5, 1}}));
    // The section lies 0.5 above the base, where the front face is 0.25 from the toe, and its
    // points are measured from there: (1.8, 3) becomes (1.55, 2.5) and (0.5, 1) becomes (0.25,
    // 0.5). The two loads at height 0 are below the section and do not reach it.
    EXPECT_EQ(points(candidate.m_pTatekabe[0]->GetDanAntei(LOADCASE_USUAL)), (Points{{1.55, 2.5}, {0.25, 0.5}}));
    EXPECT_EQ(points(candidate.m_pAntei[LOADCASE_JISIN]), Points());
}

TEST(WallTrial, AWallWhosePressureNoTrialAngleCanFindIsNotJudged)
{
    Trial trial("two-plans");
    trial.input.m_CalcCond.m_dOmegaFrom = 80;
    trial.input.m_CalcCond.m_dOmegaTo = 85;
    const CCalcRet& candidate = trial.At(8.5);
    EXPECT_TRUE(candidate.IsPlaced());
    // Without an earth pressure the sums would be too small, so the wall must not pass on them. It
    // remains placed but unjudged.
    EXPECT_EQ(candidate.GetJudgeCalc(), HANTEI_NONE);
    EXPECT_EQ(candidate.GetJudgeOuryokuAll(), HANTEI_NONE);
}

TEST(WallOnFill, LosesItsResultWhenAnInputIsTakenAway)
{
    // Unlike Trial, this opens the example with its results calculated, so there is a result to
    // lose.
    const auto design = ExampleDesign("two-plans");
    CKotei& wall = design->m_Kotei;
    ASSERT_TRUE(wall.IsCalculated());
    wall.m_dKoubai = NO_VALUE;
    EXPECT_FALSE(wall.CalcAntei());
    EXPECT_FALSE(wall.IsCalculated());
    EXPECT_THAT(wall.Problem().toStdString(), HasSubstr("勾配"));
}

TEST(WallTrial, AStemSectionAtTheHeadsUndersideTakesTheSoilOnTheHeadsBack)
{
    Trial trial("two-plans");
    ASSERT_TRUE(trial.Wall().IsToubu());
    trial.input.m_DanmenCond.m_Tatekabe = {DANMEN_POS{1, 0.0}};
    const CDanmenSyousa& joint = *trial.At(8.5).m_pTatekabe[0];
    ASSERT_TRUE(joint.CheckCalcData(LOADCASE_USUAL));
    // The joint is narrower than the head, whose vertical back the earth pressure acts on.
    const CAntei& result = *joint.GetDanAntei(LOADCASE_USUAL);
    // Makes sure that the example really has a joint narrower than the head; with equal widths the
    // two checks below could not tell the one from the other.
    EXPECT_LT(joint.GetWidth(), joint.GetDanForm()->m_dB2);
    EXPECT_EQ(result.m_Doatu.bData, 1);
    EXPECT_NEAR(result.m_Doatu.dX, joint.GetDanForm()->m_dB2, 1e-9);
    EXPECT_EQ(result.m_dA, joint.GetWidth());
}

// A trial lets the whole results go and keeps their figures; what is calculated again must be what the trial found,
// strengthened walls and impact cases included.
TEST(WallTrial, AResultCalculatedAgainIsTheOneThatTheTrialFound)
{
    Trial trial("catch-wall");
    trial.input.m_Repeat.m_nZoukyou = CRepeat::kCrestWidth;
    // Crest widths of 0.6, 0.9, 1.2 and 1.5 may be tried, so a width above 0.6 marks a
    // strengthened wall.
    trial.input.m_Repeat.m_dZoukyou[CRepeat::kCrestWidth] = {0.6, 1.5, 0.3};
    ASSERT_TRUE(trial.Run());
    const auto stresses = [](const CAntei& result) {
        return std::array{result.m_dSigma1, result.m_dSigma2, result.m_dTau};
    };
    int judged = 0, sections = 0, strengthened = 0;
    for (const auto& kept : trial.input.m_CalcRetArray) {
        const CCalcRet copy = *kept; // a copy calculates for itself
        strengthened += copy.m_dB1 > 0.6;
        for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
            // The kept figures are read first, without going through the whole result; the copy's
            // result is then calculated and compared with them.
            const StabilityFigures figures = kept->m_pAntei[kase].Figures();
            const StabilityFigures again = StabilityFigures::Of(*copy.m_pAntei[kase]);
            judged += figures.verdict != HANTEI_NONE;
            EXPECT_EQ(figures, again) << copy.m_nTrialNo << " " << kase;
            EXPECT_EQ(copy.m_pAntei[kase].Verdict(), figures.verdict);
            for (const CDanmenSyousa* section : copy.m_pTatekabe) {
                if (!section->CheckCalcData(kase))
                    continue;
                ++sections;
                EXPECT_EQ(stresses(*section->GetDanAntei(kase)), section->GetStresses(kase)) << copy.m_nTrialNo;
            }
        }
    }
    // Guards against an empty success: if nothing had been judged or strengthened, the comparisons
    // above would hold without testing anything.
    EXPECT_GT(judged, 40);
    EXPECT_GT(sections, 40);
    EXPECT_GT(strengthened, 0);
}

// Memory that runs out within the limits, here because the process may have no more, ends the trial with a message
// and leaves the case as it was.
TEST(WallTrial, RunningOutOfMemoryIsRefusedAndKeepsTheCandidates)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves its memory beforehand, out of reach of a limit of the address space";
#endif
    Trial trial("catch-wall");
    ASSERT_TRUE(trial.Run());
    const CCalcRet* before = trial.input.GetCalcRet(0);
    // 191 positions and 91 heights from 3 to 12 make 17,381 candidates, below the limit of 20,000,
    // so it is the memory that ends the trial.
    trial.input.m_Repeat.m_dXFrom = 1, trial.input.m_Repeat.m_dXTo = 20, trial.input.m_Repeat.m_dXPitch = 0.1;
    trial.input.m_Repeat.m_dHTo = 12, trial.input.m_Repeat.m_dHPitch = 0.1;

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    const rlimit saved = limit;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line) && !line.starts_with("VmSize:")) {
    }
    // The limit covers the whole address space, so it has to start from what the process already
    // uses. The number after "VmSize:" is in kB. Lowering the soft limit alone allows it to be
    // raised again afterwards.
    limit.rlim_cur = std::stoul(line.substr(7)) * 1024 + 60'000'000; // a fraction of what the trial needs
    // Stacks of further threads would take address space too; one thread keeps the shortage within
    // the trial's own work.
    SetThreadCount(1);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    const bool done = trial.Run();
    // Restored before the first check, because a failing check needs memory for its message.
    setrlimit(RLIMIT_AS, &saved);
    SetThreadCount(0);

    EXPECT_FALSE(done);
    EXPECT_THAT(trial.reason.toStdString(), HasSubstr("メモリが足りない"));
    EXPECT_EQ(trial.input.GetCalcRet(0), before);
    EXPECT_EQ(trial.input.GetCalcRetCount(), 20);
}
