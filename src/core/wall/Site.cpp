// The rules by which a wall is dug in.
#include "core/wall/Site.h"

#include "core/wall/Profile.h"
#include "core/wall/Strips.h"

namespace {

// A reach for cuts that are to go on until they meet the ground.
constexpr double kEndless = 1.0e4;
constexpr double kMillimetre = 0.001;
constexpr double kTouching = 1.0e-6;
// More berms than any slope has; a bench height of a millimetre would make thousands.
constexpr std::size_t kMostStretches = 1000;

// Digs rightward until it comes to daylight.
class Digger
{
public:
    // The ground is held by reference and must outlive the digger.
    Digger(const Points& ground, CDPoint start) : m_ground(ground), m_at(start) {}

    void Run(CutStretch::Kind kind, double width) { DigTo(kind, m_at + CDPoint(width, 0.0)); }
    // A face at 1:n goes n times its height to the right: n = 0.5 and a height of 4 move 2 across
    // and 4 up.
    void Rise(CutStretch::Kind kind, double n, double height) { DigTo(kind, m_at + CDPoint(n, 1.0) * height); }

    void DigTo(CutStretch::Kind kind, CDPoint to)
    {
        // Once the digging is over further steps do nothing, so callers can list a whole sequence
        // without checking between steps.
        if (IsOver())
            return;
        const std::optional<CDPoint> daylight = FirstEmergence(m_ground, m_at, to);
        m_done = daylight.has_value();
        to = daylight.value_or(to);
        // A step without length, such as a bench of width 0, leaves no stretch.
        if (to.DistanceTo(m_at) > kTiny)
            m_stretches.push_back({kind, m_at, to});
        m_at = to;
    }

