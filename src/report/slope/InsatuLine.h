// A straight section of a slip surface on paper (insatu: print), as y = a·x + b.
#pragma once

#include "core/geometry/Point.h"

class CInsatuLine
{
public:
    CInsatuLine() = default;
    CInsatuLine(double x1, double x2, double y1, double y2) : m_dX1(x1), m_dX2(x2), m_dY1(y1), m_dY2(y2) {}
    CInsatuLine(CDPoint p1, CDPoint p2) : CInsatuLine(p1.x, p2.x, p1.y, p2.y) {}

    // The slope a and the intercept b. False, with both unchanged, for a vertical line, which has neither.
    bool GetKeisu(double* a, double* b) const
    {
        if (m_dX2 == m_dX1)
            return false;
        *a = (m_dY2 - m_dY1) / (m_dX2 - m_dX1);
        *b = m_dY1 - *a * m_dX1;
        return true;
    }

private:
    double m_dX1 = 0.0;
    double m_dX2 = 0.0;
    double m_dY1 = 0.0;
    double m_dY2 = 0.0;
};
