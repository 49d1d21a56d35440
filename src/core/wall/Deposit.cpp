// The shape of a deposit, and the height at which it holds a given area.
#include "core/wall/Deposit.h"

#include "core/numbers/Angle.h"
#include "core/wall/Profile.h"

Deposit MakeDeposit(const Site& site, double height, double beta, bool withSurface)
{
    const Points& ground = site.finished;
    const double gradient = std::tan(Radians(beta));
    // The outline starts up the wall's back, and its last point is where the deposit's surface
    // begins.
    Points outline = FaceBetween(site.back, site.Floor(), site.Floor() + height);
    const CDPoint start = outline.back();

    Deposit deposit;
    deposit.top = {start};
    std::optional<CDPoint> end = FirstRiseAbove(ground, start, gradient);
    if (!end) {
        end = site.slopeFoot ? std::ranges::max(ground, {}, &CDPoint::y) : ground.back();
        // Keeps the end from falling on the wall's side of the start.
        end->x = std::max(end->x, start.x);
        const double rise = end->y - start.y;
        // Climbs at β to the end's height and then runs level: a rise of 2 at a gradient of 0.5
        // takes 4, or less if the end is nearer.
        Extend(deposit.top, rise > kTiny ? start + CDPoint(std::min(rise / gradient, end->x - start.x), rise)
                                         : CDPoint(end->x, start.y));
    }
    // Above the highest ground nothing beyond that point counts as capacity, but the wedges take it as filled.
    const bool aboveGround = end->y < start.y - kTiny;
    if (withSurface) {
        deposit.surface = deposit.top;
        if (!aboveGround)
            Extend(deposit.surface, OnFrom(ground, *end));
    }
    Extend(deposit.top, *end);

    Extend(outline, deposit.top);
    deposit.polygon = Enclosed(UpTo(ground, *end), outline);
    deposit.area = MeasurePolygon(deposit.polygon).area;
    return deposit;
}

double DepositHeight(const Site& site, double beta, double area, double limit)
{
    constexpr double kPerMetre = 100.0;
    int tooLow = 0;
    // Bisects in whole centimetres. The upper bound itself is never tested, so an area that cannot
    // be reached returns the limit.
    int enough = std::max(1, int(std::ceil(limit * kPerMetre - kTiny)));
    while (enough - tooLow > 1) {
        const int middle = (tooLow + enough) / 2;
        (MakeDeposit(site, middle / kPerMetre, beta, false).area >= area - kTiny ? enough : tooLow) = middle;
    }
    // The bound was rounded up, so a limit of 2.345 starts at 235 and has to be cut back here.
    return std::min(enough / kPerMetre, limit);
}
