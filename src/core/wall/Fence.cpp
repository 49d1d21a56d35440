// The path of falling rock is the upper envelope of the offset segments and of a circle around each vertex.
#include "core/wall/Fence.h"

#include "core/wall/Profile.h"

#include <algorithm>

namespace {

CDPoint Normal(const CDPoint& from, const CDPoint& to)
{
    return CDPoint(from.y - to.y, to.x - from.x) / from.DistanceTo(to);
}

// The ground as the path is found over it. Only the vertices and edges within `jump` of an x can raise the path there;
// a ground that runs left to right has them together, so that a long ground costs no more at a point than a short
// one. Any other is looked at whole.
class Path
{
public:
    Path(const Points& ground, double jump)
        : m_ground(ground), m_jump(jump), m_sorted(std::ranges::is_sorted(ground, {}, &CDPoint::x)),
          m_offsets(ground.size())
    {
        for (std::size_t i = 1; i < ground.size(); ++i) {
            if (ground[i].x - ground[i - 1].x > kTiny)
                m_offsets[i] = Normal(ground[i - 1], ground[i]) * jump;
        }
    }

    double HeightAt(double x) const
    {
        const Points& ground = m_ground;
        double height = HeightAfter(ground, x);
        const auto [from, to] = WithinReach(x);
        for (std::size_t i = from; i < to; ++i) {
            const double distance = std::abs(x - ground[i].x);
            if (distance <= m_jump)
                height = std::max(height, ground[i].y + std::sqrt(m_jump * m_jump - distance * distance));
            if (!m_offsets[i].IsSet())
                continue;
            const CDPoint left = ground[i - 1] + m_offsets[i];
            const CDPoint right = ground[i] + m_offsets[i];
            if (x >= left.x && x <= right.x)
                height = std::max(height, left.y + (right.y - left.y) * (x - left.x) / (right.x - left.x));
        }
        return height;
    }

private:
    std::pair<std::size_t, std::size_t> WithinReach(double x) const
    {
        if (!m_sorted)
            return {0, m_ground.size()};
        const double reach = m_jump * (1 + 1e-9) + kTiny;
        const auto from = std::ranges::lower_bound(m_ground, x - reach, {}, &CDPoint::x);
        const auto to = std::ranges::upper_bound(m_ground, x + reach, {}, &CDPoint::x);
        return {std::size_t(from - m_ground.begin()),
                std::min(std::size_t(to - m_ground.begin()) + 1, m_ground.size())};
    }

    const Points& m_ground;
    double m_jump;
    bool m_sorted;
    Points m_offsets; // of the edge that ends at each vertex; none at the first, nor for an edge without width
};

} // namespace

double JumpHeightAt(const Points& ground, double jump, double x)
{
    return Path(ground, jump).HeightAt(x);
}

Points JumpLine(const Points& ground, double jump)
{
    // It turns where an offset segment ends and where two of them meet.
    std::vector<double> turns = {ground.front().x, ground.back().x};
    for (std::size_t i = 1; i + 1 < ground.size(); ++i) {
        const CDPoint before = Normal(ground[i - 1], ground[i]);
        const CDPoint after = Normal(ground[i], ground[i + 1]);
        const double mitre = (before.x + after.x) / std::max(1.0 + before.x * after.x + before.y * after.y, kTiny);
        for (const double shift : {before.x, mitre, after.x, mitre - 1.0e-6, mitre + 1.0e-6})
            turns.push_back(std::clamp(ground[i].x + shift * jump, ground.front().x, ground.back().x));
    }
    std::ranges::sort(turns);

    const Path path(ground, jump);
    Points line;
    for (const double x : turns) {
        const CDPoint point(x, path.HeightAt(x));
        if (line.empty() || point != line.back())
            Extend(line, point);
    }
    return line;
}
