// Chapter 8 of the stability report: the collapsed soil at rest behind the wall. Its own wedge (R0) and that of the
// whole face (R1), their weights and formulas, and how R0 is shared out over the wall.
#include "report/figures/Figures.h"
#include "report/stability/Wedge.h"

namespace {

// The weights of the blocks of a wedge of load case 5, whose soil may be ground (γ) and collapsed soil (γd), each
// above and below the water. Returns the number of the weight block, or −1 for a wedge that has none.
int PutDepositWeights(const Sheet& sheet, const AnteiCase& subject, const std::vector<DOATU_BUBUN>& blocks,
                      bool withGround)
{
    const int count = int(blocks.size());
    if (count < 1 || count > 3)
        return -1;
    const double deduct = subject.constants.m_dGanmaDeduct;
    const double collapsed = subject.pImpact ? subject.pImpact->m_dGamma : NO_VALUE;
    sheet[40] = NIn(subject.earth.m_dGamma, 6, 62);
    sheet[319] = NIn(subject.earth.m_dGamma - deduct, 6, 62);
    sheet[320] = EnteredNum(deduct, 1);
    sheet[420] = EnteredNum(collapsed, 1);
    sheet[426] = NBk(collapsed - deduct, 3);
    bool wet = false;
    for (int i = 0; i < count; ++i) {
        const DOATU_BUBUN& block = blocks[i];
        if (withGround) {
            sheet[460 + i] = NBk(block.dA1, 3);
            sheet[465 + i] = NBk(block.dA2, 3);
        }
        sheet[470 + i] = NBk(block.dA3, 3);
        sheet[475 + i] = NBk(block.dA4, 3);
        wet |= block.dA4 != 0.0 || (withGround && block.dA2 != 0.0);
        sheet[302 + i] = NBk(block.Weight(), 3);
        sheet[741 + i] = NBk(block.dW, 3);
    }
    sheet[301] = NBk(blocks[0].Weight(), 3);
    const bool loaded = PutSurcharges(sheet, blocks, subject.loads);
    return 5 * (count - 1) + 2 + (wet ? 1 : 0) + (loaded ? 2 : 0);
}

} // namespace

void CStageManage::SetInsatuAntei_8_Houkai(const AnteiCase& subject)
{
    if (!subject.pRet || !subject.pImpact)
        return;
    const CImpact& conditions = *subject.pImpact;
    const bool wholeWall = subject.pos == AnteiCase::kWholeWall;
    Sheet sheet(*this, "Antei_8_HoukaiTaiseki.qfm");
    PutSubject(sheet, subject);
    if (wholeWall) {
        Sheet(*this, "Antei_8_HoukaiFlow.qfm").Emit(0);
        sheet[450] = AngleText(conditions.m_dOmegaFrom);
        sheet[451] = AngleText(conditions.m_dOmegaTo);
        sheet[455] = AngleText(conditions.m_dOmegaStep);
        sheet[456] = EnteredNum(conditions.m_dPhi, 1);
        sheet[457] = EnteredNum(conditions.m_dGamma, 1);
        EmitImpactWallBlock(sheet, subject.WallNumber(), 6, kKeepWithNext);
        sheet.Emit(conditions.m_bFixAngle ? 7 : 8);
    }

    const CAntei& antei = subject.antei;
    if (!antei.m_Doatu.bData)
        return;
    const std::vector<DOATU_SIKOU>& trials = antei.m_HoukaiSikouArray;
    const int count = int(trials.size());
    if (count > 1)
        sheet.BreakPage();
    sheet.Emit(9);
    EmitTrials(sheet, trials, antei.m_dHoukaiOmega, 490, 10);
    sheet[452] = AngleText(antei.m_dHoukaiOmega);
    sheet[738] = antei.m_bHoukaiOmegaAtEnd && count > 1 ? "最大土圧は試行範囲の端で生じている。範囲の外に、より大きな"
                                                          "土圧を与えるすべり角がある場合がある。"
                                                        : "";
    if (count > 1) {
        // Named for this result alone, as the graph of the whole face is.
        sheet[739] = FigureName("土圧関係図", LOADCASE_HOUKAI_BUBUN, subject.pos);
        sheet.Emit(12);
    }
    sheet.BreakPage();
}

