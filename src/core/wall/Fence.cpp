// The path of falling rock is the upper envelope of the offset segments and of a circle around each vertex.
#include "core/wall/Fence.h"

#include "core/wall/Profile.h"

#include <algorithm>

namespace {

CDPoint Normal(const CDPoint& from, const CDPoint& to)
{
    return CDPoint(from.y - to.y, to.x - from.x) / from.DistanceTo(to);
}

// Only the vertices and edges within `jump` of x can raise the path there. A ground that runs left to right has them
// together, so a long ground costs no more at a point than a short one; any other is looked at whole.
std::pair<std::size_t, std::size_t> WithinReach(const Points& ground, double jump, double x, bool sorted)
{
    if (!sorted)
        return {0, ground.size()};
    const double reach = jump * (1 + 1e-9) + kTiny;
    const auto from = std::ranges::lower_bound(ground, x - reach, {}, &CDPoint::x);
    const auto to = std::ranges::upper_bound(ground, x + reach, {}, &CDPoint::x);
    return {std::size_t(from - ground.begin()), std::min(std::size_t(to - ground.begin()) + 1, ground.size())};
}

double JumpHeightAt(const Points& ground, double jump, double x, bool sorted)
{
    double height = HeightAfter(ground, x);
    const auto [from, to] = WithinReach(ground, jump, x, sorted);
    for (std::size_t i = from; i < to; ++i) {
        const double distance = std::abs(x - ground[i].x);
        if (distance <= jump)
            height = std::max(height, ground[i].y + std::sqrt(jump * jump - distance * distance));
        if (i == 0 || ground[i].x - ground[i - 1].x <= kTiny)
            continue;
        const CDPoint offset = Normal(ground[i - 1], ground[i]) * jump;
        const CDPoint left = ground[i - 1] + offset;
        const CDPoint right = ground[i] + offset;
        if (x >= left.x && x <= right.x)
            height = std::max(height, left.y + (right.y - left.y) * (x - left.x) / (right.x - left.x));
    }
    return height;
}

bool RunsLeftToRight(const Points& ground)
{
    return std::ranges::is_sorted(ground, {}, &CDPoint::x);
}

} // namespace

double JumpHeightAt(const Points& ground, double jump, double x)
{
    return JumpHeightAt(ground, jump, x, RunsLeftToRight(ground));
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

    const bool sorted = RunsLeftToRight(ground);
    Points line;
    for (const double x : turns) {
        const CDPoint point(x, JumpHeightAt(ground, jump, x, sorted));
        if (line.empty() || point != line.back())
            Extend(line, point);
    }
    return line;
}
