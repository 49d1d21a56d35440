// Chapter 3 of the stability report: where the earth pressure acts, the trial wedges, the weights of the governing
// wedge and its earth-pressure formula. The list of trial wedges also serves chapters 8 and 9 and the wall on fill.
#include "report/figures/Figures.h"
#include "report/stability/Wedge.h"

namespace {

constexpr const char* kDoatuPos = "Antei_3_DoatuPos.qfm";
constexpr const char* kDoatuGraph = "Antei_3_DoatuGraph.qfm";
constexpr const char* kDoatuWeight = "Antei_3_DoatuWeight.qfm";
constexpr const char* kDoatuPow = "Antei_3_DoatuPow.qfm";

bool IsNormalHeading(int kase)
{
    return kase == LOADCASE_USUAL || kase == LOADCASE_USUAL_TAISEKI || kase == LOADCASE_SYOUGEKI ||
           kase == LOADCASE_HOUKAI_TAISEKI || kase == LOADCASE_KOTEI;
}

// The block with the graph of each load case; those of the collapsed soil alone have their own page.
int GraphBlock(int kase)
{
    switch (kase) {
    case LOADCASE_USUAL:
        return 4;
    case LOADCASE_USUAL_TAISEKI:
        return 5;
    case LOADCASE_JISIN:
        return 6;
    case LOADCASE_JISIN_TAISEKI:
        return 7;
    case LOADCASE_KOTEI:
        return 8;
    case LOADCASE_SYOUGEKI:
        return 9;
    case LOADCASE_HOUKAI_TAISEKI:
        return 10;
    default:
        return -1;
    }
}

} // namespace

int EarthWallBlock(int wallNumber)
{
    if (wallNumber >= 0 && wallNumber <= 4)
        return wallNumber;
    return wallNumber == 9 || wallNumber == 10 ? 9 : -1;
}

void EmitImpactWallBlock(const Sheet& sheet, int wallNumber, int k, BlockFlag flag)
{
    if (wallNumber < 0 || wallNumber > 4)
        return;
    // The wall's figure stays with the text after it, which alone would stand on a page of its own.
    sheet.Emit(wallNumber, kKeepWithNext);
    sheet.Emit(k, flag);
}

int WedgeFormulaBlock(int group, int blocks, int bubunType)
{
    if (blocks < 1 || blocks > 3)
        return -1;
    return group + (blocks == 3 ? 2 + (bubunType != 0) : blocks - 1);
}

int PutWedgeFormula(const Sheet& sheet, const CAntei& antei, double phi)
{
    const std::vector<DOATU_BUBUN>& blocks = antei.m_BubunArray;
    const int count = int(blocks.size());
    sheet[309] = N3(antei.m_dDoatuP);
    sheet[61] = AngleText(antei.m_dOmega);
    sheet[41] = NIn(phi, 4, 60);
    sheet[54] = N45(antei.m_dAlpha, 7, 62);
    sheet[740] = N45(antei.m_dAlpha, 7, 62);
    sheet[50] = N45(antei.m_dDelta, 6, 62);
    sheet[69] = N45(antei.m_dTheta, 6, 62);
    if (count >= 1)
        sheet[301] = N3(blocks[0].Weight());
    if (count >= 2) {
        sheet[302] = N3(blocks[0].Weight());
        sheet[303] = N3(blocks[1].Weight());
        sheet[52] = N45(antei.m_dDeltaDash, 6, 62);
        sheet[306] = N45(antei.m_dBubunA, 6, 62);
        sheet[730] = N3(antei.m_dBubunX);
        sheet[732] = N45(antei.m_dDelta1, 6, 62);
    }
    if (count >= 3) {
        sheet[304] = N3(blocks[2].Weight());
        if (antei.m_nBubunType == 0)
            sheet[308] = N45(antei.m_dBubunC, 6, 62);
        else
            sheet[307] = N45(antei.m_dBubunB, 6, 62);
        sheet[731] = N3(antei.m_dBubunXu);
    }
    // The components by which the earth pressure enters the stability.
    const double direction = antei.m_dAlpha + antei.m_dDelta;
    sheet[733] = N3(antei.m_Doatu.dH);
    sheet[734] = N3(antei.m_Doatu.dV);
    sheet[735] = N45(direction, 7, 62);
    return count;
}

void CStageManage::SetInsatuAntei_3_DoatuPos(const AnteiCase& subject)
{
    const CAntei& antei = subject.antei;
    if (!antei.m_Doatu.bData)
        return;
    const int kase = subject.kase;
    Sheet sheet(*this, kDoatuPos);
    PutSubject(sheet, subject);
    sheet[300] = DoatuKindText(subject.earth);
    sheet[182] = N45(antei.m_Doatu.dY, 6, 62);
    // With the pocket full the soil stands to the crest.
    sheet[183] = IsTaisekiCase(kase) ? "0.000" : N45(antei.m_dPocketDepth, 6, 62);
    sheet[400] = kase == LOADCASE_SYOUGEKI ? "（衝撃力作用時）" : "";
    sheet.Emit(11, kKeepWithNext);

    sheet[181] = N45(antei.m_Doatu.dX, 6, 62);
    if (const int block = EarthWallBlock(subject.WallNumber()); block >= 0)
        sheet.Emit(block, kKeepWithNext);
    sheet.Emit(IsJisinCase(kase) ? 13 : 12, kKeepWithNext);

    const CCalcCond& earth = subject.earth;
    sheet[61] = AngleText(earth.m_dOmegaFrom);
    if (earth.m_bFixAngle) {
        sheet.Emit(14);
    } else {
        sheet[62] = AngleText(earth.m_dOmegaTo);
        sheet[63] = AngleText(earth.m_dOmegaStep);
        sheet.Emit(15);
    }
}

