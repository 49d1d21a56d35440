// The one rule by which a sliding mass is cut into slices. The search only sums what it is handed, while the report
// keeps every slice; being a template, the rule costs the search neither calls nor allocations.
#pragma once

#include "core/numbers/Angle.h"
#include "core/slope/SlidingMass.h"

struct SliceRule {
    double arcWidth = NO_VALUE_POS; // the widest slice on an arc
    double straightWidth = NO_VALUE_POS;
    bool keepOutOfNoPass = false;
};

struct SliceShape {
    int piece = 0;
    const SlopeSection::Strip* strip = nullptr; // one in which the lines above the base are those of the slice
    int topBand = 0;
    int baseBand = 0;
    double left = 0.0, right = 0.0;
    double yLeft = 0.0, yRight = 0.0; // of the chord
    double length = 0.0;              // along the slip surface
    double sinAlpha = 0.0, cosAlpha = 1.0;
    double segment = 0.0; // the area between the chord and the arc
    double weight = 0.0;
    double head = 0.0; // the water's height above the middle of the base
    double c = 0.0, tanPhi = 0.0;
};

template <typename Visit>
class Slicer
{
public:
    Slicer(const SlopeSection& section, const SliceRule& rule, Visit& visit)
        : m_section(section), m_rule(rule), m_visit(visit)
    {
    }

    // Hands the slices to the visitor, left to right. After a fault those handed over mean nothing.
    SlipFault Cut(const SlidingMass& mass, std::span<const SlipPiece> path)
    {
        m_carriesWall = mass.left < m_section.WallFoot() && m_section.WallFoot() < mass.right;
        m_fault = mass.fault;
        int index = 0;
        for (SlipPiece piece : path) {
            piece.left = std::max(piece.left, mass.left);
            piece.right = std::min(piece.right, mass.right);
            if (m_fault != SlipFault::kNone || piece.right <= piece.left + kSliver)
                continue;
            if (piece.Lowest() < m_section.Bottom())
                return SlipFault::kLeavesSection;
            if (piece.left == mass.left && mass.leftCrack > 0.0)
                CheckCrack(piece, piece.left, kSliver);
            if (piece.right == mass.right && mass.rightCrack > 0.0)
                CheckCrack(piece, piece.right, -kSliver);
            CutPiece(piece, index++);
        }
        return m_fault == SlipFault::kNone && m_depth < kOnLine ? SlipFault::kMissesGround : m_fault;
    }

    // The greatest vertical thickness of the mass.
    double Depth() const { return m_depth; }

private:
    using Strip = SlopeSection::Strip;
    using Band = SlopeSection::Band;

    static constexpr double kSliver = 1e-6; // m; no slice is narrower
    // A surface typed along a boundary strays from it by the rounding of its coordinates. It stays in the soil above.
    static constexpr double kOnLine = 1e-3;
    static constexpr double kWidestAngle = Radians(5.0);

    // A stretch of one piece above which no line bends or ends.
    struct Run {
        const Strip* strip = nullptr;
        int band = 0;
        double left = 0.0;
    };

    void Check(const Band& band)
    {
        const SlopeSoil& soil = m_section.Soil(band.soil);
        if (soil.wall)
            m_fault = SlipFault::kThroughWall;
        else if (soil.noPass && m_rule.keepOutOfNoPass)
            m_fault = SlipFault::kThroughNoPass;
    }

    void CheckCrack(const SlipPiece& piece, double x, double inward)
    {
        const Strip& strip = *m_section.StripAt(x + inward);
        for (int band = BandAt(strip, x, piece.At(x)); band >= strip.surface; --band)
            Check(strip.bands[band]);
    }

    int BandAt(const Strip& strip, double x, double y) const
    {
        int band = strip.surface;
        while (band + 1 < int(strip.bands.size())) {
            const double margin = m_section.Soil(strip.bands[band].soil).wall ? -kSliver : kOnLine;
            if (y > strip.bands[band + 1].top.At(x) - margin)
                break;
            ++band;
        }
        return band;
    }

    // Where the piece next passes from one band into another, or the stop.
    static double NextCrossing(const SlipPiece& piece, const Strip& strip, double x, double stop)
    {
        for (std::size_t band = strip.surface + 1; band < strip.bands.size(); ++band) {
            for (const double crossing : piece.Crossings(strip.bands[band].top)) {
                if (crossing > x + kSliver && crossing < stop - kSliver)
                    stop = crossing;
            }
        }
        return stop;
    }

    void CutPiece(const SlipPiece& piece, int index)
    {
        Run run;
        double x = piece.left;
        for (const Strip* strip = m_section.StripAt(x + kSliver); x < piece.right; ++strip) {
            const double stop = strip->right < piece.right - kSliver ? strip->right : piece.right;
            for (int unchanged = strip->unchanged; x < stop; unchanged = int(strip->bands.size())) {
                const double next = NextCrossing(piece, *strip, x, stop);
                const double middle = (x + next) / 2.0;
                const int band = BandAt(*strip, middle, piece.At(middle));
                Check(strip->bands[band]);
                if (m_fault != SlipFault::kNone)
                    return;
                if (!run.strip || band != run.band || band >= unchanged) {
                    if (run.strip)
                        CutRun(piece, index, run, x);
                    run = {strip, band, x};
                }
                x = next;
            }
        }
        CutRun(piece, index, run, x);
    }

