// Chapter 6 of the stability report: the forces on the wall, their resultant and the checks of sliding, overturning
// and bearing, and before them in load case 4 the force of the moving soil.
#include "report/stability/Wedge.h"

namespace {

constexpr const char* kCalculation = "Antei_6_Calculation.qfm";
constexpr const char* kCalculation2 = "Antei_6_Calculation2.qfm";

// The sentence on the allowed range of e, split over fields 366 and 367.
struct RangeSentence {
    int kase;
    const char* first;
    const char* second;
};
// Searched for the cases that IsNormalStability refuses. The break between the halves differs from
// row to row and falls inside a word in the last one, so both halves must be edited together.
constexpr RangeSentence kRangeSentences[] = {
    {LOADCASE_JISIN, "地震時の場合、この値が底版中央の底版幅2/3の範囲内になければならない。すなわち、偏心距離 e は",
     "次式を満足しなければならない。"},
    {LOADCASE_JISIN_TAISEKI,
     "地震時の場合、この値が底版中央の底版幅2/3の範囲内になければならない。すなわち、偏心距離 e は",
     "次式を満足しなければならない。"},
    {LOADCASE_SYOUGEKI, "衝撃力作用時の場合、この値が底版中央の底版幅2/3の範囲内になければならない。すなわち、偏心距離",
     " e は次式を満足しなければならない。"},
    {LOADCASE_HOUKAI_TAISEKI,
     "崩壊土砂堆積時の場合、この値が底版中央の底版幅2/3の範囲内になければならない。すなわち、偏心距",
     "離 e は次式を満足しなければならない。"},
};

// Narrower than IsNormalHeading of chapter 3: impact and collapsed soil take the range sentences
// here, not the normal ones.
bool IsNormalStability(int kase)
{
    return kase == LOADCASE_USUAL || kase == LOADCASE_USUAL_TAISEKI || kase == LOADCASE_KOTEI;
}

// Any verdict other than HANTEI_OK, a missing one included, gives `otherwise`.
QString Holds(int verdict, const char* sign, const char* otherwise)
{
    return verdict == HANTEI_OK ? sign : otherwise;
}

// A ground reaction, to the hundredth, so that a value just over the allowed one does not print as equal to it.
QString Reaction(double q)
{
    return N45(q, 8, 63);
}

} // namespace