void CStageManage::SetInsatuAntei_3_DoatuGraph(const AnteiCase& subject)
{
    const CAntei& antei = subject.antei;
    if (!antei.m_Doatu.bData)
        return;
    const int kase = subject.kase;
    const bool wholeWall = subject.pos == AnteiCase::kWholeWall;
    const std::vector<DOATU_SIKOU>& trials = antei.m_SikouArray;
    const int count = int(trials.size());

    Sheet sheet(*this, kDoatuGraph);
    PutSubject(sheet, subject);
    if (count > 1 && wholeWall)
        sheet.BreakPage();
    sheet[400] = ImpactCaption(kase);
    sheet[69] = N45(antei.m_dTheta, 6, 62);
    sheet.Emit(IsNormalHeading(kase) ? 0 : 1);
    EmitTrials(sheet, trials, antei.m_dOmega, 280, 2);

    sheet[738] = antei.m_bOmegaAtEnd && count > 1
                     ? "最大土圧は試行範囲の端で生じている。範囲の外に、より大きな土圧を与える"
                       "すべり角がある場合がある。"
                     : "";
    if (count > 1) {
        sheet[61] = AngleText(antei.m_dOmega);
        // The frame is named for this result alone, so that a graph never lands in the frame of another position.
        sheet[739] = FigureName("土圧関係図", kase, subject.pos);
        if (const int block = GraphBlock(kase); block >= 0)
            sheet.Emit(block);
    }
    if (wholeWall || count > 1)
        sheet.BreakPage();
}

void CStageManage::SetInsatuAntei_3_DoatuWeight(const AnteiCase& subject)
{
    const CAntei& antei = subject.antei;
    if (!antei.m_Doatu.bData)
        return;
    Sheet sheet(*this, kDoatuWeight);
    PutSubject(sheet, subject);
    sheet[400] = ImpactCaption(subject.kase);
    sheet[61] = AngleText(antei.m_dOmega);
    const std::vector<DOATU_BUBUN>& blocks = antei.m_BubunArray;
    const int count = int(blocks.size());
    if (count < 1 || count > 3)
        return;

    // The surcharges act under impact only when the conditions say so; the loads of the subject are already those.
    const bool loaded = PutSurcharges(sheet, blocks, subject.loads);
    // Any block below the water shows the reduced weight, so that each W can be followed.
    const bool wet = std::ranges::any_of(blocks, [](const DOATU_BUBUN& block) { return block.dA2 != 0.0; });

    const int first = count == 1 ? 0 : 1;
    sheet[40] = NIn(subject.earth.m_dGamma, 6, 62);
    for (int k = 0; k < count; ++k) {
        sheet[311 + first + k] = N3(blocks[k].dA1);
        sheet[301 + first + k] = N3(blocks[k].Weight());
        sheet[741 + k] = N3(blocks[k].dW);
    }
    if (wet) {
        for (int k = 0; k < count; ++k)
            sheet[315 + first + k] = N3(blocks[k].dA2);
        sheet[319] = NIn(subject.earth.m_dGamma - subject.constants.m_dGanmaDeduct, 6, 62);
        sheet[320] = NIn(subject.constants.m_dGanmaDeduct, 6, 62);
    }
    const int base = 5 * (count - 1) + 2;
    sheet.Emit(base + (loaded ? 2 : 0) + (wet ? 1 : 0));
}

void CStageManage::SetInsatuAntei_3_DoatuPow(const AnteiCase& subject)
{
    const CAntei& antei = subject.antei;
    const bool wholeWall = subject.pos == AnteiCase::kWholeWall;
    Sheet sheet(*this, kDoatuPow);
    if (!antei.m_Doatu.bData) {
        if (wholeWall)
            sheet.BreakPage();
        return;
    }
    const int count = int(antei.m_BubunArray.size());
    if (count < 1)
        return;
    PutSubject(sheet, subject);
    sheet[400] = ImpactCaption(subject.kase);
    PutWedgeFormula(sheet, antei, subject.earth.m_dPhi);
    sheet[737] = NIn(subject.constants.m_dKh, 4, 63);

    const int kase = subject.kase;
    const bool seismic = subject.IsSeismic();
    const bool cohesive = subject.Cohesion() != 0;
    if (kase <= LOADCASE_SYOUGEKI || kase == LOADCASE_KOTEI) {
        if (cohesive) {
            sheet[42] = NIn(subject.earth.m_dC, 4, 60);
            sheet[310] = N3(antei.m_dL);
            sheet[736] = HasValue(antei.m_dZc) ? N3(antei.m_dZc) : "";
        }
        const int group = (seismic ? 8 : 0) + (cohesive ? 4 : 0);
        // These formulas write α as a size after its sign.
        if (count == 1 || (count == 2 && group == 0))
            PutAlphaWithSign(sheet, antei.m_dAlpha);
        if (const int block = WedgeFormulaBlock(group, count, antei.m_nBubunType); block >= 0)
            sheet.Emit(block);
        sheet.Emit(20);
    }
    if (wholeWall)
        sheet.BreakPage();
}
