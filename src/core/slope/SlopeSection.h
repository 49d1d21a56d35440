// The ground of one situation, prepared for slicing: vertical strips in which every boundary is a straight line and
// the weight above each boundary is already summed, so that a slice costs the same however many layers lie on it.
#pragma once

#include "core/slope/SlipPath.h"

#include <span>

struct SlopeSoil {
    double gamma = 0.0; // kN/m³
    double c = 0.0;     // kN/m²
    double phi = 0.0;   // degrees
    bool wall = false;
    bool noPass = false; // the search keeps out of it
};

// What the works put on the natural ground: wall, backfill, deposit.
struct SlopeBody {
    Points outline;
    int soil = 0;
};

struct SlopeSurcharge {
    double from = 0.0;
    double to = 0.0;
    double q = 0.0; // kN/m²
};

// A section as it is drawn. Its polylines run left to right; those that stop short continue level.
struct SlopeGround {
    Points natural;                   // the surface of the strata; its ends are those of the section
    std::vector<Points> stratumLines; // top down; soil i lies above line i, and the next soil below the last line
    std::vector<SlopeSoil> soils;     // the strata, then the soils of the bodies
    std::vector<SlopeBody> bodies;    // where two overlap, the earlier counts
    Points water;                     // may be empty
    std::vector<SlopeSurcharge> surcharges;
    double bottom = NO_VALUE;
    bool risesRight = true;
};

class SlopeSection
{
public:
    static constexpr int kAir = -1; // the gap under a wall that leans out over the pocket

    // One soil on one side of the water table, from its top down to that of the next band.
    struct Band {
        SlopeLine top;
        SlopeLine load; // kN/m² that rests on the top, with the surcharge
        int soil = kAir;
        bool submerged = false;
        double gamma = 0.0;
        double c = 0.0;
        double tanPhi = 0.0;
    };

    struct Strip {
        double left = 0.0;
        double right = 0.0;
        std::vector<Band> bands;             // top down
        int surface = 0;                     // the first band below all air
        int unchanged = 0;                   // how many bands, from the top, run straight on from the strip before
        double q = 0.0;                      // the surcharge
        SlopeLine water{0.0, NO_VALUE, 0.0}; // cut down to the ground

        const SlopeLine& Ground() const { return bands[surface].top; }
    };

    SlopeSection() = default;
    explicit SlopeSection(const SlopeGround& ground);

    bool IsEmpty() const { return m_strips.empty(); }
    std::span<const Strip> Strips() const { return m_strips; }
    // The strip that holds x, the right one on a border, the outermost beyond the ends. The section is not empty.
    const Strip* StripAt(double x) const;
    const SlopeSoil& Soil(int index) const { return m_soils[index]; }
    double Left() const { return m_strips.front().left; }
    double Right() const { return m_strips.back().right; }
    double Bottom() const { return m_bottom; }
    // 1 when the slope rises to the right, else -1. Base angles are multiplied by it, which is all that mirroring
    // takes.
    int Direction() const { return m_direction; }
    // The middle of the wall's footing, or NO_VALUE: a sliding mass that reaches across it carries the wall.
    double WallFoot() const { return m_wallFoot; }

    // The groundwater line, cut down to the ground.
    Points WaterTable() const;

private:
    std::vector<Strip> m_strips;
    std::vector<SlopeSoil> m_soils;
    double m_bottom = NO_VALUE;
    double m_wallFoot = NO_VALUE;
    int m_direction = 1;
};

inline const SlopeSection::Strip* SlopeSection::StripAt(double x) const
{
    return &*std::partition_point(m_strips.begin(), m_strips.end() - 1,
                                  [x](const Strip& strip) { return strip.right <= x; });
}
