/*
 * Shows the stress check of one load case for the stem and the toe slab. Each time the page is
 * shown, both parts clear their grids, let PutPositions number and hide the rows, and then fill
 * the positions that have results. Forces take one row for each position, while stresses take a
 * block of rows, one for each check. The allowable stresses come from the case and the increase
 * factor and results from the candidate, so SetCase, SetCalcRet and SetKase must come first.
 */
#include "rundlg/stress/OuryokuSyousaPageDlg.h"

#include "common/GridCells.h"
#include "core/model/Case.h"
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"

#include <cmath>

namespace {

constexpr int kStemRows = 3; // stress rows of a stem position: σc1, σc2, τc
constexpr int kToeRows = 2;  // of a toe position: σct, τc
constexpr int kWidth = 96;

GridCell Caption(const QString& text)
{
    return {.text = text, .align = GridCell::kLeft, .style = GridCell::kCaption};
}

GridCell Value(double value)
{
    return NumberCell(value, 3);
}

GridCell SignCell(int verdict)
{
    // The sign follows from the stored verdict instead of comparing the printed numbers, which are
    // rounded and could look equal.
    return {.text = verdict == HANTEI_OK ? "≦" : verdict == HANTEI_OUT ? "＞" : "－"};
}

// "σ{_c2} = 0.12", or "|σ{_c2}| = 0.35" for a negative stress.
QString Stress(const QString& symbol, double value)
{
    return value < 0.0 ? QString("|%1| = %2").arg(symbol, AdjPtNum(-value, 2))
                       : QString("%1 = %2").arg(symbol, AdjPtNum(value, 2));
}

// An allowable stress times the factor of the load case, as the verdict takes it.
QString Allowable(const QString& symbol, double stress, double factor)
{
    // An allowable stress of 8 with a factor of 1.5 is shown as 12. Without an entered stress the
    // right side stays blank.
    return HasValue(stress) ? QString("%1 = %2").arg(symbol, StressText(stress * factor)) : symbol + " = ";
}

// Sign and verdict are passed separately because a toe position outside the slab shows no sign but
// still shows its stored verdict.
void PutCheck(CSpreadSheet& grid, int row, const QString& value, int sign, const QString& allowable, int verdict)
{
    grid.At(2, row) = Caption(value);
    grid.At(3, row) = SignCell(sign);
    grid.At(4, row) = Caption(allowable);
    grid.At(5, row) = VerdictCell(verdict);
}

std::vector<GridColumn> StressColumns()
{
    return {TextColumn("検討位置", 64), TextColumn("計算値 (N/mm{^2})", 130), TextColumn("符号", 44),
            TextColumn("許容値 (N/mm{^2})", 130), TextColumn("判定", 56)};
}

// Numbers each position once, over its rows, and shows only the positions with results.
void PutPositions(CSpreadSheet& forces, CSpreadSheet& stresses, int rowsEach, const auto& sections, int kase)
{
    for (int pos = 0; pos < std::ssize(sections); ++pos) {
        // Row 0 holds the titles. With three rows each, position index 1 starts at 1 * 3 + 1 = 4
        // and covers rows 4 to 6.
        const int first = pos * rowsEach + 1;
        stresses.At(1, first) = {.text = QString::number(pos + 1)};
        stresses.Join(1, first, 1, rowsEach);
        // Rows are shown again as well as hidden, so a position that gains results reappears when
        // the page is next displayed.
        const bool shown = sections[pos]->CheckCalcData(kase);
        forces.SetRowHidden(pos + 1, !shown);
        for (int row = first; row < first + rowsEach; ++row)
            stresses.SetRowHidden(row, !shown);
    }
}

} // namespace

