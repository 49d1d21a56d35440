/*
 * Turns a load case's inputs and results into text in numbered template fields, so that several
 * chapters show the same quantity in the same form. Apart from the helpers that return text, the
 * functions write into the caller's sheet and leave the printing to the caller's Emit; only the
 * listing of the trials prints its own rows. Some return a count or a flag by which the caller can
 * tell what there is to print.
 */
#include "report/stability/Fields.h"

#include "report/figures/Figures.h"

QString ImpactCaption(int kase)
{
    return kase == LOADCASE_SYOUGEKI ? "（衝撃力作用時）" : kase == LOADCASE_HOUKAI_TAISEKI ? "（崩壊土砂堆積時）" : "";
}

QString DoatuKindText(const CCalcCond& earth)
{
    return earth.m_nDoatuKind == CCalcCond::kCut ? "切土部土圧" : "盛土部土圧";
}

QString OmegaRangeText(bool fixed, double from, double to, double step)
{
    // Without an end or a pitch there is one trial as well.
    if (fixed || !HasValues(to, step))
        return AngleText(from) + "°(固定)";
    return QString("%1～%2(増分ピッチ %3)").arg(AngleText(from), AngleText(to), AngleText(step));
}

// Must be called again when the report passes from load case 4 to load case 5, or the chapters
// that follow would still carry the earlier case in these fields.
void PutSubject(const Sheet& sheet, const AnteiCase& subject)
{
    sheet[700] = FigureName("", subject.kase, subject.pos);
    sheet[701] = QString::number(subject.kase);
    // Positions count from 0 but are printed from 1; the whole wall has no number.
    sheet[702] = subject.pos == AnteiCase::kWholeWall ? "" : QString::number(subject.pos + 1);
}

void PutDimensions(const Sheet& sheet, const CForm& form)
{
    // The number advances for an unused dimension too, so each keeps its own field: the lengths
    // take 10 to 19, the gradients 20 and 21.
    int field = 10;
    for (const auto length : {&CForm::m_dH1, &CForm::m_dH2, &CForm::m_dH3, &CForm::m_dH4, &CForm::m_dB1, &CForm::m_dB2,
                              &CForm::m_dB3, &CForm::m_dB4, &CForm::m_dB5, &CForm::m_dW1})
        sheet[field++] = form.Uses(length) ? NDim(form.*length, 62) : "";
    for (const auto gradient : {&CForm::m_dN1, &CForm::m_dN2})
        sheet[field++] = form.Uses(gradient) ? NDim(form.*gradient, 63) : "";
}

void PutUnitWeights(const Sheet& sheet, const CForm& form, const CProperty& constants)
{
    if (form.GetActiveYohekiKind() != YOHEKI_CRIB) {
        sheet[30] = NIn(constants.m_dGanmaC, 4, 60);
        return;
    }
    int field = 31;
    for (const double weight : constants.m_dGanmaIgeta)
        sheet[field++] = NIn(weight, 4, 60);
}

// Parts and their results are matched by index. A column has room for five parts, as 101 to 105
// with the total in 106; a sixth would land on the field of the total.
int PutSelfWeight(const Sheet& sheet, const CAntei& antei, const CForm& form)
{
    const std::vector<WallPart> parts = form.Parts();
    for (int i = 0; i < std::ssize(parts); ++i) {
        const KAJU_SYUUKEI& part = antei.m_JijuParts[i];
        sheet[710 + i] = parts[i].name;
        sheet[101 + i] = N3(part.dA);
        sheet[111 + i] = N3(part.dV);
        sheet[121 + i] = N3(part.dX);
        sheet[131 + i] = N3(part.dVX);
    }
    sheet[106] = N3(antei.m_Jiju.dA);
    sheet[116] = N3(antei.m_Jiju.dV);
    sheet[136] = N3(antei.m_Jiju.dVX);
    sheet[141] = N3(antei.m_Jiju.dX);
    return int(parts.size());
}

void PutInertia(const Sheet& sheet, const CAntei& antei, const CProperty& constants)
{
    sheet[68] = NIn(constants.m_dKh, 4, 63);
    sheet[69] = N3(antei.m_dTheta);
    // Stops at the first part without data, so the parts have to be filled from the front without
    // gaps.
    for (int i = 0; i < std::ssize(antei.m_JijuParts) && antei.m_JijuParts[i].bData; ++i) {
        const KAJU_SYUUKEI& part = antei.m_JijuParts[i];
        sheet[146 + i] = N3(part.dH);
        sheet[156 + i] = N3(part.dY);
        sheet[166 + i] = N3(part.dHY);
    }
    sheet[151] = N3(antei.m_Jiju.dH);
    sheet[171] = N3(antei.m_Jiju.dHY);
    sheet[176] = N3(antei.m_Jiju.dY);
}

bool PutWallLoads(const Sheet& sheet, const CAntei& antei, const CKajuCond& loads)
{
    bool any = false;
    for (int k = 0; k < CKajuCond::kCount; ++k) {
        const KAJU_SYUUKEI& row = antei.m_OtherKaju[k];
        const bool acts = row.bData == 1;
        any |= acts;
        sheet[225 + k] = acts ? loads.m_OtherKaju[k].m_strName : "";
        // Each quantity takes a run of kCount fields: dH of load k goes to 240 + k, its dV to 240
        // + kCount + k, and so on. The order of the list below fixes the layout.
        int field = 240 + k;
        for (const double value : {row.dH, row.dV, row.dVX, row.dHY, row.dX, row.dY}) {
            sheet[field] = acts ? N3(value) : "";
            field += CKajuCond::kCount;
        }
    }
    return any;
}

