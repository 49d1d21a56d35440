/*
 * Cuts the ground into vertical strips in which no line bends or crosses another, so that the
 * column at the middle of a strip describes all of it. The constructor gathers the lines once, has
 * StripBorders find the borders and MakeStrip fill each strip with bands of soil, top down, with
 * the load that rests on each. Strips are made left to right, because each is compared with the
 * one before it, to be merged or to record how many upper bands run on. WaterTable later joins the
 * water lines of the strips into one polyline.
 */
#include "core/slope/SlopeSection.h"

#include "core/numbers/Angle.h"

namespace {

using Band = SlopeSection::Band;
using Strip = SlopeSection::Strip;

// Lengths below this are the noise of the arithmetic that placed the wall.
constexpr double kNoise = 1e-6;

// A point exactly at x counts as left of it, so a vertex shared by two edges is met once: at x = 5
// the edge from 0 to 5 does not span, the one from 5 to 9 does. A vertical edge never spans, which
// keeps SlopeLine::Through from dividing by zero.
bool Spans(const CDPoint& a, const CDPoint& b, double x)
{
    return (a.x <= x) != (b.x <= x);
}

// A polyline that runs left to right throughout has its segment at an x found by halving, so that the columns of a
// long line cost no more each than those of a short one.
struct Polyline {
    const Points& points;
    // Equal x are allowed, so a line with a vertical step still counts as rising. The points are
    // held by reference and must outlive this.
    bool rising = std::ranges::is_sorted(points, {}, &CDPoint::x);
};

// The edges of an outline by where they lie: those that may span an x are found in the bucket of that x, in the
// order of the outline, so that the columns of a long outline cost no more each than those of a short one.
class EdgeIndex
{
public:
    explicit EdgeIndex(const Points& outline) : m_outline(outline)
    {
        const std::size_t n = outline.size();
        if (n == 0)
            return;
        m_left = std::ranges::min(outline, {}, &CDPoint::x).x;
        const double right = std::ranges::max(outline, {}, &CDPoint::x).x;
        m_buckets.resize(n);
        // As many buckets as vertices. The lower limit keeps the division in Bucket valid for an
        // outline without width.
        m_width = std::max((right - m_left) / double(n), kNoise);
        for (std::size_t i = 0; i < n; ++i) {
            const auto [from, to] = std::minmax(outline[i].x, outline[(i + 1) % n].x);
            // An edge is entered in every bucket it touches. With four vertices from x = 0 to 8
            // the buckets are 2 wide, and an edge from 1 to 5 goes into 0, 1 and 2. Edges and
            // queries both go through Bucket, so they round alike.
            for (std::size_t k = Bucket(from), last = Bucket(to); k <= last; ++k)
                m_buckets[k].push_back(i);
        }
    }

    // Each edge i that runs from vertex i to the next and spans x.
    template <typename Take>
    void ForEachSpanning(double x, const Take& take) const
    {
        if (m_buckets.empty())
            return;
        const std::size_t n = m_outline.size();
        for (const std::size_t i : m_buckets[Bucket(x)]) {
            if (Spans(m_outline[i], m_outline[(i + 1) % n], x))
                take(m_outline[i], m_outline[(i + 1) % n]);
        }
    }

private:
    std::size_t Bucket(double x) const
    {
        // An x beyond the outline falls into the first or last bucket, where Spans then turns its
        // edges down. The right end itself would otherwise give one bucket too many.
        const double place = std::clamp((x - m_left) / m_width, 0.0, double(m_buckets.size() - 1));
        return std::size_t(place);
    }

    const Points& m_outline;
    double m_left = 0.0;
    double m_width = 1.0;
    std::vector<std::vector<std::size_t>> m_buckets;
};

// The lines of the ground that are looked at in every column.
struct Lines {
    explicit Lines(const SlopeGround& ground) : ground(ground), natural{ground.natural}, water{ground.water}
    {
        for (const Points& line : ground.stratumLines)
            strata.push_back({line});
        for (const SlopeBody& body : ground.bodies)
            bodies.emplace_back(body.outline);
    }

