// From the wall's back to a pressure plane, and from the governing wedge to the records of a result.
#include "core/wall/EarthPressure.h"

#include "core/model/Property.h"
#include "core/numbers/Angle.h"
#include "core/wall/Profile.h"

namespace {

WedgeFigure InSection(WedgeFigure figure, const WallFrame& frame)
{
    // The figure is held by value, so its lines are moved through the conversion without touching
    // the caller's.
    figure.plane = frame.ToSection(std::move(figure.plane));
    figure.slip = frame.ToSection(std::move(figure.slip));
    for (Points& block : figure.blocks)
        block = frame.ToSection(std::move(block));
    return figure;
}

} // namespace

PressurePlane PlaneBehind(const Points& back, const CDPoint& heel, double soilLevel)
{
    const CDPoint& crest = back.back();
    // With the heel at 0 and the crest at 5, soil at 3 ends the plane at 3 and soil at 7 ends it
    // at 5. Soil no higher than the heel also gives the full back, which avoids a plane without
    // height.
    const double height = soilLevel > heel.y + kTiny ? std::min(soilLevel, crest.y) : crest.y;
    CDPoint top(XAtHeight(back, height), height);
    // A vertical back has an α of exactly 0, which the report tests for.
    if (std::abs(top.x - heel.x) <= kTiny)
        top.x = heel.x;

    // α is measured from the vertical and is positive when the top lies at a smaller x than the
    // heel: 0.5 over a height of 5 gives 5.7 degrees.
    PressurePlane plane{{heel, top}, Degrees(std::atan2(heel.x - top.x, top.y - heel.y))};
    // Soil above the crest lengthens the plane vertically, but α remains that of the back.
    if (soilLevel > crest.y + kTiny)
        plane.line.emplace_back(top.x, soilLevel);
    return plane;
}

double WallFriction(const CProperty& constants, double phi, bool quake)
{
    if (constants.m_nDeltaMode != 0)
        return quake ? constants.m_dDeltaE : constants.m_dDelta;
    // For φ = 30 this gives 15 in an earthquake and 20 otherwise.
    return quake ? phi / 2.0 : phi * 2.0 / 3.0;
}

Thrust ThrustAbove(const Backfill& backfill, PressurePlane plane, double height, const Steps& angles)
{
    const double top = plane.line.back().y;
    // At or above the end of the plane or the soil's surface nothing can press, so no wedge is
    // tried and the thrust stays empty.
    if (height >= std::min(top, HeightAfter(backfill.surface, plane.line.back().x)) - kTiny)
        return {};
    // Shortens this call's own copy of the plane to the part above the section.
    plane.line = FaceBetween(plane.line, height, top);
    return GoverningWedge(backfill, plane, angles);
}

KAJU_SYUUKEI ThrustRow(const Thrust& thrust, double inclination, const CDPoint& origin)
{
    if (thrust.force <= 0.0)
        return {};
    const Points& plane = thrust.figure.plane;
    // The force acts at a third of the plane's height: between 1 and 4 that is at 2.
    const double y = plane.front().y + (plane.back().y - plane.front().y) / 3.0;
    // The inclination is taken from the horizontal, so at 0 the whole force is in the cosine part.
    const double angle = Radians(inclination);
    return KAJU_SYUUKEI::At(CDPoint(XAtHeight(plane, y), y) - origin, thrust.force * std::sin(angle),
                            thrust.force * std::cos(angle));
}

void RecordConditions(CAntei& result, const Backfill& backfill, double alpha)
{
    result.m_dAlpha = alpha;
    result.m_dDelta = backfill.delta;
    result.m_dTheta = backfill.theta;
    // Without a ground surface in the backfill these two fields keep what they held.
    if (!backfill.ground.empty()) {
        result.m_dDeltaDash = backfill.deltaGround;
        result.m_dDelta1 = backfill.delta1;
    }
}

void RecordThrust(CAntei& result, Thrust thrust, const WallFrame& frame)
{
    // Tells a thrust that was not calculated from one that came out as 0.
    result.m_dDoatuP = thrust.computed ? thrust.force : NO_VALUE;
    result.m_dOmega = thrust.omega;
    result.m_bOmegaAtEnd = thrust.omegaAtEnd;
    result.m_dL = thrust.length;
    result.m_dBubunA = thrust.epsilon[0];
    result.m_dBubunB = result.m_dBubunC = thrust.epsilon[1];
    result.m_dBubunX = thrust.push[0];
    result.m_dBubunXu = thrust.push[1];
    result.m_nBubunType = thrust.push[1] == 0.0 ? 1 : 0;
    result.m_SikouArray = std::move(thrust.trials);
    result.m_BubunArray = std::move(thrust.blocks);
    result.m_AreaArray = std::move(thrust.strips);
    // The figure is recorded in section coordinates, while the wedge search works in those of the
    // wall.
    result.m_Wedge = InSection(std::move(thrust.figure), frame);
}

void RecordCollapsedThrust(CAntei& result, Thrust thrust, const WallFrame& frame)
{
    // Goes into fields of its own, so one result can hold this thrust beside that of RecordThrust.
    result.m_dHoukaiP = thrust.computed ? thrust.force : NO_VALUE;
    result.m_dHoukaiOmega = thrust.omega;
    result.m_bHoukaiOmegaAtEnd = thrust.omegaAtEnd;
    result.m_dHoukaiA = thrust.epsilon[0];
    result.m_dHoukaiX = thrust.push[0];
    result.m_HoukaiSikouArray = std::move(thrust.trials);
    result.m_HoukaiBubunArray = std::move(thrust.blocks);
    result.m_HoukaiAreaArray = std::move(thrust.strips);
    result.m_HoukaiWedge = InSection(std::move(thrust.figure), frame);
}
