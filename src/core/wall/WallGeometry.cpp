// Between the coordinates of the wall and those of the section.
#include "core/wall/WallGeometry.h"

#include "core/wall/Profile.h"

#include <algorithm>

Points WallFrame::ToSection(Points points) const
{
    for (CDPoint& point : points)
        point = ToSection(point);
    return points;
}

Points WallFrame::LineToSection(const Points& line) const
{
    Points moved = ToSection(line);
    if (direction < 0.0)
        std::ranges::reverse(moved);
    return moved;
}

Points WallFrame::LineToWall(const Points& line) const
{
    Points moved = line;
    for (CDPoint& point : moved)
        point = ToWall(point);
    if (direction < 0.0)
        std::ranges::reverse(moved);
    return moved;
}

Points WallGeometry::CutLine() const
{
    Points line;
    for (const CutStretch& stretch : cut)
        Extend(line, Points{stretch.from, stretch.to});
    return line;
}

namespace {
// To the bit: the ground's own comparison lets a tenth of a millimetre pass.
bool Same(const CDPoint& a, const CDPoint& b)
{
    return a.x == b.x && a.y == b.y && a.flag == b.flag;
}
} // namespace

GroundSplice::GroundSplice(const Points& line, const Points& ground)
{
    if (line.empty())
        return;
    const std::size_t mismatch = std::ranges::mismatch(line, ground, Same).in1 - line.begin();
    m_before = std::min(mismatch, line.size() - 1);
    // The vertices of the ground that end the line, matched from the end; Extend has dropped those between that are in
    // line with their neighbours. The line from the first of them on is what Extend makes of the ground that follows
    // it, since Extend looks back no further than the last two vertices that it keeps.
    std::size_t start = line.size();
    std::size_t groundStart = ground.size();
    for (std::size_t at = ground.size(); start > m_before + 1;) {
        const CDPoint& vertex = line[start - 1];
        while (at > 0 && !Same(ground[at - 1], vertex) && ground[at - 1].x >= vertex.x)
            --at;
        if (at == 0 || !Same(ground[at - 1], vertex))
            break;
        --start;
        groundStart = --at;
    }
    if (start < line.size()) {
        m_local.assign(line.begin() + std::ptrdiff_t(m_before), line.begin() + std::ptrdiff_t(start) + 1);
        m_after = groundStart + 1;
        if (std::ranges::equal(Joined(ground), line, Same))
            return;
    }
    // Whatever way the line was made, it is kept only in a form that gives it back unchanged.
    m_local.assign(line.begin() + std::ptrdiff_t(m_before), line.end());
    m_after = ground.size();
}

Points GroundSplice::Joined(const Points& ground) const
{
    if (m_local.empty() || m_before > ground.size() || m_after > ground.size())
        return {};
    Points line(ground.begin(), ground.begin() + std::ptrdiff_t(m_before));
    line.reserve(m_before + m_local.size() + (ground.size() - m_after));
    line.insert(line.end(), m_local.begin(), m_local.end());
    for (std::size_t i = m_after; i < ground.size(); ++i)
        Extend(line, ground[i]);
    return line;
}

namespace {

constexpr std::size_t kNone = std::size_t(-1);
// Fewer take more room as places than as vertices.
constexpr std::size_t kShortestRun = 3;

// The vertex of a profile that is the point, to the bit.
std::size_t IndexOf(const Points& profile, const CDPoint& point)
{
    auto vertex = std::ranges::lower_bound(profile, point.x, {}, &CDPoint::x);
    for (; vertex != profile.end() && vertex->x == point.x; ++vertex) {
        if (Same(*vertex, point))
            return std::size_t(vertex - profile.begin());
    }
    return kNone;
}

// How many vertices of the polygon from `at` on are those of the ground from `first` on, one way.
std::size_t RunLength(const Points& polygon, std::size_t at, const Points& ground, std::size_t first, bool backward)
{
    std::size_t count = 1;
    while (at + count < polygon.size() && (backward ? count <= first : first + count < ground.size()) &&
           Same(polygon[at + count], ground[backward ? first - count : first + count]))
        ++count;
    return count;
}

} // namespace

GroundPolygon::GroundPolygon(const Points& polygon, const Points& ground) : m_count(polygon.size())
{
    for (std::size_t at = 0; at < polygon.size();) {
        const std::size_t first = IndexOf(ground, polygon[at]);
        Run run{at, first, 0, false};
        if (first != kNone) {
            const std::size_t forward = RunLength(polygon, at, ground, first, false);
            const std::size_t backward = RunLength(polygon, at, ground, first, true);
            run.count = std::max(forward, backward);
            run.backward = backward > forward;
        }
        if (run.count >= kShortestRun) {
            m_runs.push_back(run);
            at += run.count;
        } else {
            m_own.push_back(polygon[at++]);
        }
    }
}

Points GroundPolygon::Joined(const Points& ground, const WallFrame& frame) const
{
    // As WallFrame::LineToWall turns it.
    const auto vertex = [&](std::size_t i) {
        return frame.ToWall(ground[frame.direction < 0.0 ? ground.size() - 1 - i : i]);
    };
    Points polygon;
    polygon.reserve(m_count);
    auto own = m_own.begin();
    for (const Run& run : m_runs) {
        if (run.first >= ground.size() ||
            (run.backward ? run.first + 1 < run.count : run.first + run.count > ground.size()))
            return {};
        for (; polygon.size() < run.at; ++own)
            polygon.push_back(*own);
        for (std::size_t i = 0; i < run.count; ++i)
            polygon.push_back(vertex(run.backward ? run.first - i : run.first + i));
    }
    polygon.insert(polygon.end(), own, m_own.end());
    return polygon;
}

Points WallGeometry::InSection(const GroundPolygon& polygon, const Points& ground) const
{
    return polygon.IsEmpty() ? Points() : frame.ToSection(polygon.Joined(ground, frame));
}

Points WallGeometry::ExcavatedGround(const Points& ground) const
{
    return excavated.IsEmpty() ? Points() : frame.LineToSection(excavated.Joined(frame.LineToWall(ground)));
}

Points WallGeometry::CompletedGround(const Points& ground) const
{
    return completed.IsEmpty() ? Points() : frame.LineToSection(completed.Joined(frame.LineToWall(ground)));
}

Points WallGeometry::GroundWithDeposit(int kase, const Points& ground) const
{
    const Points completed = CompletedGround(ground);
    if (depositSurface[kase].empty())
        return completed;

    const Points finished = frame.LineToWall(completed);
    Points surface = depositSurface[kase];
    for (CDPoint& point : surface)
        point = frame.ToWall(point);
    // A deposit that starts under a leaning back shows only beyond the crest.
    double crestX = 0.0;
    double crestY = 0.0;
    for (const CDPoint& vertex : outline) {
        const CDPoint point = frame.ToWall(vertex);
        if (point.y > crestY - kTiny) {
            crestX = point.y > crestY + kTiny ? point.x : std::max(crestX, point.x);
            crestY = point.y;
        }
    }
    const double startX = std::max(crestX, surface.front().x);
    if (startX >= surface.back().x)
        return completed;

    Points line = UpTo(finished, {startX, HeightAfter(surface, startX)});
    Extend(line, Between(surface, startX, surface.back().x));
    Extend(line, OnFrom(finished, surface.back()));
    return frame.LineToSection(line);
}
