// The path of falling rock is the upper envelope of the offset segments and of a circle around each vertex.
#include "core/wall/Fence.h"

#include "core/wall/Profile.h"

#include <algorithm>

namespace {

CDPoint Normal(const CDPoint& from, const CDPoint& to)
{
    return CDPoint(from.y - to.y, to.x - from.x) / from.DistanceTo(to);
}

} // namespace

double JumpHeightAt(const Points& ground, double jump, double x)
{
    double height = HeightAfter(ground, x);
    for (std::size_t i = 0; i < ground.size(); ++i) {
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

    Points line;
    for (const double x : turns) {
        const CDPoint point(x, JumpHeightAt(ground, jump, x));
        if (line.empty() || point != line.back())
            Extend(line, point);
    }
    return line;
}