// Prints the force table row by row, then the totals, then the three checks. Verdicts, signs and
// sentences come from the judgements stored in the result; nothing is judged again from the
// rounded figures. Fields must be set before the Emit of the block that shows them, since some are
// filled anew further down.
void CStageManage::SetInsatuAntei_6_Calculation(const AnteiCase& subject)
{
    const int kase = subject.kase;
    const CAntei& antei = subject.antei;
    const CForm& form = subject.form;
    const bool crib = form.GetActiveYohekiKind() == YOHEKI_CRIB;
    Sheet sheet(*this, kCalculation);
    PutSubject(sheet, subject);

    sheet[400] = ImpactCaption(kase);
    sheet.Emit(0);

    // In an earthquake the dead weight also has a horizontal part, so its row fills both sides.
    PutForceRow(sheet, "自重", antei.m_Jiju, IsJisinCase(kase) ? kBothSides : kVertical);
    sheet.Emit(1);
    if (antei.m_Doatu.bData == 1) {
        PutForceRow(sheet, "土圧", antei.m_Doatu);
        sheet.Emit(1);
    }
    if (antei.m_Suiatu.bData == 1) {
        PutForceRow(sheet, "水圧", antei.m_Suiatu);
        sheet.Emit(1);
    }
    // The index pairs each calculated load with its name, so subject.loads must be the conditions
    // that this result was calculated with.
    for (int i = 0; i < CKajuCond::kCount; ++i) {
        if (antei.m_OtherKaju[i].bData == 1) {
            PutForceRow(sheet, subject.loads.m_OtherKaju[i].m_strName, antei.m_OtherKaju[i]);
            sheet.Emit(1);
        }
    }
    if (antei.m_Syougeki.bData == 1) {
        PutForceRow(sheet, "衝撃力", antei.m_Syougeki, kHorizontal);
        sheet.Emit(1);
    }

    const KAJU_SYUUKEI& total = antei.m_Goukei;
    PutForceTotals(sheet, total);
    sheet.Emit(2);

    sheet[381] = N45(antei.m_dD, 7, 62);
    sheet[388] = "以上より安定度を照査する。";
    sheet.Emit(3);

    // Sliding. Without a horizontal force the wall cannot slide, and the other checks still decide.
    sheet[55] = NIn(antei.m_dMu, 4, 63);
    sheet[56] = NIn(antei.m_dCb, 4, 60);
    sheet[15] = NDim(form.m_dB2, 62);
    // The wall on fill has no required factor of its own here and takes that of the normal case.
    sheet[81] = NIn(RequiredSlidingFs(subject.constants, kase == LOADCASE_KOTEI ? LOADCASE_USUAL : kase), 3, 60);
    sheet[373] = Hantei(antei.m_nJudgeKatudo);
    const bool slides = antei.m_nJudgeKatudo != HANTEI_OK;
    sheet[374] = slides ? "よって、滑動に対し不安定である。" : "よって、滑動に対し安定である。";
    // The verdict fields are filled before this branch, so they are ready for either block; the
    // factor and its sign are set just for block 4.
    if (total.dH == 0.0) {
        sheet.Emit(16);
    } else {
        // Cut down, as safety factors are: a factor just under the required one never prints as equal to it.
        sheet[371] = NBF(antei.m_dFsKatudo, 6, 13);
        // The sign follows the stored verdict, not the printed factor, so it cannot contradict the
        // sentence in field 374.
        sheet[372] = slides ? "＜" : "≧";
        sheet.Emit(4);
    }

    // Overturning
    sheet[382] = N45(antei.m_dE, 6, 62);
    sheet.Emit(5, kKeepWithNext);
    sheet[384] = N45(antei.m_dEa, 6, 62);
    // Field 383 holds the size of e without its sign; a crib wall is printed with blocks 8 or 9
    // and does not get it.
    if (!crib)
        sheet[383] = N45(std::abs(antei.m_dE), 6, 62);
    const bool stands = antei.m_nJudgeE == HANTEI_OK;
    sheet[385] = stands ? "≦" : "＞";
    sheet[387] = stands ? "よって、転倒に対し安定である。" : "よって、転倒に対し不安定である。";
    sheet[386] = Hantei(antei.m_nJudgeE);
    sheet[641] = N45(antei.m_dEBack, 6, 62);
    // True when the result has a value for m_dEBack and the overturning check holds. A failed
    // check therefore takes the ordinary block, even with that value present.
    const bool restsBehind = HasValue(antei.m_dEBack) && stands;
    // The crib is tested first, so it keeps its own block even when restsBehind is true.
    if (IsNormalStability(kase)) {
        if (crib)
            sheet.Emit(8);
        else if (restsBehind)
            Sheet(*this, kCalculation2).Emit(0);
        else
            sheet.Emit(6);
    } else {
        for (const RangeSentence& sentence : kRangeSentences) {
            if (sentence.kase == kase) {
                sheet[366] = sentence.first;
                sheet[367] = sentence.second;
            }
        }
        // The same choice as for the normal cases, one block further on in each form: 9, 1 and 7
        // in place of 8, 0 and 6.
        if (crib)
            sheet.Emit(9);
        else if (restsBehind)
            Sheet(*this, kCalculation2).Emit(1);
        else
            sheet.Emit(7);
    }

    // Bearing
    sheet[357] = N3(total.dV);
    sheet[391] = Reaction(antei.m_dQ1);
    sheet[393] = Holds(antei.m_nJudgeQ1, "≦", "＞");
    sheet[394] = Hantei(antei.m_nJudgeQ1);
    sheet[89] = Reaction(antei.m_dQa);
    const auto bearingSentence = [](bool holds) {
        return holds ? "よって、支持力に対し安定である。" : "よって、支持力に対し不安定である。";
    };
    // Judged by the first reaction alone; type 0 below replaces the sentence because it has a
    // second one.
    sheet[395] = bearingSentence(antei.m_nJudgeQ1 == HANTEI_OK);
    // The type decides which reactions are printed and in which form. An unknown type prints no
    // bearing block, but the closing verdict still follows.
    switch (antei.m_nQType) {
    case 0:
        sheet[392] = Reaction(antei.m_dQ2);
        sheet[396] = Holds(antei.m_nJudgeQ2, "≦", "＞");
        sheet[397] = Hantei(antei.m_nJudgeQ2);
        // Both reactions must hold. If the first is OK and the second is not, field 393 shows ≦,
        // field 396 shows ＞ and the sentence says unstable.
        sheet[395] = bearingSentence(antei.m_nJudgeQ1 == HANTEI_OK && antei.m_nJudgeQ2 == HANTEI_OK);
        sheet.Emit(10);
        break;
    case 1:
        // Shares block 2 of the second form with the normal cases of type 2.
        if (restsBehind)
            Sheet(*this, kCalculation2).Emit(2);
        else
            sheet.Emit(12);
        break;
    case 2:
        Sheet(*this, kCalculation2).Emit(IsNormalStability(kase) ? 2 : 3);
        break;
    case 3:
        sheet.Emit(11);
        break;
    default:
        break;
    }

    // Impact and collapsed soil name their situation before the verdict; for the other cases the
    // sentence starts with the verdict itself.
    const QString where = kase == LOADCASE_SYOUGEKI         ? "衝撃力作用時において"
                          : kase == LOADCASE_HOUKAI_TAISEKI ? "崩壊土砂堆積時において"
                                                            : "";
    // Takes over field 397, which type 0 used for its second verdict, so this must come after the
    // bearing block has been emitted. The overall judgement is the stored one and is not put
    // together from the checks above.
    sheet[397] = where + (antei.m_nJudge == HANTEI_OK ? "安定構造物である。" : "不安定構造物である。");
    sheet.Emit(15);
}