// The grids have a fixed size: three stem positions with nine stress rows and two toe positions
// with four. Positions without results are hidden later, not removed.
COuryokuSyousaPageDlg::COuryokuSyousaPageDlg()
    : m_SpreadTateF({NumberColumn("軸力\nN (kN)", kWidth), NumberColumn("せん断力\nS (kN)", kWidth),
                     NumberColumn("モーメント\nM (kN･m)", kWidth), NumberColumn("検討位置の幅\nB (m)", kWidth),
                     NumberColumn("つま先からの離れ\nd (m)", kWidth), NumberColumn("偏心距離\ne (m)", kWidth),
                     NumberColumn("単位幅の断面積\nA (m{^2})", kWidth)},
                    {"1", "2", "3"}),
      m_SpreadTateS(StressColumns(), 3 * kStemRows),
      m_labelNoStem("この荷重ケースでは、たて壁の照査を行っていません。"),
      m_SpreadTumaF({NumberColumn("せん断力\nS (kN)", kWidth), NumberColumn("モーメント\nM (kN･m)", kWidth),
                     NumberColumn("つま先版の厚さ\nH{_2} (m)", kWidth), NumberColumn("アーム\nY (m)", kWidth),
                     NumberColumn("単位幅の断面積\nA (m{^2})", kWidth),
                     NumberColumn("断面二次モーメント\nI (m{^4})", kWidth),
                     NumberColumn("断面係数\nZ (m{^3})", kWidth)},
                    {"1", "2"}),
      m_SpreadTumaS(StressColumns(), 2 * kToeRows), m_labelNoToe("この荷重ケースでは、つま先版の照査を行っていません。")
{
    m_SpreadTateF.At(0, 0).text = m_SpreadTumaF.At(0, 0).text = "検討位置";
    SetBody(Column{m_labelFactor,
                   Group{"たて壁", Column{m_SpreadTateF, Item(m_SpreadTateS).Align(Qt::AlignLeft), m_labelNoStem}},
                   Group{"つま先版", Column{m_SpreadTumaF, Item(m_SpreadTumaS).Align(Qt::AlignLeft), m_labelNoToe}}});
}

void COuryokuSyousaPageDlg::OnShowWindow(bool /*show*/)
{
    // Filled on showing and not in the constructor, which runs before the page has its case,
    // results and load case.
    const double f = m_pCalcRet->GetWarimasi(m_nKase);
    m_labelFactor.SetCaption(QString("許容値は、許容応力度に割増し係数 %1 を乗じた値です。").arg(EnteredNum(f, 2)));
    DispTatekabe();
    DispTumasaki();
}

void COuryokuSyousaPageDlg::DispTatekabe()
{
    const COuryoku& stresses = m_pCase->m_DanmenCond.m_Ouryoku;
    const double f = m_pCalcRet->GetWarimasi(m_nKase);
    m_SpreadTateF.ClearCells();
    m_SpreadTateS.ClearCells();
    // PutPositions has to follow the clearing, since it writes the position numbers into the
    // cells.
    PutPositions(m_SpreadTateF, m_SpreadTateS, kStemRows, m_pCalcRet->m_pTatekabe, m_nKase);
    // The count of stem positions is also three, so kStemRows serves as the limit here.
    for (int pos = 0; pos < kStemRows; ++pos) {
        const CDanmenSyousa& section = *m_pCalcRet->m_pTatekabe[pos];
        // Without results the position's rows are already hidden, and the result pointer below is
        // not dereferenced.
        if (!section.CheckCalcData(m_nKase))
            continue;
        const CAntei& result = *section.GetDanAntei(m_nKase);
        const int row = pos + 1;
        // The order must match the titles of the seven force columns, because values[col - 1] goes
        // into column col.
        const double values[] = {result.m_Goukei.dV, result.m_Goukei.dH, result.m_dM, section.GetWidth(),
                                 result.m_dD,        result.m_dE,        result.m_dA};
        for (int col = 1; col <= 7; ++col)
            m_SpreadTateF.At(col, row) = Value(values[col - 1]);

        // The first of the position's three stress rows, the same row that PutPositions computes
        // with kStemRows.
        const int first = 3 * pos + 1;
        // A negative σc2 is tension, so it is shown as a magnitude and set against the allowable
        // tensile stress. For example, -0.20 is shown as 0.20 beside σcat times the factor, while
        // +0.20 is shown beside σca.
        const bool tension = result.m_dSigma2 < 0.0;
        PutCheck(m_SpreadTateS, first, "σ{_c1} = " + AdjPtNum(result.m_dSigma1, 2), result.m_nHantei[0],
                 Allowable("σ{_ca}", stresses.m_dSigmaCa, f), result.m_nHantei[0]);
        PutCheck(m_SpreadTateS, first + 1, Stress("σ{_c2}", result.m_dSigma2), result.m_nHantei[1],
                 tension ? Allowable("σ{_cat}", stresses.m_dSigmaCat, f) : Allowable("σ{_ca}", stresses.m_dSigmaCa, f),
                 result.m_nHantei[1]);
        PutCheck(m_SpreadTateS, first + 2, Stress("τ{_c}", result.m_dTau), result.m_nHantei[2],
                 Allowable("τ{_ca}", stresses.m_dTauCa, f), result.m_nHantei[2]);
    }
    // When the stem was not checked in this load case, both grids give way to the sentence that
    // says so.
    const bool checked = m_pCalcRet->TatekabeCheck(m_nKase);
    m_SpreadTateF.setVisible(checked);
    m_SpreadTateS.setVisible(checked);
    m_labelNoStem.setVisible(!checked);
}

