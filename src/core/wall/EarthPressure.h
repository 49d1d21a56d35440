// The pressure of the soil on a wall, or on the wall above a section. Wall coordinates.
#pragma once

#include "core/wall/WallGeometry.h"
#include "core/wall/Wedge.h"

// The line from a heel to the wall's back at soil level; where the soil stands higher than the wall, to the back of
// the crest and vertically on. Where no soil stands above the heel it is the line to the crest.
PressurePlane PlaneBehind(const Points& back, const CDPoint& heel, double soilLevel);

// δ: 2φ/3, and φ/2 under earthquake, unless the constants give it.
double WallFriction(const CProperty& constants, double phi, bool quake);

// The wedges that start on a plane at a height. None when that is not below the soil level.
Thrust ThrustAbove(const Backfill& backfill, PressurePlane plane, double height, const Steps& angles);

// A thrust as a row of forces. It acts on its plane, a third of the way up; the arms are measured from `origin`.
KAJU_SYUUKEI ThrustRow(const Thrust& thrust, double inclination, const CDPoint& origin);

// Keep what the report shows of a search: that of the earth pressure, and that of the collapsed soil alone.
void RecordConditions(CAntei& result, const Backfill& backfill, double alpha);
void RecordThrust(CAntei& result, Thrust thrust, const WallFrame& frame);
void RecordCollapsedThrust(CAntei& result, Thrust thrust, const WallFrame& frame);