// Prints the derivation of the impact force. The height of the force is read from the result of
// LOADCASE_SYOUGEKI and not from subject.antei, so that result must exist whichever load case the
// subject holds.
void CStageManage::SetInsatuAntei_6_Syougeki(const AnteiCase& subject)
{
    // The wall on fill carries neither pointer and has no such page.
    if (!subject.pRet || !subject.pImpact)
        return;
    const CImpactRet& impact = subject.pRet->m_ImpactRet;
    const CImpact& conditions = *subject.pImpact;
    const CAntei& antei = *subject.pRet->m_pAntei[LOADCASE_SYOUGEKI];
    Sheet sheet(*this, "Antei_6_Syougeki.qfm");
    PutSubject(sheet, subject);
    // Its heading is that of chapter 6, which may come with no earth pressure, water or load before it.
    sheet[400] = ImpactCaption(LOADCASE_SYOUGEKI);
    sheet[430] = NBk(impact.m_dSyougekiA, 3);
    sheet[431] = NBk(impact.m_dSyougekiB, 3);
    sheet[432] = NBk(impact.m_dSyougekiC, 3);
    sheet[433] = NBk(impact.m_dFsm, 2);
    sheet[434] = NBk(impact.m_dVs, 2);
    sheet[435] = NBk(impact.m_dSyougekiD, 2);
    sheet[436] = NBk(impact.m_dSyougekiE, 2);
    sheet[437] = NBk(antei.m_Syougeki.dY, 3);

    // What the formulas of the force take from the conditions and the slope.
    const double m = (conditions.m_dSigma - 1) * conditions.m_dConc;
    sheet.Put(744, {EnteredNum(conditions.m_dRhoM, 2), EnteredNum(subject.constants.m_dG, 1),
                    EnteredNum(conditions.m_dHsm, 2), NBk(impact.m_dSyamenH, 3), NBk(impact.m_dThetaU, 0),
                    NBk(impact.m_dThetaD, 0)});
    // The last value, m, is worked out here for print: a sigma of 2.6 and a concentration of 0.6
    // give (2.6 − 1) × 0.6 = 0.96.
    sheet.Put(446,
              {NBk(impact.m_dXb, 3), EnteredNum(conditions.m_dSigma, 2), EnteredNum(conditions.m_dConc, 2), NBk(m, 3)});
    sheet.Put(455,
              {EnteredNum(conditions.m_dFb, 3), EnteredNum(conditions.m_dPhi, 1), EnteredNum(conditions.m_dAlpha, 2)});
    sheet.Emit(11);

    // With a force the wall's figure follows and the page ends, even if the wall number has no
    // figure. Without one, block 15 takes their place and the page stays open for what comes next.
    if (impact.m_dFsm > 0.0) {
        sheet.Emit({12, 14});
        EmitImpactWallBlock(sheet, subject.WallNumber(), 13);
        sheet.BreakPage();
    } else {
        sheet.Emit({12, 15});
    }
}
