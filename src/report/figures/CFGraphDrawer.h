// The chart of the back-calculation: the pairs of cohesion C and tanφ that give the slope its present safety factor.
#pragma once

#include "platform/base/NoValue.h"
#include "report/figures/Chart.h"

class CCFGraphDrawer
{
public:
    double m_dC0 = NO_VALUE; // the C that suffices at tanφ = 0
    double m_dT0 = NO_VALUE; // the tanφ that suffices at C = 0
    double m_dC = NO_VALUE;  // the pair that was chosen
    double m_dT = NO_VALUE;

    void Init(CDC* pDC, const CRect& frame) { SetGraphArea(pDC, frame); }
    // Nothing while one of the four values is missing.
    void Draw() const;

    // The values at which an axis that reaches to `max` is labelled.
    static std::vector<double> Ticks(double max);

private:
    void SetGraphArea(CDC* pDC, const CRect& frame) { m_chart = Chart(pDC, frame, {0.5, 0.9, 0.7, 0.6}, 200); }
    void DrawAxis(double yMax, double xMax) const;

    Chart m_chart;
};