void COuryokuSyousaPageDlg::DispTumasaki()
{
    const COuryoku& stresses = m_pCase->m_DanmenCond.m_Ouryoku;
    const double f = m_pCalcRet->GetWarimasi(m_nKase);
    m_SpreadTumaF.ClearCells();
    m_SpreadTumaS.ClearCells();
    PutPositions(m_SpreadTumaF, m_SpreadTumaS, kToeRows, m_pCalcRet->m_pTumasaki, m_nKase);
    // As with the stem, the number of toe positions equals the rows of each, here two.
    for (int pos = 0; pos < kToeRows; ++pos) {
        const CDanmenSyousa& section = *m_pCalcRet->m_pTumasaki[pos];
        if (!section.CheckCalcData(m_nKase))
            continue;
        const CAntei& result = *section.GetDanAntei(m_nKase);
        const bool outside = result.m_nJibanState == JIBAN_OUTSIDE;
        const int row = pos + 1;
        // Again in the order of the column titles: the slab thickness comes from the section's
        // form, and the arm is the resultant's dX.
        const double values[] = {result.m_Goukei.dV, result.m_dM, section.GetDanForm()->m_dH1,
                                 result.m_Goukei.dX, result.m_dA, result.m_dI,
                                 result.m_dZ};
        // Outside the slab the shear force, the moment and the arm are shown as dashes. Thickness,
        // area, moment of inertia and section modulus describe the section itself and keep their
        // values.
        for (int col = 1; col <= 7; ++col)
            m_SpreadTumaF.At(col, row) =
                outside && (col == 1 || col == 2 || col == 4) ? DashCell() : Value(values[col - 1]);

        const int first = 2 * pos + 1;
        // The toe's bending stress is set against the tensile limit whatever its sign, unlike σc2
        // of the stem. Both texts are made here because both branches below show them.
        const QString tension = Allowable("σ{_cat}", stresses.m_dSigmaCat, f);
        const QString shear = Allowable("τ{_ca}", stresses.m_dTauCa, f);
        if (outside) {
            // The position lies beyond the slab, or the resultant outside the base.
            PutCheck(m_SpreadTumaS, first, "底版外", HANTEI_NONE, tension, result.m_nHantei[1]);
            PutCheck(m_SpreadTumaS, first + 1, "底版外", HANTEI_NONE, shear, result.m_nHantei[2]);
            continue;
        }
        // Verdicts 1 and 2 are the slots that the stem uses for σc2 and τc; slot 0 belongs to σc1,
        // which the toe does not list.
        PutCheck(m_SpreadTumaS, first, Stress("σ{_ct}", result.m_dSigma2), result.m_nHantei[1], tension,
                 result.m_nHantei[1]);
        PutCheck(m_SpreadTumaS, first + 1, Stress("τ{_c}", result.m_dTau), result.m_nHantei[2], shear,
                 result.m_nHantei[2]);
    }
    // Decided for the load case as a whole, apart from the hiding of single positions above.
    const bool checked = m_pCalcRet->TumasakiCheck(m_nKase);
    m_SpreadTumaF.setVisible(checked);
    m_SpreadTumaS.setVisible(checked);
    m_labelNoToe.setVisible(!checked);
}
