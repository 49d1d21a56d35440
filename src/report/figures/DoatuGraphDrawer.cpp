/*
 * Plots earth pressure against slip angle for the trial wedges around the governing one. SetData
 * picks the wedges, Init places the chart, and Draw then finds the pressure range, widens it to
 * whole steps and draws the curve over the grid. SetData and Init both have to run before Draw.
 */
#include "report/figures/DoatuGraphDrawer.h"

#include "core/numbers/Format.h"
#include "report/figures/Figures.h"

#include <algorithm>

namespace {

constexpr int kWedgesEachSide = 5;
constexpr double kFinestStep = 0.001; // what the labels can tell apart

// The largest of 1, 2 or 5 times a power of ten that divides the range into at least four steps. Equal pressures have
// no range, and are shown against their own size.
double PressureStep(double least, double greatest)
{
    const double range = greatest - least >= kFinestStep ? greatest - least : std::max(std::abs(greatest) / 5, 0.4);
    const double quarter = std::max(range / 4, kFinestStep);
    // For pressures from 12 to 47 the quarter is 8.75 and the power 1, so the step is 5.
    const double power = std::pow(10.0, std::floor(std::log10(quarter)));
    return power * (quarter >= 5 * power ? 5 : quarter >= 2 * power ? 2 : 1);
}

} // namespace

void CDoatuGraphDrawer::SetData(int kind, int pos)
{
    // Cleared before the lookup, so that without a result Draw finds no wedges and leaves the
    // picture empty.
    m_Wedges.clear();
    const CAntei* result = FigureResult(m_pCase, m_pCalcRet, kind, pos);
    if (!result)
        return;
    const bool collapsed = kind == LOADCASE_HOUKAI_BUBUN;
    const std::vector<DOATU_SIKOU>& trials = collapsed ? result->m_HoukaiSikouArray : result->m_SikouArray;
    m_dOmega = collapsed ? result->m_dHoukaiOmega : result->m_dOmega;

    const int count = int(trials.size());
    // Index 0 stands if no angle equals the governing one exactly; among equal angles the last is
    // taken.
    int governing = 0;
    for (int i = 0; i < count; ++i)
        if (trials[i].dOmega == m_dOmega)
            governing = i;
    // The window is cut at the ends of the trials: with 30 trials and index 3 it holds indices 0
    // to 8. No trials give an empty list.
    m_Wedges.assign(trials.begin() + std::max(governing - kWedgesEachSide, 0),
                    trials.begin() + std::min(governing + kWedgesEachSide + 1, count));
}

void CDoatuGraphDrawer::Init(CDC* pDC, const CRect& frame)
{
    m_chart = Chart(pDC, frame, {0.7, 0.9, 0.7, 0.6}, 180);
}

void CDoatuGraphDrawer::CalcRange()
{
    const auto [least, greatest] = std::ranges::minmax(m_Wedges, {}, &DOATU_SIKOU::dP);
    m_dMinP = least.dP;
    m_dMaxP = greatest.dP;
}

void CDoatuGraphDrawer::DrawScale()
{
    // Step and flatness come from the true pressures, so they are worked out before the limits are
    // overwritten.
    const double step = PressureStep(m_dMinP, m_dMaxP);
    const bool flat = m_dMaxP - m_dMinP < kFinestStep;
    // Pressures from 12 to 47 with step 5 give lines from 10 to 50. Truncation goes toward zero,
    // hence the extra step below a least value that is not positive. Equal pressures of 50 give
    // step 2 and a scale from 46 to 54.
    const double first = std::trunc(m_dMinP / step) - (m_dMinP > 0 ? 0 : 1) - (flat ? 2 : 0);
    const double last = std::trunc(m_dMaxP / step) + (m_dMaxP > 0 ? 1 : 2) + (flat ? 1 : 0);
    m_dMinP = first * step;
    m_dMaxP = last * step;

    for (int i = 0; i <= last - first; ++i) {
        const double pressure = (first + i) * step;
        m_chart.Line({m_chart.At(0, Up(pressure)), m_chart.At(1, Up(pressure))}, {RGB(190, 190, 190), 0.7});
        m_chart.LeftTick(Up(pressure), AdjPtNum(pressure, 3));
    }
    for (std::size_t i = 0; i < m_Wedges.size(); ++i)
        m_chart.BottomTick(Across(i), AngleText(m_Wedges[i].dOmega));
    m_chart.Box();
    m_chart.Titles("土圧 (kN/m)", "すべり面角度 (°)");
}

void CDoatuGraphDrawer::Draw()
{
    // One wedge makes no curve, and CalcRange needs a list that is not empty.
    if (m_Wedges.size() < 2)
        return;
    CalcRange();
    DrawScale();

    QPolygonF curve;
    for (std::size_t i = 0; i < m_Wedges.size(); ++i) {
        curve << m_chart.At(Across(i), Up(m_Wedges[i].dP));
        if (i > 0 && i + 1 < m_Wedges.size())
            m_chart.Line({curve.back(), m_chart.At(Across(i), 0)}, {kBlack, 1, PS_DOT});
    }
    m_chart.Line(curve, {kBlack, 1.5});
    // The dots come last so that they cover the curve; the governing wedge is black and the others
    // white.
    for (std::size_t i = 0; i < m_Wedges.size(); ++i)
        m_chart.Dot(curve[qsizetype(i)], m_Wedges[i].dOmega == m_dOmega ? kBlack : kWhite);
}
