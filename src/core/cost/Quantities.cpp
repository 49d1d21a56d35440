/*
 * Turns the cross-section of a placed wall into volumes and areas for the length of the estimate.
 * MeasureWorks clips the ground, the stratum tops and the excavated ground to the stretch between
 * the front of the works and the daylight point, and measures with Above how much lies between
 * them. The same function splits the upper cut faces between strata in MeasureCut. Surplus is
 * derived from excavation and backfill, so it has to come after both.
 */
#include "core/cost/Quantities.h"

#include "core/geometry/Polyline.h"
#include "core/wall/Profile.h"

#include <algorithm>
#include <numeric>

namespace {

// Where one profile lies above another.
struct Overlap {
    double area = 0;
    double width = 0;
};

// Over the extent of the lower one.
Overlap Above(const Points& upper, const Points& lower)
{
    std::vector<double> xs;
    for (const Points* line : {&upper, &lower})
        for (const CDPoint& point : *line)
            xs.push_back(std::clamp(point.x, lower.front().x, lower.back().x));
    std::ranges::sort(xs);

    Overlap overlap;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const double width = xs[i] - xs[i - 1];
        // Shared vertices and those clamped to the ends leave strips without width.
        if (width <= kTiny)
            continue;
        // Heights are taken on the inner side of each border, so a vertical step at the border
        // does not distort the strip.
        const double left = HeightAfter(upper, xs[i - 1]) - HeightAfter(lower, xs[i - 1]);
        const double right = HeightBefore(upper, xs[i]) - HeightBefore(lower, xs[i]);
        const double high = std::max(left, right);
        const double low = std::min(left, right);
        if (high <= kTiny)
            continue;
        // With a negative low the lines cross inside the strip, and only the triangle on the high
        // side counts. For differences of 3 and -1 over a width of 2 the share is 0.75, the width
        // 1.5 and the area 2.25.
        const double share = low >= 0 ? 1.0 : high / (high - low);
        overlap.width += width * share;
        overlap.area += width * share * (high + std::max(low, 0.0)) / 2;
    }
    return overlap;
}

// The top of each stratum between two x.
std::vector<Points> StratumTops(const CostSite& site, double from, double to)
{
    // The ground is the top of the first stratum. Each further line is held below the one before
    // it, and the index of a top is also the index into soilClasses.
    std::vector<Points> tops{Between(site.ground, from, to)};
    for (const Points& line : site.stratumLines)
        tops.push_back(PressedBelow(tops.back(), line));
    return tops;
}

// Both faces and the underside of a head. The body of a crib is assembled, not cast.
double FormedLength(const CForm& form)
{
    double length = form.HeadOverhang();
    for (const Points& face : {form.FrontFace(), form.BackFace()})
        for (std::size_t i = 1; i < face.size(); ++i)
            if (face[i].y > face[i - 1].y + kTiny)
                length += face[i].DistanceTo(face[i - 1]);
    // The height in brackets is turned into a length along the face: at 1:0.5 one metre of height
    // is 1.118 m of face.
    if (form.GetActiveYohekiKind() == YOHEKI_CRIB)
        length -= (2 * (form.m_dH3 - form.m_dH4) + form.m_dN1 * form.m_dB4) * std::hypot(1.0, form.m_dN1);
    return length;
}

void MeasureCut(Quantities& quantities, const WallGeometry& geometry, const std::vector<Points>& tops)
{
    for (const auto& [kind, from, to] : geometry.cut) {
        const double area = from.DistanceTo(to) * kEstimateLength;
        // An n1 face that starts below the back of the pocket gets no protection; the tolerance
        // keeps one that starts exactly there.
        if (kind == CutStretch::kFaceN1 && from.y > geometry.pocketBack.y - 1e-6) {
            quantities.protection[0] += area;
        } else if (kind == CutStretch::kFaceN2 || kind == CutStretch::kFaceN3) {
            // Above needs its lines from left to right, but a cut may rise either way.
            const Points face = from.x < to.x ? Points{from, to} : Points{to, from};
            const double run = face[1].x - face[0].x;
            // The share of the face that lies under the second top, measured horizontally. With 1
            // m of a 4 m run below it, 50 m² split into 37.5 and 12.5. A vertical face has no run
            // and counts wholly as first stratum.
            const double inSecond = tops.size() > 1 && run > kTiny ? Above(tops[1], face).width / run : 0.0;
            quantities.protection[1] += area * (1 - inSecond);
            quantities.protection[2] += area * inSecond;
        }
    }
    quantities.trimming = std::reduce(quantities.protection.begin(), quantities.protection.end());
}

} // namespace

Quantities MeasureWorks(const CForm& form, const WallGeometry& geometry, const Points& ground, const CostSite& site)
{
    Quantities quantities;
    // Without a cut in front, the works begin at the toe. The minimum and maximum below allow for
    // walls facing either way.
    const double front = geometry.frontCut.empty() ? geometry.frame.toe.x : geometry.frontCut.back().x;
    const double from = std::min(front, geometry.daylight.x);
    const double to = std::max(front, geometry.daylight.x);
    const Points dug = Between(geometry.ExcavatedGround(ground), from, to);
    const std::vector<Points> tops = StratumTops(site, from, to);

    double deeper = 0; // what is dug in the strata below the one at hand
    // From the lowest stratum up, because the volume under a top includes all strata beneath it.
    // If 100 m³ are dug under the ground and 30 under the second top, the second stratum gets 30
    // and the first 70.
    for (std::size_t i = tops.size(); i-- > 0;) {
        const double volume = Above(tops[i], dug).area * kEstimateLength;
        // Added, not assigned, since several strata may have the same soil class.
        quantities.excavation[site.soilClasses[i]] += std::max(0.0, volume - deeper);
        deeper = volume;
    }
    quantities.backfill =
        (PolygonArea(geometry.FrontFill(ground)) + PolygonArea(geometry.BackFill(ground))) * kEstimateLength;
    // After the loop `deeper` holds the volume under the ground itself, which is the whole
    // excavation. A fill larger than that leaves no surplus.
    quantities.surplus = std::max(0.0, deeper - quantities.backfill);
    MeasureCut(quantities, geometry, tops);

    for (const WallPart& part : geometry.parts)
        (part.material == WallPart::kCribBody ? quantities.cribBody : quantities.concrete) +=
            PolygonArea(part.polygon) * kEstimateLength;
    quantities.formwork = FormedLength(form) * kEstimateLength;
    quantities.bedding = form.m_dB2 * kEstimateLength;
    return quantities;
}
