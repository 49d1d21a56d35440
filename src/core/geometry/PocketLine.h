// The unstable soil of the pocket check, as the view shows it.
#pragma once

#include "core/geometry/Shape.h"

// Its own vertices are the line that was entered: the enclosing polygon, or the line from the lower end.
class CSpPocketLine : public ShapeOfKind<CSpPocketLine, SHAPE_POCKET>
{
public:
    Points m_Polygon; // the soil that the line encloses or cuts off

    using ShapeOfKind::ShapeOfKind;

    void DrawOn(Sketch& sketch, double lineWidth = 1) const override;
    // Of the soil; NO_VALUE when there is none, or when its outline crosses itself.
    double GetArea() const;

    // The shape is drawn only while the pocket check is on show.
    static void SetShowDlg(bool show);
    static bool IsShowDlg();
};
