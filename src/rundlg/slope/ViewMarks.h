// Rubber bands and crosses that a dialog draws over the view while it takes the view's clicks. Each is drawn in
// R2_NOTXORPEN, so that drawing it once more removes it; a refresh of the view removes them all.
#pragma once

#include "core/geometry/Point.h"

#include <QString>

class ViewInf;

// "%.3lf", as picked points are shown.
QString PickedText(double value);

// Two points picked one after the other, as the corners of a rectangle or the ends of a line. After the first click
// the band follows the cursor; the second click leaves the band where it is, and the next first click removes it.
class PickedPair
{
public:
    enum Shape { kRectangle, kLine };

    explicit PickedPair(Shape shape) : m_shape(shape) {}

    // Forgets the band without drawing; for when the view is redrawn anyway.
    void Reset() { *this = PickedPair(m_shape); }
    // `end` 0 is the first point, 1 the second.
    void Click(ViewInf* pVif, const CDPoint& point, int end);
    void Move(ViewInf* pVif, const CDPoint& point);

private:
    void Toggle(ViewInf* pVif) const;

    Shape m_shape;
    CDPoint m_ptStart;
    CDPoint m_ptEnd;
    bool m_bFollowing = false;
};

// A cross at a picked point, which moves with each pick.
class PickedCross
{
public:
    void Reset() { m_ptAt = CDPoint(); }
    void MoveTo(ViewInf* pVif, const CDPoint& point);
    const CDPoint& At() const { return m_ptAt; }

private:
    CDPoint m_ptAt;
};
