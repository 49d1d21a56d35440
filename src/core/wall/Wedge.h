// Earth pressure by trial wedges. The slope rises to the right; angles are in degrees.
#pragma once

#include "core/wall/Antei.h"
#include "core/wall/Steps.h"

struct Surcharge {
    double from = 0.0;
    double to = 0.0;
    double q = 0.0;
};

// What stands behind the wall.
struct Backfill {
    Points surface;        // from the wall's back at soil level
    Points ground;         // the natural ground at which slip lines bend; empty for the fill type
    Points water;          // empty when groundwater is not considered
    Points collapsedAbove; // what lies above this is collapsed soil; empty when there is none
    std::array<Surcharge, 5> surcharges;
    bool threeBlocks = false; // the cut type's second method

    double gamma = 0.0;
    double collapsedGamma = 0.0;
    double deduction = 0.0; // from both, below the groundwater line
    double phi = 0.0;
    double cohesion = 0.0;
    double crackDepth = 0.0;
    double delta = 0.0;       // δ on the pressure plane
    double deltaGround = 0.0; // δ′ under the upper blocks
    double delta1 = 0.0;      // δ1 between blocks
    double theta = 0.0;       // seismic angle θ
};

struct PressurePlane {
    Points line;        // upward, from where the wedges start to the surface
    double alpha = 0.0; // from the vertical; negative when it leans on the soil
};

struct Thrust {
    // False when no angle of the range gave a wedge, although the soil cannot stand by itself on the plane.
    bool computed = true;
    double force = 0.0; // P; 0 when no wedge pushes, and then only `trials` and the plane are filled
    double omega = NO_VALUE;
    bool omegaAtEnd = false;
    double length = NO_VALUE; // l
    // Of the second and the third block: the inclination ε of its chord, and its force on the block below
    std::array<double, 2> epsilon = {NO_VALUE, NO_VALUE};
    std::array<double, 2> push = {NO_VALUE, NO_VALUE};
    std::vector<DOATU_SIKOU> trials;
    std::vector<DOATU_BUBUN> blocks;
    std::vector<CArea> strips;
    WedgeFigure figure;
};

// P = [W·secθ·sin(ω − φ + θ) + X·cos(ω − φ − δ1) − C·l·cosφ] / cos(ω − φ − α − δ); the largest governs.
Thrust GoverningWedge(const Backfill& backfill, const PressurePlane& plane, const Steps& angles);

// Zc = 2C/γ·tan(45° + φ/2)
double CrackDepth(double cohesion, double gamma, double phi);
