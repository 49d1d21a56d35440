// The trial wedges: where a slip line runs, what lies above it, and how hard that pushes.
#include "core/wall/Wedge.h"

#include "core/geometry/Polyline.h"
#include "core/numbers/Angle.h"
#include "core/wall/Profile.h"
#include "core/wall/Strips.h"

namespace {

constexpr double kFar = 1.0e5;
constexpr double kSameAngle = 1.0e-6;

// The wedges behind one pressure plane, one at a time.
class Wedge
{
public:
    Wedge(const Backfill& backfill, const PressurePlane& plane);

    // Lays the slip line at ω. False when the tension crack reaches down to its start.
    bool Trace(double omega);
    // The pressure of the traced wedge; none when its blocks lock.
    std::optional<double> Pressure(std::vector<CArea>* strips = nullptr);
    void Describe(Thrust& thrust) const;

private:
    bool RunTo(CDPoint to);
    bool FollowGround(double gradient);
    void Divide();
    DOATU_BUBUN Weigh(double from, double to, std::vector<CArea>* strips) const;

    const Backfill& m_backfill;
    const PressurePlane& m_plane;
    Points m_upper; // the top of the soil: the plane where that overhangs, then the surface
    Points m_lower; // its underside: the plane where that is battered, then the slip line
    std::size_t m_planeVertices = 0;

    double m_omega = 0.0;
    Points m_slip;
    std::size_t m_bend = 0; // the vertex at which it first meets the natural ground
    int m_blockCount = 0;
    std::array<CDPoint, 4> m_joints; // the ends of the blocks on the slip line
    std::array<DOATU_BUBUN, 3> m_blocks;
    std::array<double, 2> m_epsilon{};
    std::array<double, 2> m_push{};
};

Wedge::Wedge(const Backfill& backfill, const PressurePlane& plane) : m_backfill(backfill), m_plane(plane)
{
    if (plane.line.back().x > plane.line.front().x)
        m_upper = plane.line;
    else
        m_lower.assign(plane.line.rbegin(), plane.line.rend() - 1);
    m_planeVertices = m_lower.size();
    Extend(m_upper, OnFrom(backfill.surface, plane.line.back()));
}

// Continues the slip line; true when it has ended at the surface or at the foot of the crack.
bool Wedge::RunTo(CDPoint to)
{
    const CDPoint crack(0.0, m_backfill.crackDepth);
    const std::optional<CDPoint> end = FirstEmergence(m_backfill.surface, m_slip.back() + crack, to + crack);
    Extend(m_slip, end ? *end - crack : to);
    return end.has_value();
}

// Follows the natural ground for as long as it is at least as steep as the gradient.
bool Wedge::FollowGround(double gradient)
{
    const Points& ground = m_backfill.ground;
    for (;;) {
        const CDPoint at = m_slip.back();
        const double height = HeightAfter(ground, at.x);
        if (height < at.y - kTiny)
            return false;
        if (height > at.y + kTiny && RunTo({at.x, height}))
            return true;
        const auto next = std::ranges::upper_bound(ground, at.x + kTiny, {}, &CDPoint::x);
        if (next == ground.end() || next->y - height < gradient * (next->x - at.x) - kTiny)
            return false;
        if (RunTo(*next))
            return true;
    }
}

bool Wedge::Trace(double omega)
{
    m_omega = omega;
    const double gradient = std::tan(Radians(omega));
    const Points& ground = m_backfill.ground;
    m_slip.assign(1, m_plane.line.front());
    std::optional<std::size_t> bend;
    // Each round leaves at least one vertex of the ground behind.
    for (std::size_t round = 0; round <= ground.size(); ++round) {
        const CDPoint at = m_slip.back();
        const auto hit = ground.empty() ? std::nullopt : FirstRiseAbove(ground, at, gradient);
        if (RunTo(hit.value_or(at + CDPoint(1.0, gradient) * kFar)) || !hit)
            break;
        bend = bend.value_or(m_slip.size() - 1);
        if (FollowGround(gradient))
            break;
    }
    m_bend = std::min(bend.value_or(m_slip.size()), m_slip.size() - 1);
    Divide();
    return m_slip.size() > 1;
}

void Wedge::Divide()
{
    const CDPoint& bend = m_slip[m_bend];
    const CDPoint& end = m_slip.back();
    m_joints = {m_slip.front(), bend, end, end};
    m_blockCount = end.x > bend.x + kTiny ? 2 : 1;
    if (m_blockCount == 2 && m_backfill.threeBlocks) {
        m_joints[2] = m_bend + 2 < m_slip.size() ? m_slip[m_bend + 1] : (bend + end) / 2.0;
        m_blockCount = 3;
    }
    m_lower.resize(m_planeVertices);
    m_lower.insert(m_lower.end(), m_slip.begin(), m_slip.end());
}

DOATU_BUBUN Wedge::Weigh(double from, double to, std::vector<CArea>* strips) const
{
    const Backfill& soil = m_backfill;
    const SoilBody body{&m_lower, &m_upper, soil.water.empty() ? nullptr : &soil.water,
                        soil.collapsedAbove.empty() ? nullptr : &soil.collapsedAbove};
    const SoilAreas areas = MeasureSoil(body, from, to, strips);

    DOATU_BUBUN block{areas[0], areas[1], areas[2], areas[3]};
    block.dW = areas[0] * soil.gamma + areas[1] * (soil.gamma - soil.deduction) + areas[2] * soil.collapsedGamma +
               areas[3] * (soil.collapsedGamma - soil.deduction);
    const double open = std::max(from, m_plane.line.back().x);
    for (std::size_t i = 0; i < soil.surcharges.size(); ++i) {
        const Surcharge& load = soil.surcharges[i];
        block.dQ[i] = load.q * std::max(0.0, std::min(to, load.to) - std::max(open, load.from));
        block.dQSum += block.dQ[i];
    }
    block.dEnd = to;
    return block;
}

std::optional<double> Wedge::Pressure(std::vector<CArea>* strips)
{
    for (int i = 0; i < m_blockCount; ++i)
        m_blocks[i] = Weigh(i == 0 ? m_lower.front().x : m_joints[i].x, m_joints[i + 1].x, strips);

    const Backfill& soil = m_backfill;
    const double theta = Radians(soil.theta);
    const double secant = 1.0 / std::cos(theta);
    const double delta1 = Radians(soil.delta1);

    // From the top down: X = max(0, [W·secθ·sin(ε − δ′ + θ) + Xu·cos(ε − δ′ − δ1)] / cos(ε − δ′ − δ1))
    double push = 0.0;
    for (int i = m_blockCount - 1; i > 0; --i) {
        const CDPoint chord = m_joints[i + 1] - m_joints[i];
        m_epsilon[i - 1] = std::atan2(chord.y, chord.x);
        const double slide = m_epsilon[i - 1] - Radians(soil.deltaGround);
        const double denominator = std::cos(slide - delta1);
        if (denominator <= kTiny)
            return std::nullopt;
        push = std::max(0.0, m_blocks[i].Weight() * secant * std::sin(slide + theta) / denominator + push);
        m_push[i - 1] = push;
    }

    const double slide = Radians(m_omega - soil.phi);
    const double denominator = std::cos(slide - Radians(m_plane.alpha + soil.delta));
    if (denominator <= kTiny)
        return std::nullopt;
    double driving = m_blocks[0].Weight() * secant * std::sin(slide + theta) + push * std::cos(slide - delta1);
    if (soil.cohesion > 0.0)
        driving -= soil.cohesion * m_joints[0].DistanceTo(m_joints[1]) * std::cos(Radians(soil.phi));
    return driving / denominator;
}

void Wedge::Describe(Thrust& thrust) const
{
    thrust.length = m_joints[0].DistanceTo(m_joints[1]);
    thrust.blocks.assign(m_blocks.begin(), m_blocks.begin() + m_blockCount);
    double from = m_lower.front().x;
    for (int i = 0; i < m_blockCount; ++i) {
        if (i > 0) {
            thrust.epsilon[i - 1] = Degrees(m_epsilon[i - 1]);
            thrust.push[i - 1] = m_push[i - 1];
        }
        const double to = m_blocks[i].dEnd;
        // Behind a crib's foundation the cut may stand above the pressure plane; there is no wedge soil there.
        const Points top = Between(m_upper, from, to);
        thrust.figure.blocks.push_back(Enclosed(PressedBelow(Between(m_lower, from, to), top), top));
        from = to;
    }
    thrust.figure.slip = m_slip;
    if (m_backfill.crackDepth > 0.0)
        thrust.figure.slip.emplace_back(from, HeightBefore(m_upper, from));
}

} // namespace

