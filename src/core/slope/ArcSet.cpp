/*
 * Checks the settings of each mode of arc set and turns them into radii and centres. Problem
 * answers with a sentence for the user or an empty string, and Radii, Count and CentreFor rely on
 * its having been empty. Each mode overrides Radii to give the range for a centre, which the
 * caller then counts and steps through.
 */
#include "core/slope/ArcSet.h"

#include "core/geometry/Polyline.h"
#include "core/model/Problem.h"

namespace {

// In pitches: an end that is a whole number of pitches away is reached, whatever its last bits.
constexpr double kReach = 1e-6;

// Made for the lists given to FirstOf. Such a list is built in full, so each condition is
// evaluated even when an earlier one fails, and must bear missing values.
QString Unless(bool satisfied, const char* problem)
{
    return satisfied ? QString() : QString(problem);
}

void Order(double& start, double& end)
{
    if (HasValues(start, end) && end < start)
        std::swap(start, end);
}

} // namespace

QString SearchRange::Problem(const QString& what) const
{
    if (!HasValue(from))
        return what + "の開始値が未入力です。";
    // Without an end, a pitch shows that a range was begun; without either it is a single value.
    if (!HasValue(to))
        return HasValue(pitch) ? what + "の終了値が未入力です。" : QString();
    if (to < from)
        return what + "の終了値が開始値より小さくなっています。";
    if (to > from && !(HasValue(pitch) && pitch > 0.0))
        return what + "のピッチには 0 より大きい値を入力してください。";
    return {};
}

double SearchRange::Count() const
{
    // 0 to 0.3 by 0.1 divides to just under 3; kReach lifts it over, giving 4 values. 0 to 1 by
    // 0.3 also gives 4 and stops at 0.9.
    return HasValue(to) && to > from ? std::floor((to - from) / pitch + kReach) + 1.0 : 1.0;
}

void CCenterMesh::Normalize()
{
    Order(m_dXStart, m_dXEnd);
    Order(m_dYStart, m_dYEnd);
}

QString CArcSetRadius::MeshProblem() const
{
    return FirstOf({XRange().Problem("円弧中心のＸ座標"), YRange().Problem("円弧中心のＹ座標")});
}

QString CArcSetRadius::Problem() const
{
    // A start of 0 is accepted if the end is larger: 0 to 10 passes, 0 to 0 does not.
    return FirstOf({MeshProblem(), RRange().Problem("円弧半径"),
                    Unless(m_dRStart >= 0.0 && std::max(m_dRStart, m_dREnd) > 0.0,
                           "円弧半径には 0 より大きい値を入力してください。")});
}

SearchRange CArcSetRadius::Radii(const CDPoint&, const Points&) const
{
    return RRange();
}

std::vector<double> CArcSetRadius::Values() const
{
    return {m_dXStart, m_dXEnd, m_dXPitch, m_dYStart, m_dYEnd, m_dYPitch, m_dRStart, m_dREnd, m_dRPitch};
}

QString CArcSetDepth::Problem() const
{
    return FirstOf({MeshProblem(), RRange().Problem("円弧深度")});
}

SearchRange CArcSetDepth::Radii(const CDPoint& centre, const Points& ground) const
{
    double distance = NO_VALUE_POS;
    for (std::size_t i = 1; i < ground.size(); ++i)
        distance = std::min(distance, centre.DistanceTo(NearestOnSegment(ground[i - 1], ground[i], centre)));
    // At distance 12, depths 1 to 3 by 1 give radii 13, 14 and 15. A missing end becomes the
    // start, hence one radius.
    return {distance + m_dRStart, distance + ValueOr(m_dREnd, m_dRStart), m_dRPitch};
}

QString CArcSetPass1::Problem() const
{
    return FirstOf({MeshProblem(), Unless(m_ptPass.IsSet(), "円弧通過点が未入力です。")});
}

SearchRange CArcSetPass1::Radii(const CDPoint& centre, const Points&) const
{
    return {centre.DistanceTo(m_ptPass)};
}

std::vector<double> CArcSetPass1::Values() const
{
    std::vector<double> values = CArcSetRadius::Values();
    values.insert(values.end(), {m_ptPass.x, m_ptPass.y});
    return values;
}

QString CArcSetPass2::Problem() const
{
    const QString problem =
        FirstOf({Unless(m_ptPass.IsSet() && m_ptPass2.IsSet(), "円弧通過点が未入力です。"),
                 Unless(m_ptPass.x != m_ptPass2.x, "２つの円弧通過点には異なるＸ座標を入力してください。"),
                 SearchRange{m_dPassRStart, m_dPassREnd, m_dPassRPitch}.Problem("円弧半径")});
    // Radii needs a valid range, so it is asked only now. It ignores its arguments, and a missing
    // `from` means that no radius reaches.
    return !problem.isEmpty()
               ? problem
               : Unless(HasValue(Radii({}, {}).from), "円弧半径が小さく、２つの円弧通過点に届きません。");
}

SearchRange CArcSetPass2::Radii(const CDPoint&, const Points&) const
{
    SearchRange radii{m_dPassRStart, m_dPassREnd, m_dPassRPitch};
    // No circle through both points has a radius below half their distance.
    const double least = m_ptPass.DistanceTo(m_ptPass2) / 2.0;
    if (radii.from >= least)
        return radii;
    // Whole pitches are skipped, so the rest stay on the values entered: with `least` 5, the range
    // 3 to 8 by 0.75 skips 3 and starts at 5.25.
    const double skipped = radii.Count() > 1.0 ? std::ceil((least - radii.from) / radii.pitch - kReach) : 1.0;
    if (skipped >= radii.Count())
        return {};
    radii.from += skipped * radii.pitch;
    return radii;
}

std::vector<double> CArcSetPass2::Values() const
{
    std::vector<double> values = CArcSetPass1::Values();
    values.insert(values.end(), {m_ptPass2.x, m_ptPass2.y, m_dPassRStart, m_dPassREnd, m_dPassRPitch});
    return values;
}

CDPoint CArcSetPass2::CentreFor(double radius) const
{
    const double chord = m_ptPass.DistanceTo(m_ptPass2);
    // The sign makes `along` point toward larger x whichever point was entered first, so its
    // normal points up. Points (0, 0) and (6, 0) with radius 5 give a rise of 4 and the centre (3,
    // 4), in either order.
    const CDPoint along = (m_ptPass2 - m_ptPass) / std::copysign(chord, m_ptPass2.x - m_ptPass.x);
    // kReach lets through a radius a trace under half the chord; the max keeps the root real.
    const double rise = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4.0));
    return (m_ptPass + m_ptPass2) / 2.0 + CDPoint(-along.y, along.x) * rise;
}

// Does not build on the check of CArcSetPass2: the points may share an x here, and the m_dPassR
// values play no part.
QString CArcSetPass3::Problem() const
{
    return FirstOf(
        {MeshProblem(), Unless(m_ptPass.IsSet() && m_ptPass2.IsSet(), "円弧通過範囲が未入力です。"),
         Unless(HasValue(m_dRPitch) && m_dRPitch > 0.0, "半径ピッチには 0 より大きい値を入力してください。")});
}

SearchRange CArcSetPass3::Radii(const CDPoint& centre, const Points&) const
{
    const double first = centre.DistanceTo(m_ptPass);
    const double second = centre.DistanceTo(m_ptPass2);
    // Either point may be the nearer one, depending on the centre. Distances 10 and 12 with pitch
    // 0.5 give five radii.
    return {std::min(first, second), std::max(first, second), m_dRPitch};
}