    const SlopeGround& ground;
    Polyline natural;
    Polyline water;
    std::vector<Polyline> strata;
    // In the order of ground.bodies, since Column pairs the two by index.
    std::vector<EdgeIndex> bodies;
};

// The line of the segment over x. The polyline must not be empty; Column therefore asks for the
// water only when it has points.
SlopeLine LineAt(const Polyline& line, double x)
{
    const Points& polyline = line.points;
    if (line.rising) {
        // The first point beyond x, so the segment before it has a width even where the line steps
        // vertically.
        const auto next = std::ranges::upper_bound(polyline, x, {}, &CDPoint::x);
        if (next != polyline.begin() && next != polyline.end())
            return SlopeLine::Through(next[-1], *next);
    } else {
        for (std::size_t i = 1; i < polyline.size(); ++i) {
            if (Spans(polyline[i - 1], polyline[i], x))
                return SlopeLine::Through(polyline[i - 1], polyline[i]);
        }
    }
    // Beyond the ends of a rising line it runs on level: one from (0, 3) to (10, 5) is at 5 for x
    // = 12.
    return {x, x < polyline.front().x ? polyline.front().y : polyline.back().y, 0.0};
}

// Everything that the vertical at one x meets.
class Column
{
public:
    Column(const Lines& lines, double x) : m_x(x), m_natural(LineAt(lines.natural, x))
    {
        const SlopeGround& ground = lines.ground;
        for (const Polyline& line : lines.strata)
            m_strata.push_back(LineAt(line, x));
        for (std::size_t k = 0; k < ground.bodies.size(); ++k) {
            std::vector<SlopeLine> edges;
            lines.bodies[k].ForEachSpanning(
                x, [&](const CDPoint& a, const CDPoint& b) { edges.push_back(SlopeLine::Through(a, b)); });
            m_bodies.push_back({ground.bodies[k].soil, std::move(edges)});
        }
        if (!ground.water.empty())
            m_water = LineAt(lines.water, x);
    }

    const std::optional<SlopeLine>& Water() const { return m_water; }

    // Top down.
    std::vector<SlopeLine> Lines() const
    {
        std::vector<SlopeLine> lines = m_strata;
        lines.push_back(m_natural);
        for (const auto& [soil, edges] : m_bodies)
            lines.insert(lines.end(), edges.begin(), edges.end());
        if (m_water)
            lines.push_back(*m_water);
        // The sort is stable, so lines that meet at this x keep the order in which they were
        // gathered.
        std::ranges::stable_sort(lines, std::greater(), [this](const SlopeLine& line) { return line.At(m_x); });
        return lines;
    }