    CDPoint At() const { return m_at; }
    bool IsOver() const { return m_done || m_at.x > m_ground.back().x || m_stretches.size() > kMostStretches; }
    // Beyond its last vertex the ground is only assumed level, so daylight found there does not
    // count.
    bool FoundDaylight() const { return m_done && m_at.x <= m_ground.back().x + kTiny; }
    const std::vector<CutStretch>& Stretches() const { return m_stretches; }

private:
    const Points& m_ground;
    CDPoint m_at;
    bool m_done = false;
    std::vector<CutStretch> m_stretches;
};

// Benches of height h4, at 1:n3 for as long as they stay in the second stratum and at 1:n2 from there.
void Rework(Digger& digger, const CDigShave& dig, const Points& stratumLine)
{
    bool deep = !stratumLine.empty();
    while (!digger.IsOver()) {
        const CDPoint berm = digger.At();
        digger.Run(CutStretch::kBerm, dig.m_dB3);
        const CDPoint foot = digger.At();
        // The top is fixed from the foot of the bench, so a change of gradient does not alter its
        // height: with a foot at 3 and h4 = 5 it is 8, and a 1:n3 face that meets the boundary at
        // 6 leaves 2 to rise at 1:n2.
        const double top = foot.y + dig.m_dH4;
        // Once the boundary has been crossed, on a berm or on a face, this stays false and the
        // remaining benches all use 1:n2.
        deep = deep && !FirstEmergence(stratumLine, berm, foot);
        if (deep) {
            const CDPoint to = foot + CDPoint(dig.m_dN3, 1.0) * dig.m_dH4;
            const std::optional<CDPoint> boundary = FirstEmergence(stratumLine, foot, to);
            digger.DigTo(CutStretch::kFaceN3, boundary.value_or(to));
            deep = !boundary;
        }
        if (!deep)
            digger.Rise(CutStretch::kFaceN2, dig.m_dN2, top - digger.At().y);
    }
}

// The width of the pocket that the 1:n1 face leaves by itself.
double LeastPocketWidth(const Site& site, const CDigShave& dig)
{
    // The face's x at floor level less the wall's back there: 2.0 + 0.5 + 0.5 * 1.0 - 1.5 = 1.5
    // for a base of 2.0, b1 = 0.5, n1 = 0.5, a floor at 1.0 and a back at 1.5.
    return site.wall.m_dB2 + dig.m_dB1 + dig.m_dN1 * site.Floor() - site.pocketBack.x;
}

bool DigBehind(Site& site, const WallInput& input)
{
    const CDigShave& dig = input.dig;
    Digger digger(site.existing, site.back.front());
    digger.Run(CutStretch::kBottom, dig.m_dB1);
    digger.Rise(CutStretch::kFaceN1, dig.m_dN1, site.Floor());
    // The bench adds what the pocket lacks: b2 = 1.8 with a least width of 1.5 gives 0.3. DigIn
    // lets b2 fall short by a hair, which would make it negative.
    if (dig.m_bFixB2)
        digger.Run(CutStretch::kBench, std::max(0.0, dig.m_dB2 - LeastPocketWidth(site, dig)));
    digger.Rise(CutStretch::kFaceN1, dig.m_dN1, dig.m_bRework ? dig.m_dH3 : kEndless);
    if (dig.m_bRework)
        Rework(digger, dig, input.stratumLines.empty() ? Points() : site.frame.LineToWall(input.stratumLines[0]));

    site.cut = digger.Stretches();
    site.daylight = digger.At();
    // The natural ground is joined from the heel, the cut and the existing ground beyond daylight.
    site.natural = {site.back.front()};
    for (const CutStretch& stretch : site.cut)
        Extend(site.natural, stretch.to);
    Extend(site.natural, OnFrom(site.existing, site.daylight));
    return digger.FoundDaylight();
}

bool DigInFront(Site& site, const CDigShave& dig)
{
    // The digger only goes rightward, so the ground is mirrored about the toe and the stretches
    // are turned back afterwards.
    const WallFrame turned{.direction = -1.0};
    const Points ground = turned.LineToWall(site.existing);
    Digger digger(ground, {0.0, 0.0});
    digger.Run(CutStretch::kBottom, dig.m_dB1);
    // When the front is levelled the face stops at h1 and the bench runs out from there. Otherwise
    // the face itself goes on to daylight and the bench after it does nothing.
    digger.Rise(CutStretch::kFaceN1, dig.m_dN1, site.frontLevelled ? dig.m_dH1 : kEndless);
    digger.Run(CutStretch::kBench, kEndless);

    site.frontCut = {{0.0, 0.0}};
    for (const CutStretch& stretch : digger.Stretches())
        site.frontCut.push_back(turned.ToSection(stretch.to));
    return digger.FoundDaylight();
}

bool BackCrossesGround(const Site& site)
{
    // Both tests are needed, as a corner of the wall can enter the ground while no vertex of the
    // ground lies in the wall, and the other way round.
    const auto buried = [&](const CDPoint& corner) {
        return corner.x > site.wall.m_dB2 && HeightBefore(site.natural, corner.x) > corner.y + kTouching;
    };
    const auto inWall = [&](const CDPoint& vertex) {
        return vertex.y > 0.0 && vertex.x < XAtHeight(site.back, vertex.y) - kTouching;
    };
    return std::ranges::any_of(site.back, buried) || std::ranges::any_of(site.natural, inWall);
}

double GroundAt(const Points& ground, double x)
{
    // At a vertical step the lower side counts.
    return std::min(HeightBefore(ground, x), HeightAfter(ground, x));
}

QString DigIn(Site& site, const WallInput& input)
{
    const CDigShave& dig = input.dig;
    const CForm& wall = site.wall;
    site.back = wall.BackFace();
    site.existing = site.frame.LineToWall(input.ground);
    if (site.existing.back().x < std::max(wall.m_dB2, site.back.back().x) - kTiny || site.frame.toe.y < input.bottom)
        return "擁壁が断面の範囲に収まりません。";

    // Heights are measured from the base, so the ground's height at the toe is the embedment.
    const double embedment = GroundAt(site.existing, 0.0);
    if (embedment < dig.m_dH1 - kMillimetre - kTiny)
        return "根入れ深さが h1 に足りません。";
    if (std::ranges::min(Between(site.existing, 0.0, wall.m_dB2), {}, &CDPoint::y).y < -kMillimetre - kTiny)
        return "底版が現況地盤より上に出ます。";
    // Up to a millimetre of extra depth still counts as h1 and needs no levelling in front.
    site.frontLevelled = embedment > dig.m_dH1 + kMillimetre;

    const double floor = dig.GetPocketHeight(wall.m_dH1, wall.GetYohekiNum());
    if (floor <= kTiny || floor > wall.m_dH1 + kTiny)
        return "ポケットの底面が擁壁の底面と天端の間にありません。";
    // Must be set before the width check, which reads it, as does DigBehind.
    site.pocketBack = CDPoint(XAtHeight(site.back, floor), floor);
    if (dig.m_bFixB2 && dig.m_dB2 < LeastPocketWidth(site, dig) - kTouching)
        return "ポケット幅 b2 が掘削に必要な幅より狭くなります。";

    if (!DigInFront(site, dig))
        return "前面の掘削が断面の範囲に収まりません。";
    if (!DigBehind(site, input))
        return "背面の切土が断面の範囲内で現況地盤に達しません。";
    return BackCrossesGround(site) ? "擁壁の背面が切土面と交差します。" : "";
}

} // namespace

