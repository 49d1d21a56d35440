/*
 * Measures the soil and keeps one display switch for all pocket lines.
 */
#include "core/geometry/PocketLine.h"

#include "core/geometry/Polyline.h"

namespace {
bool onShow = false;
}

double CSpPocketLine::GetArea() const
{
    // Oppositely turning parts of a crossed outline would cancel in the sum.
    return m_Polygon.size() < 3 || PolygonCrossesItself(m_Polygon) ? NO_VALUE : PolygonArea(m_Polygon);
}

void CSpPocketLine::SetShowDlg(bool show)
{
    onShow = show;
}

bool CSpPocketLine::IsShowDlg()
{
    return onShow;
}