Thrust GoverningWedge(const Backfill& backfill, const PressurePlane& plane, const Steps& angles)
{
    Thrust thrust;
    thrust.figure.plane = plane.line;
    const double inclination = Radians(plane.alpha + backfill.delta);
    const double sine = std::sin(inclination);
    const double cosine = std::cos(inclination);
    const double steepest = 90.0 + std::min(plane.alpha, 0.0);

    Wedge wedge(backfill, plane);
    const int count = angles.Count();
    thrust.trials.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double omega = angles[i];
        if (omega <= 0.0 || omega >= steepest - kSameAngle)
            continue;
        if (!wedge.Trace(omega))
            return thrust;
        const std::optional<double> force = wedge.Pressure();
        if (!force)
            continue;
        thrust.trials.push_back({omega, *force, *force * sine, *force * cosine});
        if (*force > thrust.force + kTiny) {
            thrust.force = *force;
            thrust.omega = omega;
            thrust.omegaAtEnd = count > 1 && (i == 0 || i == count - 1);
        }
    }

    if (thrust.force > 0.0) {
        wedge.Trace(thrust.omega);
        wedge.Pressure(&thrust.strips);
        wedge.Describe(thrust);
    }
    thrust.computed = !thrust.trials.empty() || steepest <= backfill.phi - backfill.theta;
    return thrust;
}

double CrackDepth(double cohesion, double gamma, double phi)
{
    return 2.0 * cohesion / gamma * std::tan(Radians(45.0 + phi / 2.0));
}