void CStageManage::SetInsatuAntei_8_HoukaiWeight(const AnteiCase& subject)
{
    if (!subject.pRet || !subject.pImpact)
        return;
    const CAntei& antei = subject.antei;
    const std::vector<DOATU_BUBUN>& blocks = antei.m_HoukaiBubunArray;
    Sheet sheet(*this, "Antei_8_HoukaiWeight1.qfm");
    PutSubject(sheet, subject);
    const int weightBlock = PutDepositWeights(sheet, subject, blocks, false);
    if (weightBlock < 0)
        return;
    sheet.Emit(weightBlock);

    // The plane of the collapsed soil alone: that of the whole face below the crest, or the vertical behind a head.
    Sheet formula(*this, "Antei_8_HoukaiWeight2.qfm");
    PutAlphaWithSign(formula, antei.m_dHoukaiAlpha);
    formula[424] = NBk(std::abs(antei.m_dHoukaiAlpha), 3);
    formula[740] = NBk(antei.m_dHoukaiAlpha, 3);
    formula[306] = NBk(antei.m_dHoukaiA, 3);
    formula[309] = NBk(antei.m_dHoukaiP, 3);
    formula[452] = AngleText(antei.m_dHoukaiOmega);
    formula[421] = EnteredNum(subject.pImpact->m_dPhi, 1);
    formula[422] = NBk(antei.m_dDeltaD, 3);
    formula[423] = NBk(antei.m_dDeltaDDash, 3);
    formula[425] = NBk(antei.m_dHoukaiH, 2);
    formula[730] = NBk(antei.m_dHoukaiX, 3);
    formula[732] = NBk(antei.m_dDelta1, 3);
    formula[735] = NBk(antei.m_dHoukaiAlpha + antei.m_dDeltaD, 3);
    formula.Emit(blocks.size() == 1 ? 0 : 1);

    const KAJU_SYUUKEI& alone = antei.m_HoukaiKaju[0];
    formula[482] = NBk(alone.dH, 3);
    formula[483] = NBk(alone.dV, 3);
    formula[453] = NBk(antei.m_dHoukaiB, 3);
    formula[454] = NBk(antei.m_dHoukaiC, 3);
    formula[448] = NBk(antei.m_dPocketDepth, 3);
    // Below the pocket floor a section takes the triangle whole, and the page on its share has nothing to say.
    const bool belowTheDeposit = subject.pos != AnteiCase::kWholeWall && antei.m_dPocketDepth >= antei.m_dHoukaiH;
    if (!belowTheDeposit)
        formula.Emit(2);
}

void CStageManage::SetInsatuAntei_8_Hekimen(const AnteiCase& subject)
{
    if (!subject.pRet)
        return;
    Sheet sheet(*this, "Antei_8_Hekimen.qfm");
    PutSubject(sheet, subject);
    EmitImpactWallBlock(sheet, subject.WallNumber(), 11, kKeepWithNext);
    const CCalcCond& earth = subject.earth;
    sheet[61] = AngleText(earth.m_dOmegaFrom);
    if (earth.m_bFixAngle) {
        sheet.Emit(12);
    } else {
        sheet[62] = AngleText(earth.m_dOmegaTo);
        sheet[63] = AngleText(earth.m_dOmegaStep);
        sheet.Emit(13);
    }
    SetInsatuAntei_3_DoatuGraph(subject);
}

void CStageManage::SetInsatuAntei_8_HekimenWeight(const AnteiCase& subject)
{
    if (!subject.pRet)
        return;
    const CAntei& antei = subject.antei;
    Sheet sheet(*this, "Antei_8_HekimenWeight.qfm");
    PutSubject(sheet, subject);
    const int weightBlock = PutDepositWeights(sheet, subject, antei.m_BubunArray, true);
    if (weightBlock < 0)
        return;
    sheet.Emit(weightBlock);

    Sheet formula(*this, "Antei_3_DoatuPow.qfm");
    const int count = PutWedgeFormula(formula, antei, subject.earth.m_dPhi);
    if (count <= 2)
        PutAlphaWithSign(formula, antei.m_dAlpha);
    formula.Emit(WedgeFormulaBlock(0, count, antei.m_nBubunType));
    formula.Emit(20);
    formula.BreakPage();
}

void CStageManage::SetInsatuAntei_8_Syuukei(const AnteiCase& subject)
{
    if (!subject.pRet)
        return;
    const CAntei& antei = subject.antei;
    Sheet first(*this, "Antei_8_Syuukei1.qfm");
    PutSubject(first, subject);
    PutCollapsedShares(first, antei);
    // How R0 is shared out: o of the deposit stands against the wall, f above the crest.
    const double depth = antei.m_dHoukaiH;
    const double against = std::min(depth, antei.m_dPocketDepth);
    first[486] = NBk(against, 3);
    first[487] = NBk(depth - against, 3);
    first[488] = NBk(depth, 2);
    first[489] = NBk(subject.pRet->m_dPocketH, 3);
    first.Emit(0);

    PutCollapsedTally(first, antei);

    // The share on the fence exists only where the deposit rises above the crest.
    const bool aboveTheCrest = depth > antei.m_dPocketDepth;
    EmitImpactWallBlock(Sheet(*this, aboveTheCrest ? "Antei_8_Syuukei3.qfm" : "Antei_8_Syuukei2.qfm"),
                        subject.WallNumber(), 11, kKeepWithNext);
    first.BreakPage();
}