void PutForceRow(const Sheet& sheet, const QString& name, const KAJU_SYUUKEI& row, ForceSides sides)
{
    // A side left out by the mask, or without a force, loses its arm and moment too. Stepping by
    // two interleaves the sides: vertical in 351, 353 and 355, horizontal in 352, 354 and 356.
    const auto putSide = [&](int field, bool shown, double force, double arm, double moment) {
        shown = shown && HasValue(force);
        sheet[field] = shown ? N3(force) : "－  ";
        sheet[field + 2] = shown ? N3(arm) : "－  ";
        sheet[field + 4] = shown ? N3(moment) : kDash;
    };
    sheet[0] = name;
    putSide(351, sides & kVertical, row.dV, row.dX, row.dVX);
    putSide(352, sides & kHorizontal, row.dH, row.dY, row.dHY);
}

void PutForceTotals(const Sheet& sheet, const KAJU_SYUUKEI& total)
{
    sheet.Put(357, {N3(total.dV), N3(total.dVX), N3(total.dH), N3(total.dHY)});
}

// Prints the governing trial with up to five neighbours on each side. Of 30 trials with the peak
// at index 20, rows 15 to 25 appear; with the peak at index 2, only rows 0 to 7.
void EmitTrials(const Sheet& sheet, const std::vector<DOATU_SIKOU>& trials, double governing, int firstField, int block)
{
    constexpr int kEachSide = 5;
    const int count = int(trials.size());
    int peak = 0;
    for (int i = 0; i < count; ++i) {
        // The comparison is exact, so the governing angle has to be the very value stored in a
        // trial, not one rounded or recalculated. Among equal angles the last is marked.
        if (trials[i].dOmega == governing)
            peak = i;
    }
    for (int i = std::max(0, peak - kEachSide); i < std::min(count, peak + kEachSide + 1); ++i) {
        const DOATU_SIKOU& trial = trials[i];
        sheet.Put(firstField, {AngleText(trial.dOmega), N3(trial.dP), N3(trial.dSikouA), N3(trial.dSikouB),
                               i == peak ? "最大土圧" : ""});
        sheet.Emit(block);
    }
}

bool PutSurcharges(const Sheet& sheet, const std::vector<DOATU_BUBUN>& blocks, const CKajuCond& loads)
{
    // Also true for an empty list, so without blocks nothing is written and the caller gets false.
    if (std::ranges::all_of(blocks, [](const DOATU_BUBUN& block) { return block.dQSum == 0.0; }))
        return false;
    // One entry per block, so at most three blocks can be passed.
    constexpr int kFirstField[] = {321, 328, 333};
    for (int i = 0; i < CKajuCond::kCount; ++i) {
        const TOP_KAJU& load = loads.m_TopKaju[i];
        sheet[200 + i] = load.m_strName;
        sheet[205 + i] = load.IsNamed() ? NIn(load.m_dQ, 5, 60) : "";
        for (int k = 0; k < std::ssize(blocks); ++k) {
            const double force = blocks[k].dQ[i];
            sheet[kFirstField[k] + i] = load.IsNamed() ? N3(force) : "";
            // Force divided by intensity: 15 under a load of 10 gives 1.5. A load of zero or less
            // shows 0 instead of being divided by.
            sheet[715 + 5 * k + i] = load.IsNamed() ? N3(load.m_dQ > 0.0 ? force / load.m_dQ : 0.0) : "";
        }
    }
    for (int k = 0; k < std::ssize(blocks); ++k)
        sheet[340 + k] = N3(blocks[k].dQSum);
    return true;
}

void PutAlphaWithSign(const Sheet& sheet, double alpha)
{
    // The sign is printed apart from the magnitude and is the reverse of alpha's own: -5 gives "＋"
    // and 5, while zero and above give "－".
    sheet[305] = alpha < 0.0 ? "＋" : "－";
    sheet[54] = N3(std::abs(alpha));
}

void PutCollapsedShares(const Sheet& sheet, const CAntei& antei)
{
    // Row 1 goes before row 0 here. Row 5 appears again as the last row of the tally.
    const auto& shares = antei.m_HoukaiKaju;
    sheet.Put(480, {NBk(shares[1].dH, 3), NBk(shares[1].dV, 3), NBk(shares[0].dH, 3), NBk(shares[0].dV, 3),
                    NBk(shares[5].dH, 3), NBk(shares[5].dV, 3)});
}

void PutCollapsedTally(const Sheet& sheet, const CAntei& antei)
{
    // Rows 2 to 5 fill the first four fields of each run; the fifth, such as 505 after 501 to 504,
    // is for the total. The arms have none.
    for (int k = 0; k < 4; ++k) {
        const KAJU_SYUUKEI& row = antei.m_HoukaiKaju[2 + k];
        sheet[501 + k] = NBk(row.dV, 3);
        sheet[511 + k] = NBk(row.dX, 3);
        sheet[521 + k] = NBk(row.dVX, 3);
        sheet[531 + k] = NBk(row.dH, 3);
        sheet[541 + k] = NBk(row.dY, 3);
        sheet[551 + k] = NBk(row.dHY, 3);
    }
    // The total is the earth pressure as already calculated, not a sum of the four rows made here.
    const KAJU_SYUUKEI& total = antei.m_Doatu;
    sheet[505] = NBk(total.dV, 3);
    sheet[525] = NBk(total.dVX, 3);
    sheet[535] = NBk(total.dH, 3);
    sheet[555] = NBk(total.dHY, 3);
}
