// One load case on a placed wall: the forces on the whole wall and on the wall above each section, and their checks.
#pragma once

#include "core/wall/DanmenSyousa.h"
#include "core/wall/EarthPressure.h"
#include "core/wall/ImpactRet.h"
#include "core/wall/Site.h"

class Loading
{
public:
    // It keeps the references.
    Loading(const WallInput& input, const Site& site, const CImpactRet& impact, int kase);

    // A result is left unjudged when its earth pressure cannot be computed.
    CAntei OnWall() const;
    CAntei OnStem(const CDanmenSyousa& section) const;
    CAntei OnToe(const CDanmenSyousa& section, const CAntei& wholeWall) const;

private:
    // The wall above a level, as a wall of its own.
    struct Body {
        const CForm& form;
        CDPoint origin; // the front of its base
        double width;
    };

    void SetSurface();
    void SetSoil();
    void SearchCollapsedSoil();

    // False when the earth pressure cannot be computed.
    bool AddForces(CAntei& result, const Body& body) const;
    bool AddEarth(CAntei& result, const Body& body, const PressurePlane& plane) const;
    bool AddCollapsedEarth(CAntei& result, const Body& body, const PressurePlane& plane) const;
    void AddWater(CAntei& result, const Body& body, const PressurePlane& plane) const;
    void AddWallLoads(CAntei& result, const Body& body) const;
    void AddImpact(CAntei& result, const Body& body) const;
    double StartHeight(const Body& body) const;
    int Side() const { return IsJisinCase(m_kase) ? 1 : 0; }

    const WallInput& m_input;
    const Site& m_site;
    const CImpactRet& m_impact;
    int m_kase;
    double m_soilLevel = 0.0; // at the wall
    Backfill m_backfill;

    // Load case 5: the collapsed soil alone
    Thrust m_collapsed;
    double m_collapsedAlpha = 0.0;
    double m_collapsedDelta = 0.0;
};