    // A body takes precedence over the strata and over the air above the natural ground, and the
    // first of overlapping bodies wins. A height lies inside a body when an odd number of its
    // edges are below.
    int SoilAt(double y) const
    {
        const auto isBelow = [&](const SlopeLine& line) { return line.At(m_x) < y; };
        for (const auto& [soil, edges] : m_bodies) {
            if (std::ranges::count_if(edges, isBelow) % 2 == 1)
                return soil;
        }
        // A stratum has the index of the first line below the height, so the lines must come top
        // down. With the ground at 10 and lines at 6 and 2, a height of 8 gives 0, 4 gives 1 and 1
        // gives 2, one more than the last line.
        return isBelow(m_natural) ? SlopeSection::kAir
                                  : int(std::ranges::find_if(m_strata, isBelow) - m_strata.begin());
    }

private:
    double m_x;
    SlopeLine m_natural;
    std::vector<SlopeLine> m_strata;
    std::vector<std::pair<int, std::vector<SlopeLine>>> m_bodies;
    std::optional<SlopeLine> m_water;
};

// The two ends, and between them those of the xs that stand apart.
std::vector<double> Between(double left, double right, std::vector<double> xs)
{
    std::ranges::sort(xs);
    std::vector<double> kept = {left};
    for (const double x : xs) {
        // An x is measured against the last one kept, and those at or beyond the ends drop out: 0
        // and 10 with -1, 4, 4.0000005 and 10 leave 0, 4 and 10.
        if (x > kept.back() + kNoise && x < right - kNoise)
            kept.push_back(x);
    }
    kept.push_back(right);
    return kept;
}

// Every vertex, every end of a surcharge and every crossing of two lines.
std::vector<double> StripBorders(const Lines& lines)
{
    const SlopeGround& ground = lines.ground;
    std::vector<double> xs;
    const auto addVertices = [&](const Points& points) {
        for (const CDPoint& point : points)
            xs.push_back(point.x);
    };
    addVertices(ground.natural);
    addVertices(ground.water);
    std::ranges::for_each(ground.stratumLines, addVertices);
    std::ranges::for_each(ground.bodies, addVertices, &SlopeBody::outline);
    for (const SlopeSurcharge& load : ground.surcharges)
        xs.insert(xs.end(), {load.from, load.to});

    // First the vertices alone, so that every line is straight between two borders. Their
    // crossings can then be found from one column per interval. The list is copied, as the
    // crossings are added to it for the second call.
    const std::vector<double> vertices = Between(ground.natural.front().x, ground.natural.back().x, xs);
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const double left = vertices[i - 1];
        const double right = vertices[i];
        const std::vector<SlopeLine> met = Column(lines, (left + right) / 2.0).Lines();
        for (auto a = met.begin(); a != met.end(); ++a) {
            for (auto b = a + 1; b != met.end(); ++b) {
                const double atLeft = a->At(left) - b->At(left);
                const double atRight = a->At(right) - b->At(right);
                // A change of sign between the borders is a crossing, placed in proportion: 2
                // above at x = 0 and 3 below at x = 10 cross at 4. Lines that meet at a border
                // need no new one.
                if (atLeft * atRight < 0.0 && std::abs(atLeft - atRight) > kNoise)
                    xs.push_back(left + (right - left) * atLeft / (atLeft - atRight));
            }
        }
    }
    return Between(vertices.front(), vertices.back(), xs);
}

Strip MakeStrip(const Lines& lines, double left, double right)
{
    const SlopeGround& ground = lines.ground;
    Strip strip{left, right};
    // No line bends or crosses within the strip, so the order and the soils found at its middle
    // hold from left to right.
    const double x = (left + right) / 2.0;
    for (const SlopeSurcharge& load : ground.surcharges)
        strip.q += load.from < x && x < load.to ? load.q : 0.0;

    const Column column(lines, x);
    const std::vector<SlopeLine> met = column.Lines();
    for (std::size_t i = 0; i < met.size(); ++i) {
        const double top = met[i].At(x);
        // Below the last line there is no next one. One unit down is enough, as the bottom serves
        // just to pick a height at which to ask for the soil.
        const double bottom = i + 1 < met.size() ? met[i + 1].At(x) : top - 1.0;
        if (top - bottom < kNoise)
            continue;
        const double y = (top + bottom) / 2.0;
        Band band{.top = {x, top, met[i].slope}, .load = {x, strip.q, 0.0}, .soil = column.SoilAt(y)};
        if (band.soil != SlopeSection::kAir) {
            const SlopeSoil& soil = ground.soils[band.soil];
            band.submerged = column.Water() && y < column.Water()->At(x);
            band.gamma = soil.gamma;
            band.c = soil.c;
            band.tanPhi = std::tan(Radians(soil.phi));
        }
        const Band above = strip.bands.empty() ? Band{.top = band.top, .load = band.load} : strip.bands.back();
        // A line that changes neither the soil nor the wetness, such as a stratum line inside a
        // body, divides nothing, and the band above runs on.
        if (band.soil == above.soil && band.submerged == above.submerged)
            continue;
        // The load on a band is that on the band above plus the weight of that band: 10 on top and
        // 3 m at 18 give 64. The slopes follow in the same way, so the load is a line across the
        // strip. The first band has no height above it and bears the surcharge alone.
        band.load.y0 = above.load.y0 + above.gamma * (above.top.y0 - top);
        band.load.slope = above.load.slope + above.gamma * (above.top.slope - band.top.slope);
        strip.bands.push_back(band);
        // Overwritten at each band of air, so it ends as the index of the band under the lowest
        // air, even where a body hangs over a gap.
        if (band.soil == SlopeSection::kAir)
            strip.surface = int(strip.bands.size());
    }
    if (const auto& water = column.Water())
        strip.water = water->At(x) < strip.Ground().At(x) ? *water : strip.Ground();
    return strip;
}

