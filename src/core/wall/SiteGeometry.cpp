// The finished works around a placed wall, in the coordinates of the section.
#include "core/wall/Profile.h"
#include "core/wall/Site.h"

namespace {

// The finished ground in front, from the outer end of the trench to the wall's face: the existing ground put back, or
// the level cut at the embedment.
Points FrontSurface(const Site& site, const CDigShave& dig)
{
    const Points face = site.wall.FrontFace();
    const CDPoint outer = site.frontCut.back();
    Points ground = OnFrom(site.existing, outer);
    if (site.frontLevelled) {
        const std::optional<CDPoint> level = FirstRiseAbove(ground, {outer.x, dig.m_dH1}, 0.0);
        if (level) {
            ground = UpTo(ground, *level);
            Extend(ground, *level + CDPoint(face.back().x - level->x + 1.0, 0.0));
        }
    }
    for (std::size_t i = 1; i < face.size(); ++i) {
        if (const std::optional<CDPoint> meeting = FirstEmergence(ground, face[i - 1], face[i]))
            return UpTo(ground, *meeting);
    }
    // The ground is steeper than the face, so it is made level from above the toe.
    const double height = std::min(HeightBefore(ground, 0.0), site.wall.m_dH1);
    Points surface = UpTo(ground, {0.0, height});
    Extend(surface, CDPoint(XAtHeight(face, height), height));
    return surface;
}

// What is seen of the wall from above, from a point of its front face to the finished ground behind it.
Points OverTheWall(const Site& site, const CDPoint& from)
{
    Points line = OnFrom(site.wall.FrontFace(), from);
    const Points back = FaceBetween(site.back, site.Floor(), site.wall.m_dH1);
    for (auto vertex = back.rbegin(); vertex != back.rend(); ++vertex)
        Extend(line, CDPoint(std::max(vertex->x, line.back().x), vertex->y));
    Extend(line, OnFrom(site.finished, line.back()));
    return line;
}

Points BackFill(const Site& site)
{
    const CDPoint end = site.slopeFoot.value_or(site.finished.back());
    Points top = FaceBetween(site.back, 0.0, site.Floor());
    Extend(top, end);
    return Enclosed(UpTo(site.natural, end), top);
}

Points Completed(const Site& site, const Points& front)
{
    Points completed = UpTo(site.existing, front.front());
    Extend(completed, front);
    Extend(completed, OverTheWall(site, front.back()));
    return completed;
}

} // namespace

Earthworks BuildEarthworks(const Site& site, const CDigShave& dig)
{
    const Points front = FrontSurface(site, dig);
    Points trench(site.frontCut.rbegin(), site.frontCut.rend());
    Extend(trench, UpTo(site.wall.FrontFace(), front.back()));
    return {site.Excavated(), Completed(site, front), Enclosed(trench, front), BackFill(site)};
}

WallGeometry PublishGeometry(const Site& site, const CDigShave& dig)
{
    const WallFrame& frame = site.frame;
    WallGeometry geometry{frame};
    if (!frame.toe.IsSet() || (!site.problem.isEmpty() && !site.wall.IsValid()))
        return geometry;
    geometry.outline = frame.ToSection(site.wall.Outline());
    geometry.parts = site.wall.Parts();
    for (WallPart& part : geometry.parts)
        part.polygon = frame.ToSection(std::move(part.polygon));
    if (!site.problem.isEmpty())
        return geometry;

    geometry.frontCut = frame.ToSection(site.frontCut);
    for (const CutStretch& stretch : site.cut)
        geometry.cut.push_back({stretch.kind, frame.ToSection(stretch.from), frame.ToSection(stretch.to)});
    geometry.daylight = frame.ToSection(site.daylight);
    geometry.pocketBack = frame.ToSection(site.pocketBack);
    if (site.slopeFoot)
        geometry.slopeFoot = frame.ToSection(*site.slopeFoot);
    // They keep only what they do not share with the existing ground.
    const Earthworks works = BuildEarthworks(site, dig);
    geometry.excavated = GroundSplice(works.excavated, site.existing);
    geometry.completed = GroundSplice(works.completed, site.existing);
    geometry.frontFill = GroundPolygon(works.frontFill, site.existing);
    geometry.backFill = GroundPolygon(works.backFill, site.existing);
    return geometry;
}
