// Placing a wall: the trench in front of it, the cut behind it, and the ground that results.
#pragma once

#include "core/wall/WallGeometry.h"
#include "core/wall/WallInput.h"

#include <optional>

// A wall in its place, in wall coordinates.
struct Site {
    WallFrame frame;
    CForm wall;
    QString problem; // why it cannot be placed; what follows is then incomplete

    Points back;     // the wall's back face
    Points existing; // the existing ground
    Points water;
    int baseStratum = 0;

    Points frontCut;            // from the toe outward
    bool frontLevelled = false; // the ground in front is cut down to the embedment
    std::vector<CutStretch> cut;
    CDPoint daylight;
    Points natural; // from the heel: the cut, then the existing ground

    CDPoint pocketBack; // the wall's back at the pocket floor
    std::optional<CDPoint> slopeFoot;
    Points finished; // from there: the pocket floor, then the natural ground

    double Floor() const { return pocketBack.y; }
    double OutHeight() const { return wall.m_dH1 - Floor(); }
    // The top of the 1:n1 face.
    double FaceHeight() const;
    // The existing ground with the trench and the cut open, across the whole section.
    Points Excavated() const;
    double ExcavatedArea() const;
};

// The toe lies at x, and at y or, without one, h1 below the ground. frame.toe.y is NO_VALUE when neither tells.
Site PlaceWall(const WallInput& input, const CForm& wall, double x, double y);

// The earthworks of a placed wall, in wall coordinates, before they are shared with the ground.
struct Earthworks {
    Points excavated; // across the whole section
    Points completed; // likewise, over the backfill and the wall
    Points frontFill;
    Points backFill;
};
Earthworks BuildEarthworks(const Site& site, const CDigShave& dig);
// The wall and its earthworks for those who draw, price and slice them; without deposits and fence.
WallGeometry PublishGeometry(const Site& site, const CDigShave& dig);
