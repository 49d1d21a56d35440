/*
 * Draws the line between the two axis intercepts of C and tanφ, and dotted guides from the chosen
 * pair to both axes. Draw fixes the axis lengths first, and the labels and lines are then placed
 * as shares of them.
 */
#include "report/figures/CFGraphDrawer.h"

#include "core/numbers/Format.h"

#include <algorithm>

std::vector<double> CCFGraphDrawer::Ticks(double max)
{
    constexpr double kSteps[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500};
    constexpr std::size_t kMostTicks = 50;
    double step = kSteps[0];
    for (const double candidate : kSteps)
        if (candidate <= max / 5)
            step = candidate;
    std::vector<double> ticks;
    // The last tick stays more than half a step from the end: a max of 12 gives step 2 and ticks 0
    // to 10, while 11 stops at 8.
    while ((double(ticks.size()) + 0.5) * step < max && ticks.size() < kMostTicks)
        ticks.push_back(double(ticks.size()) * step);
    return ticks;
}

void CCFGraphDrawer::DrawAxis(double yMax, double xMax) const
{
    m_chart.Box();
    // From 0.5 upward the step is at least 0.1, so one decimal is enough.
    for (const double c : Ticks(yMax))
        m_chart.LeftTick(c / yMax, AdjPtNum(c, yMax < 0.5 ? 2 : 1));
    for (const double tangent : Ticks(xMax))
        m_chart.BottomTick(tangent / xMax, AdjPtNum(tangent, 2));
    m_chart.Titles("C(kN/㎡)", "tanφ");
}

void CCFGraphDrawer::Draw() const
{
    if (!HasValues(m_dC0, m_dT0, m_dC, m_dT))
        return;
    // Keeps the divisions below from dividing by zero when both values are 0.
    constexpr double kShortestAxis = 0.01;
    const double yMax = 1.1 * std::max({m_dC, m_dC0, kShortestAxis});
    const double xMax = 1.1 * std::max({m_dT, m_dT0, kShortestAxis});
    DrawAxis(yMax, xMax);
    if (m_dC0 >= 0 && m_dT0 >= 0)
        m_chart.Line({m_chart.At(0, m_dC0 / yMax), m_chart.At(m_dT0 / xMax, 0)});
    if (m_dC >= 0 && m_dT >= 0) {
        const double across = m_dT / xMax;
        const double up = m_dC / yMax;
        m_chart.Line({m_chart.At(0, up), m_chart.At(across, up), m_chart.At(across, 0)}, {kBlack, 1, PS_DOT});
    }
}