bool RunsOn(const SlopeLine& before, const SlopeLine& after, double x)
{
    return std::abs(before.At(x) - after.At(x)) < kNoise && std::abs(before.slope - after.slope) < 1e-9;
}

// How many bands, counted from the top, run on across the border. Another surcharge or surface
// index gives 0. The loads need no comparison, since they follow from the surcharge, the soils and
// the tops.
int UnchangedBands(const Strip& before, const Strip& strip)
{
    if (before.q != strip.q || before.surface != strip.surface)
        return 0;
    const auto same = [&](const Band& a, const Band& b) {
        return a.soil == b.soil && a.submerged == b.submerged && RunsOn(a.top, b.top, strip.left);
    };
    return int(std::ranges::mismatch(before.bands, strip.bands, same).in1 - before.bands.begin());
}

// The mean x of the lowest points: a base with corners at x = 3 and 4 gives 3.5. The outline must
// have a point, and the lowest one always counts, so count is not zero.
double FootOf(const Points& outline)
{
    const double base = std::ranges::min(outline, {}, &CDPoint::y).y;
    double sum = 0.0;
    int count = 0;
    for (const CDPoint& point : outline) {
        if (point.y < base + kNoise) {
            sum += point.x;
            ++count;
        }
    }
    return sum / count;
}

// Continues a polyline along a line, without repeating a point or keeping one that is no corner.
void Extend(Points& polyline, const SlopeLine& line, double left, double right)
{
    const CDPoint start(left, line.At(left));
    const std::size_t n = polyline.size();
    // A line that starts elsewhere adds its start, which leaves a vertical step in the polyline.
    // One that runs on straight drops the shared point, so (0, 2), (5, 2) continued level to 9
    // becomes (0, 2), (9, 2).
    if (n < 2 || polyline.back() != start)
        polyline.push_back(start);
    else if (RunsOn(SlopeLine::Through(polyline[n - 2], polyline[n - 1]), line, left))
        polyline.pop_back();
    polyline.emplace_back(right, line.At(right));
}

} // namespace

SlopeSection::SlopeSection(const SlopeGround& ground)
    : m_soils(ground.soils), m_bottom(ground.bottom), m_direction(ground.risesRight ? 1 : -1)
{
    // A ground line with under two points, or whose last point is not to the right of its first,
    // leaves the section without strips.
    if (ground.natural.size() < 2 || ground.natural.back().x <= ground.natural.front().x)
        return;
    const Lines lines(ground);
    const std::vector<double> borders = StripBorders(lines);
    for (std::size_t i = 1; i < borders.size(); ++i) {
        Strip strip = MakeStrip(lines, borders[i - 1], borders[i]);
        if (!m_strips.empty()) {
            Strip& before = m_strips.back();
            strip.unchanged = UnchangedBands(before, strip);
            // Measured against the longer of the two, so a strip that gains or loses a band below
            // is not merged. Widening is enough otherwise, as the lines are held by a point and a
            // slope and stay valid further right.
            if (strip.unchanged == int(std::max(strip.bands.size(), before.bands.size()))) {
                before.right = strip.right;
                continue;
            }
        }
        m_strips.push_back(std::move(strip));
    }

    // The outlines of all walls are pooled, so the foot is that of the lowest points among them.
    Points wall;
    for (const SlopeBody& body : ground.bodies) {
        if (m_soils[body.soil].wall)
            wall.insert(wall.end(), body.outline.begin(), body.outline.end());
    }
    if (!wall.empty())
        m_wallFoot = FootOf(wall);
}

Points SlopeSection::WaterTable() const
{
    Points water;
    for (const Strip& strip : m_strips) {
        if (HasValue(strip.water.y0))
            Extend(water, strip.water, strip.left, strip.right);
    }
    return water;
}
