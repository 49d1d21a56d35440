// Every trial wedge is weighed here, so nothing is allocated and each profile is walked once.
#include "core/wall/Strips.h"

#include "core/wall/Profile.h"

#include <algorithm>

namespace {

constexpr double kFar = 1.0e7;

// Walks along a profile from left to right. Without a profile it stays at a fixed height.
class Walker
{
public:
    Walker(const Points* profile, double from, double height) : m_y(height)
    {
        if (!profile)
            return;
        m_next = m_begin = profile->data();
        m_end = m_begin + profile->size();
        m_nextX = -kFar;
        MoveTo(from);
    }

    void MoveTo(double x)
    {
        if (m_nextX > x + kTiny)
            return;
        while (m_next != m_end && m_next->x <= x + kTiny)
            ++m_next;
        const CDPoint& last = m_next == m_begin ? *m_begin : m_next[-1];
        m_x = last.x;
        m_y = last.y;
        m_gradient = m_next == m_begin || m_next == m_end ? 0.0 : (m_next->y - m_y) / (m_next->x - m_x);
        m_nextX = m_next == m_end ? kFar : m_next->x;
    }

    double NextX() const { return m_nextX; }
    double At(double x) const { return m_y + m_gradient * (x - m_x); }

private:
    const CDPoint* m_begin = nullptr;
    const CDPoint* m_next = nullptr;
    const CDPoint* m_end = nullptr;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_gradient = 0.0;
    double m_nextX = kFar;
};

enum { kLower, kUpper, kWater, kCollapsed };
using Heights = std::array<double, 4>;

SoilAreas Thicknesses(const Heights& y)
{
    const double top = std::max(y[kLower], y[kUpper]);
    const double water = std::clamp(y[kWater], y[kLower], top);
    const double collapsed = std::clamp(y[kCollapsed], y[kLower], top);
    const double low = std::min(water, collapsed);
    const double high = std::max(water, collapsed);
    return {collapsed - low, low - y[kLower], top - high, high - collapsed};
}

// The share of the way across a strip at which two of its boundaries first cross; 1 when none do.
double FirstCrossing(const Heights& left, const Heights& right)
{
    constexpr double kApart = 1.0e-7;
    double share = 1.0;
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const double before = left[i] - left[j];
            const double after = right[i] - right[j];
            if (before * after < 0.0 && std::abs(before) > kApart && std::abs(after) > kApart)
                share = std::min(share, before / (before - after));
        }
    }
    return share;
}

} // namespace

SoilAreas MeasureSoil(const SoilBody& body, double from, double to, std::vector<CArea>* strips)
{
    std::array<Walker, 4> walkers = {Walker(body.lower, from, 0.0), Walker(body.upper, from, 0.0),
                                     Walker(body.water, from, -kFar), Walker(body.collapsedAbove, from, kFar)};
    const auto heightsAt = [&](double x) {
        return Heights{walkers[0].At(x), walkers[1].At(x), walkers[2].At(x), walkers[3].At(x)};
    };

    SoilAreas total{};
    for (double x = from; x < to - kTiny;) {
        double next = to;
        for (Walker& walker : walkers) {
            walker.MoveTo(x);
            next = std::min(next, walker.NextX());
        }
        const Heights left = heightsAt(x);
        Heights right = heightsAt(next);
        if (const double share = FirstCrossing(left, right); share < 1.0) {
            next = std::max(x + share * (next - x), x + kTiny);
            right = heightsAt(next);
        }

        CArea strip{(x + next) / 2.0, next - x, Thicknesses(left), Thicknesses(right)};
        for (int kind = 0; kind < 4; ++kind) {
            // A sliver that rounding leaves along a shared boundary must not make a dry wedge wet.
            const double thickness = (strip.m_dL1[kind] + strip.m_dL2[kind]) / 2.0;
            strip.m_dArea[kind] = thickness > kTiny ? thickness * strip.m_dH : 0.0;
            total[kind] += strip.m_dArea[kind];
        }
        if (strips)
            strips->push_back(strip);
        x = next;
    }
    return total;
}