    // Equal widths on a straight piece. Equal angles on an arc, so that one rotation leads from slice to slice.
    void CutRun(const SlipPiece& piece, int index, const Run& run, double right)
    {
        const Strip& strip = *run.strip;
        const Band base = strip.bands[run.band];
        SliceShape slice{index, &strip, m_carriesWall ? 0 : strip.surface, run.band};
        slice.c = base.c;
        slice.tanPhi = base.tanPhi;
        slice.right = run.left;
        slice.yRight = piece.At(run.left);
        const double yEnd = piece.At(right);

        const Band& top = strip.bands[slice.topBand];
        m_depth = std::max({m_depth, top.top.At(run.left) - slice.yRight, top.top.At(right) - yEnd});

        // The chord of the first slice, its direction, and the turn to the next.
        int count = 0;
        double chord = 0.0, sine = 0.0, cosine = 1.0, turnSine = 0.0, turnCosine = 1.0;
        if (piece.bend) {
            const SlipCircle& circle = piece.circle;
            const double deepest = circle.x + circle.r * top.top.slope / std::sqrt(1.0 + top.top.slope * top.top.slope);
            if (deepest > run.left && deepest < right)
                m_depth = std::max(m_depth, top.top.At(deepest) - piece.At(deepest));

            const double sin0 = (run.left - circle.x) / circle.r, cos0 = std::abs(circle.y - slice.yRight) / circle.r;
            const double sin1 = (right - circle.x) / circle.r, cos1 = std::abs(circle.y - yEnd) / circle.r;
            const double sweep = std::atan2(std::abs(sin1 * cos0 - cos1 * sin0), cos0 * cos1 + sin0 * sin1);
            const double flattest = sin0 * sin1 < 0.0 ? 1.0 : std::max(cos0, cos1);
            count = Count(sweep * std::max(1.0 / kWidestAngle, circle.r * flattest / m_rule.arcWidth));
            const double angle = sweep / count;
            const double halfSine = std::sin(angle / 2.0), halfCosine = std::cos(angle / 2.0);
            chord = 2.0 * circle.r * halfSine;
            sine = piece.bend * (sin0 * halfCosine + cos0 * halfSine);
            cosine = cos0 * halfCosine - sin0 * halfSine;
            turnSine = piece.bend * 2.0 * halfSine * halfCosine;
            turnCosine = 1.0 - 2.0 * halfSine * halfSine;
            slice.length = circle.r * angle;
            slice.segment = circle.r * circle.r / 2.0 * (piece.bend * angle - turnSine);
        } else {
            count = Count((right - run.left) / m_rule.straightWidth);
            cosine = 1.0 / std::sqrt(1.0 + piece.line.slope * piece.line.slope);
            sine = piece.line.slope * cosine;
            slice.length = chord = (right - run.left) / cosine / count;
        }

        // The pressure on the base is stress(x) - γ·y. A wall that leans over the mass without standing on it is left
        // out.
        const SlopeLine stress{base.load.x0, base.load.y0 - top.load.y0 + strip.q + base.gamma * base.top.y0,
                               base.load.slope - top.load.slope + base.gamma * base.top.slope};
        const SlopeLine water = base.submerged ? strip.water : SlopeLine{0.0, NO_VALUE, 0.0};
        const double direction = m_section.Direction();
        for (int i = 1; i <= count; ++i) {
            slice.left = slice.right;
            slice.yLeft = slice.yRight;
            slice.right = i < count ? slice.left + chord * cosine : right;
            slice.yRight = i < count ? slice.yLeft + chord * sine : yEnd;
            const double x = (slice.left + slice.right) / 2.0;
            const double y = (slice.yLeft + slice.yRight) / 2.0;
            slice.sinAlpha = direction * sine;
            slice.cosAlpha = cosine;
            slice.weight = (slice.right - slice.left) * (stress.At(x) - base.gamma * y) + base.gamma * slice.segment;
            slice.head = std::max(0.0, water.At(x) - y);
            m_visit(slice);
            const double turned = sine * turnCosine + cosine * turnSine;
            cosine = cosine * turnCosine - sine * turnSine;
            sine = turned;
        }
    }

    // Rounded up, but not for the last bits of a whole number.
    static int Count(double slices) { return int(std::max(0.0, slices - 1e-6)) + 1; }

    const SlopeSection& m_section;
    const SliceRule& m_rule;
    Visit& m_visit;
    bool m_carriesWall = false;
    SlipFault m_fault = SlipFault::kNone;
    double m_depth = 0.0;
};
