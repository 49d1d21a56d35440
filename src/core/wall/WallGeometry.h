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

// A line across the whole section that leaves the existing ground only about the wall. It keeps that stretch alone, so
// that a candidate does not grow with the ground, and is made whole again from the ground, which the candidates share.
// Both lines are in wall coordinates and run from left to right.
class GroundSplice
{
public:
    GroundSplice() = default;
    GroundSplice(const Points& line, const Points& ground);

    bool IsEmpty() const { return m_local.empty(); }
    // The line again, to the last bit, from the ground that it was made with.
    Points Joined(const Points& ground) const;
    std::size_t LocalPoints() const { return m_local.size(); }

private:
    std::size_t m_before = 0; // the line begins with as many vertices of the ground
    Points m_local;           // goes on through these
    std::size_t m_after = 0;  // and ends as the vertices of the ground from this one on, joined by Extend, make it
};

// A polygon that runs along the existing ground for stretches, as the fills and the deposits do. It keeps those
// stretches as places in the ground, which the candidates share.
class GroundPolygon
{
public:
    GroundPolygon() = default;
    // Both in wall coordinates, the ground from left to right.
    GroundPolygon(const Points& polygon, const Points& ground);

    bool IsEmpty() const { return m_count == 0; }
    // The polygon again, to the last bit, from the ground that it was made with, given in the section's coordinates:
    // it takes only the vertices that it needs into those of the wall.
    Points Joined(const Points& ground, const WallFrame& frame) const;
    std::size_t OwnPoints() const { return m_own.size(); }

private:
    // Vertices of the ground, one after another.
    struct Run {
        std::size_t at;    // its place among the polygon's vertices
        std::size_t first; // in the ground
        std::size_t count;
        bool backward; // against the ground's order
    };
    Points m_own; // the other vertices, in order
    std::vector<Run> m_runs;
    std::size_t m_count = 0;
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

    // Two lines across the whole section, in wall coordinates; see the functions that give them.
    GroundSplice excavated;
    GroundSplice completed;

    // Polygons, in wall coordinates; see the functions that give them.
    GroundPolygon frontFill;
    GroundPolygon backFill;
    // On the pocket floor: load cases 1 and 3, and the collapsed soil of load case 5.
    GroundPolygon deposit[LOADCASE_COUNT];
    // The free surface of each deposit, from the wall outward.
    Points depositSurface[LOADCASE_COUNT];

    Points fence; // its foot on the back of the crest, and its top

    // The cut as a polyline from the heel to daylight.
    Points CutLine() const;

    // Lines across the whole section, from left to right, made from the existing ground that the wall was placed on
    // (that of its WallInput); empty when the wall has no place. They may have vertical steps but never overhang.
    Points ExcavatedGround(const Points& ground) const; // the open trench, without the wall
    // Over the backfill and the wall; it drops vertically from the back of a leaning crest.
    Points CompletedGround(const Points& ground) const;
    // The completed ground with the deposit of a load case on it.
    Points GroundWithDeposit(int kase, const Points& ground) const;
    // Polygons, from the same ground; empty where there is none.
    Points FrontFill(const Points& ground) const { return InSection(frontFill, ground); }
    Points BackFill(const Points& ground) const { return InSection(backFill, ground); }
    Points Deposit(int kase, const Points& ground) const { return InSection(deposit[kase], ground); }

private:
    Points InSection(const GroundPolygon& polygon, const Points& ground) const;
};
