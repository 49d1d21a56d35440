// Surcharges, as rows of arrows on the ground.
#include "core/drawing/Axes.h"
#include "core/drawing/Sketch.h"
#include "core/geometry/Shape.h"
#include "core/model/KajuCond.h"
#include "core/numbers/Format.h"
#include "core/wall/Profile.h"

#include <algorithm>

namespace {

// Tested for the load itself and for those it may stand on, so an unfinished entry never lifts
// another.
bool IsDrawn(const TOP_KAJU& load)
{
    return load.IsNamed() && load.IsComplete();
}

// The ends may be entered in either order: 8 and 3 give 3 to 8. The return type copies the values,
// since std::minmax yields references.
std::pair<double, double> Stretch(const TOP_KAJU& load)
{
    return std::minmax(load.m_dXStart, load.m_dXEnd);
}

} // namespace

void CKajuCond::Draw(ViewInf* pVif, const CShape* pGround, COLORREF colour, int size, double q) const
{
    if (!pGround)
        return;
    // Draws with a Sketch of its own, so these labels avoid only what DrawOn registers.
    Sketch sketch(*pVif);
    DrawOn(sketch, *pGround, colour, size, {}, q);
    sketch.DrawLabels(AxesFrame(*pVif));
}

// Returns how far the highest row reaches above the ground, in world units, or 0 if nothing is
// drawn. Loads out of sight count too, so the result does not change when the view is moved
// sideways.
double CKajuCond::DrawOn(Sketch& sketch, const CShape& ground, COLORREF colour, int size, const QString& prefix,
                         double q) const
{
    if (ground.GetSize() < 2)
        return 0;
    const QRectF visible = VisibleWorld(sketch.View());
    const double arrow = sketch.Pixels(3.0 * size);
    const COLORREF textColour = ToColorRef(ToQColor(colour).darker(160));
    sketch.View().SetLayer("載荷重");

    std::array<int, kCount> row{};
    double reach = 0;
    for (int i = 0; i < kCount; ++i) {
        const TOP_KAJU& load = m_TopKaju[i];
        if (!IsDrawn(load))
            continue;
        // A load stands above those before it that share its ground.
        const auto [start, end] = Stretch(load);
        // Strict comparisons let loads that only touch share a row. Loads over 0–5, 3–8 and 6–9
        // get rows 0, 1 and 2, the third because it overlaps the second.
        for (int j = 0; j < i; ++j)
            if (IsDrawn(m_TopKaju[j]) && Stretch(m_TopKaju[j]).first < end && start < Stretch(m_TopKaju[j]).second)
                row[i] = std::max(row[i], row[j] + 1);

        // Arrows are one row high, so those of row 0 end on the ground and those of row 1 on the
        // line of the row beneath.
        const double lift = arrow * (row[i] + 1);
        reach = std::max(reach, lift);

        const double from = std::max({start, ground.Left(), visible.left()});
        const double to = std::min({end, ground.Right(), visible.right()});
        if (from >= to)
            continue;
        const auto top = [&](double x) { return CDPoint(x, ground.GetY(x) + lift); };
        Points band = Between(ground.m_Points, from, to);
        for (CDPoint& point : band)
            point.y += lift;
        sketch.Polyline(band, {colour});
        // About one arrow for every 16 pixels: 100 pixels give 6 gaps and 7 arrows. Even a tiny
        // load keeps an arrow at each end.
        const int gaps = int(std::clamp((to - from) / sketch.Pixels(16), 1.0, 400.0));
        for (int k = 0; k <= gaps; ++k) {
            // The last arrow uses the end itself, because the computed position could round to
            // just beyond the ground.
            const CDPoint tail = top(k == gaps ? to : from + (to - from) * k / gaps);
            sketch.View().Arrow(tail, tail - CDPoint(0, arrow), {colour, 0.7});
            sketch.Avoid({tail, tail - CDPoint(0, arrow)});
        }
        const QString text = prefix + load.m_strName + " q=" + EnteredNum(ValueOr(q, load.m_dQ), 1) + "kN/m{^2}";
        sketch.Label(top((from + to) / 2), text, kUpward, textColour);
    }
    return reach;
}
