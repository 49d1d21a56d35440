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

Points WallGeometry::GroundWithDeposit(int kase) const
{
    if (depositSurface[kase].empty())
        return completedGround;

    const Points ground = frame.LineToWall(completedGround);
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
        return completedGround;

    Points line = UpTo(ground, {startX, HeightAfter(surface, startX)});
    Extend(line, Between(surface, startX, surface.back().x));
    Extend(line, OnFrom(ground, surface.back()));
    return frame.LineToSection(line);
}
