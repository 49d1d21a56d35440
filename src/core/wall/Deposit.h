// Soil that has come to rest in the pocket. Wall coordinates.
#pragma once

#include "core/wall/Site.h"

struct Deposit {
    Points top;     // its own surface, from the wall's back to where it ends on the ground
    Points surface; // the same with the natural ground beyond, as the wedges see it
    Points polygon; // empty when it has no area
    double area = 0.0;
};

// It stands `height` above the pocket floor at the wall's back, which continues vertically above the crest, and rises
// from there at β until it meets the natural ground; if it never does, it is levelled off at the ground's highest
// point. Without `withSurface` its surface is left empty: it runs along the rest of the ground, and a search for the
// deposit's height makes many.
Deposit MakeDeposit(const Site& site, double height, double beta, bool withSurface = true);

// The least height, in whole centimetres up to `limit`, at which the deposit has an area.
double DepositHeight(const Site& site, double beta, double area, double limit);
