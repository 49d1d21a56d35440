// A placed wall with its earthworks, in the coordinates of the section, whichever way the slope rises.
#pragma once

#include "core/wall/Form.h"
#include "core/wall/LoadCase.h"

// Wall coordinates have their origin at the toe and x toward the slope. This is the one place that mirrors.
struct WallFrame {
    CDPoint toe{0.0, 0.0};
    double direction = 1.0; // −1 when the slope rises to the left

    CDPoint ToSection(const CDPoint& point) const { return {toe.x + direction * point.x, toe.y + point.y}; }
    CDPoint ToWall(const CDPoint& point) const { return {direction * (point.x - toe.x), point.y - toe.y}; }
    Points ToSection(Points points) const;
    // These keep a line running from left to right.
    Points LineToSection(const Points& line) const;
    Points LineToWall(const Points& line) const;
};

// A straight piece of the cut behind the wall.
struct CutStretch {
    enum Kind {
        kBottom, // the allowance b1 behind the heel
        kFaceN1, // at 1:n1; it is buried up to the pocket floor and exposed above it
        kBench,  // widens the pocket to b2
        kBerm,
        kFaceN2, // rework at 1:n2
        kFaceN3, // rework at 1:n3, in the second stratum
    };

    Kind kind = kBottom;
    CDPoint from; // the end nearer the wall
    CDPoint to;
};

// What does not exist is empty. A wall that cannot be placed has at most its frame, outline and parts.
struct WallGeometry {
    WallFrame frame;
    Points outline;              // polygon
    std::vector<WallPart> parts; // top down

    Points frontCut;             // from the toe outward, to the existing ground
    std::vector<CutStretch> cut; // from the heel to daylight; a face is divided at the pocket floor
    CDPoint daylight;
    CDPoint pocketBack; // the wall's back at the pocket floor
    CDPoint slopeFoot;  // not set when the ground never rises above the pocket floor

    // Lines across the whole section, from left to right. They may have vertical steps but never overhang.
    Points excavatedGround; // the open trench, without the wall
    Points completedGround; // over the backfill and the wall; it drops vertically from the back of a leaning crest

    // Polygons
    Points frontFill;
    Points backFill;
    Points deposit[LOADCASE_COUNT]; // on the pocket floor: load cases 1 and 3, and the collapsed soil of load case 5
    // The free surface of each deposit, from the wall outward.
    Points depositSurface[LOADCASE_COUNT];

    Points fence; // its foot on the back of the crest, and its top

    // The cut as a polyline from the heel to daylight.
    Points CutLine() const;
    // The completed ground with the deposit of a load case on it, from left to right.
    Points GroundWithDeposit(int kase) const;
};