Site PlaceWall(const WallInput& input, const CForm& wall, double x, double y)
{
    Site site{{{x, y}, input.direction}, wall};
    const bool within = x >= input.ground.front().x - kTiny && x <= input.ground.back().x + kTiny;
    // With no level given, the base is set h1 below the ground: ground at 10.0 and h1 = 1.0 put it
    // at 9.0.
    if (within && !HasValue(y))
        site.frame.toe.y = GroundAt(input.ground, x) - input.dig.m_dH1;
    site.problem = within ? wall.Problem() : "擁壁が断面の範囲に収まりません。";
    if (site.problem.isEmpty())
        site.problem = DigIn(site, input);
    // A site with a problem comes back without water, base stratum or finished ground, so the
    // problem must be checked before these are used.
    if (!site.problem.isEmpty())
        return site;

    site.water = site.frame.LineToWall(input.water);
    const CDPoint middle = site.frame.ToSection(CDPoint(wall.m_dB2 / 2.0, 0.0));
    // Counts the boundaries at or above the middle of the base: with lines at 8 and 5 and a base
    // at 6 the index is 1, the second stratum.
    site.baseStratum = int(std::ranges::count_if(
        input.stratumLines, [&](const Points& line) { return GroundAt(line, middle.x) >= middle.y - kTiny; }));

    // The pocket floor runs level until the cut rises above it. If it never does, the floor goes
    // on to the end of the ground.
    site.slopeFoot = FirstRiseAbove(site.natural, site.pocketBack, 0.0);
    site.finished = {site.pocketBack};
    if (site.slopeFoot)
        Extend(site.finished, OnFrom(site.natural, *site.slopeFoot));
    else
        Extend(site.finished, CDPoint(site.existing.back().x, site.Floor()));
    return site;
}

double Site::FaceHeight() const
{
    double height = 0.0;
    for (const CutStretch& stretch : cut) {
        // A bench can split the 1:n1 face in two, so the last such stretch gives the height;
        // without one it is 0.
        if (stretch.kind == CutStretch::kFaceN1)
            height = stretch.to.y;
    }
    return height;
}

Points Site::Excavated() const
{
    Points line = UpTo(existing, frontCut.back());
    // The front cut is stored from the toe outward and has to be reversed to run left to right.
    // The natural ground starts at the heel, so joining the two draws the base.
    Extend(line, Points(frontCut.rbegin(), frontCut.rend()));
    Extend(line, natural);
    return line;
}

double Site::ExcavatedArea() const
{
    const Points excavated = Excavated();
    // Outside these two points both lines are the same ground, so only the stretch between them is
    // measured.
    return MeasureSoil({&excavated, &existing}, frontCut.back().x, daylight.x)[0];
}
