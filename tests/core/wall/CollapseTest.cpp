// The impact force, the capture of the collapsed soil, and the fence.
#include "core/wall/Collapse.h"
#include "Walls.h"
#include "core/wall/Fence.h"

// The four rows differ only in m_dXb: the force falls from 126.8 at 0 to exactly nothing at 40, so
// the last row checks that it ends at zero instead of turning negative. The tolerance of 0.05 fits
// figures given to one decimal.
TEST(WallCollapse, TheMovingForceIsThatOfASurveySheet)
{
    CImpact debris;
    debris.m_dPhi = 25;
    for (const auto& [distance, force] : {std::pair{0.0, 126.8}, {1.0, 112.8}, {2.0, 99.5}, {40.0, 0.0}}) {
        CImpactRet result{.m_dSyamenH = 16.6, .m_dThetaU = 46, .m_dThetaD = 0, .m_dXb = distance};
        CalcMovingForce(result, debris, 9.8);
        EXPECT_NEAR(result.m_dFsm, force, 0.05) << distance;
    }
}

// The text and the study are separate answers: in the last row the text reports no impact, yet the
// load case is still judged. The two rows with the top at (16, 4.5) differ only in m_nUnder5m,
// which alone decides whether so low a slope is studied. A study left out must not spoil the
// candidate's verdict, so all rows end in HANTEI_OK.
TEST(WallCollapse, ASlopeThatDoesNotCollapseOrReachTheWallSaysSo)
{
    const struct {
        std::function<void(CImpact&)> change;
        double x;
        const char* text;
        bool studied;
    } cases[] = {{[](CImpact& impact) { impact.m_ptTop = CDPoint(45, 17); }, 7, "崩壊なし", false},
                 {[](CImpact& impact) { impact.m_ptTop = CDPoint(10, 0); }, 7, "崩壊なし", false},
                 {[](CImpact& impact) { impact.m_ptTop = CDPoint(16, 4.5); }, 7, "5m未満", false},
                 {[](CImpact& impact) { impact.m_ptTop = CDPoint(16, 4.5), impact.m_nUnder5m = 1; }, 7, "", true},
                 {[](CImpact&) {}, -3, "衝撃なし", true}};
    for (const auto& [change, x, text, studied] : cases) {
        Trial trial("catch-wall");
        change(trial.input.m_Impact);
        const CCalcRet& candidate = trial.At(x);
        EXPECT_EQ(candidate.GetImpactJudgeString(LOADCASE_SYOUGEKI), text);
        EXPECT_EQ(candidate.m_pAntei[LOADCASE_HOUKAI_TAISEKI]->IsJudged(), studied) << text;
        EXPECT_EQ(candidate.m_ImpactRet.m_nHosokuHantei != HANTEI_NONE, studied) << text;
        EXPECT_EQ(candidate.GetJudgeCalc(), HANTEI_OK) << text;
    }
}

TEST(WallCollapse, WhatThePocketCannotHoldOverflows)
{
    Trial trial("catch-wall");
    trial.input.m_Impact.m_nVWMethod = 1;
    trial.input.m_Impact.m_dV = 200;
    trial.input.m_Impact.m_dW = 10;
    const CImpactRet& result = trial.At(9).m_ImpactRet;
    EXPECT_EQ(result.m_nHosokuHantei, HANTEI_OUT);
    EXPECT_EQ(result.m_dHd, 3.5);
    // A volume of 200 over a width of 10 brings 20 per metre. The pocket holds 9.1167 of that, and
    // the rest over the whole width is about 108.83.
    EXPECT_NEAR(result.Get_OutV(), (20 - 9.1167) * 10, 0.01);
}

// The deposit stands 2.38 m above the floor at 1.5 m, so 0.88 m of it lies on the fence.
TEST(WallCollapse, ASectionTakesThePartOfTheDepositAboveIt)
{
    Trial trial("catch-wall");
    trial.input.m_DanmenCond.m_Tatekabe = {{{0, 0.0}, {0, 1.5}, {0, 2.5}}};
    const CCalcRet& candidate = trial.At(9);
    const auto earth = [&](int i) { return candidate.m_pTatekabe[i]->GetDanAntei(LOADCASE_HOUKAI_TAISEKI)->m_Doatu; };
    const CAntei& whole = *candidate.m_pAntei[LOADCASE_HOUKAI_TAISEKI];
    const double alone = whole.m_HoukaiKaju[0].dH;

    // The section at 0.0 carries what the whole wall does. At 1.5 the full 2.38 m presses, a third
    // of it up; at 2.5 only 1.38 m is left, and the force shrinks with the square of the height,
    // to about 0.34.
    EXPECT_NEAR(earth(0).dHY, whole.m_Doatu.dHY, 1e-9);
    EXPECT_NEAR(earth(1).dH, alone, 1e-9);
    EXPECT_NEAR(earth(1).dY, 2.38 / 3, 1e-9);
    EXPECT_NEAR(earth(2).dH, alone * std::pow(1.38 / 2.38, 2), 1e-9);
    EXPECT_NEAR(earth(2).dY, 1.38 / 3, 1e-9);
}

TEST(WallFence, MustReachTheJumpLine)
{
    const Points ground = {{0, 0}, {10, 0}, {14, 3}, {20, 3}};
    // The jump line runs 2 from the ground, measured square to it: at 12.0 the ground is at 1.5
    // and 2 × 5/4 above it gives 4.0. At 9.6 the slope's line already lies above that of the flat,
    // and at 13.5 the line is an arc about the corner (14, 3).
    for (const auto& [x, height] : {std::pair{2.0, 2.0}, {9.6, 2.2}, {12.0, 4.0}, {13.5, 3 + std::sqrt(3.75)}})
        EXPECT_NEAR(JumpHeightAt(ground, 2.0, x), height, 1e-9) << x;

    // The back of the crest is at (11.1, 2.4), under a jump line at 0.825 + 1.25 × 2.4.
    for (const bool half : {false, true}) {
        Trial trial("catch-wall");
        trial.input.m_Repeat.m_dJumpH1 = 2.4;
        trial.input.m_Repeat.m_bFenceHalf = half;
        const CCalcRet& candidate = trial.At(9);
        EXPECT_NEAR(candidate.m_dFenceMinH, half ? 1.425 * 1.5 : 1.425, 1e-9);
        // The same fence passes against 1.425 and fails against 1.425 × 1.5 = 2.1375.
        EXPECT_EQ(candidate.m_nJudgeFence, VerdictOf(!half));
    }
}
