#include "core/slope/SlidingMass.h"

namespace {

constexpr double kTouch = 1e-6; // m; a surface this near the ground has come out of it
constexpr double kThin = 1e-3;  // m; no mass is narrower and no crack lower

// Joins the bits of a surface that lie below the ground, met left to right, into stretches, and keeps the uppermost.
class UppermostStretch
{
public:
    explicit UppermostStretch(int direction) : m_direction(direction) {}

    void Add(const SlipPiece& piece, const SlopeLine& ground, double left, double right)
    {
        const End start{left, piece.At(left), ground.At(left)};
        // A circle through the toe ends there, although it may run on below the ground in front.
        if (!m_open || left > m_now.right.x + kTouch || std::min(start.Cover(), m_now.right.Cover()) < kTouch) {
            Close();
            m_now.left = start;
            m_open = true;
        }
        m_now.right = {right, piece.At(right), ground.At(right)};
    }

    SlidingMass Mass()
    {
        Close();
        if (m_count == 0)
            return {};
        const auto crack = [](const End& end) { return end.Cover() > kThin ? end.Cover() : 0.0; };
        return {SlipFault::kNone, m_best.left.x, m_best.right.x, crack(m_best.left), crack(m_best.right), m_count};
    }

private:
    struct End {
        double x = 0.0, y = 0.0, ground = 0.0;
        double Cover() const { return ground - y; }
    };
    struct Stretch {
        End left, right;
        double Height() const { return std::max(left.y, right.y); }
    };

    void Close()
    {
        if (m_open && m_now.right.x - m_now.left.x > kThin) {
            // Of two that reach equally high, the one further up the slope.
            if (m_count++ == 0 || m_now.Height() > m_best.Height() - m_direction * kTouch)
                m_best = m_now;
        }
        m_open = false;
    }

    int m_direction;
    bool m_open = false;
    int m_count = 0;
    Stretch m_now, m_best;
};

} // namespace

SlidingMass FindMass(const SlopeSection& section, std::span<const SlipPiece> path)
{
    if (section.IsEmpty() || path.empty())
        return {};
    UppermostStretch uppermost(section.Direction());
    const SlopeSection::Strip* const last = &section.Strips().back();
    for (const SlipPiece& piece : path) {
        const double end = std::min(piece.right, section.Right());
        double x = std::max(piece.left, section.Left());
        for (const auto* strip = section.StripAt(x); x < end; ++strip) {
            const SlopeLine& ground = strip->Ground();
            while (strip != last && strip[1].unchanged > strip->surface)
                ++strip;
            const double stop = std::min(strip->right, end);
            const auto [first, second] = piece.Crossings(ground);
            for (const double crossing : {first, second, stop}) {
                const double next = std::min(crossing, stop);
                if (next <= x)
                    continue;
                const double middle = (x + next) / 2.0;
                if (piece.At(middle) < ground.At(middle) - kTouch)
                    uppermost.Add(piece, ground, x, next);
                x = next;
            }
        }
    }

    SlidingMass mass = uppermost.Mass();
    // An end that is covered although the surface runs on has either left the section or come out of a vertical face.
    const auto checkEnd = [&](double& crack, double x, double endOfPath, double endOfSection) {
        if (crack == 0.0 || x == endOfPath)
            return;
        crack = 0.0;
        if (x == endOfSection)
            mass.fault = SlipFault::kLeavesSection;
    };
    checkEnd(mass.leftCrack, mass.left, path.front().left, section.Left());
    checkEnd(mass.rightCrack, mass.right, path.back().right, section.Right());
    return mass;
}

SlipPath PathUnder(const SlidingMass& mass, std::span<const SlipPiece> path)
{
    SlipPath under;
    for (SlipPiece piece : path) {
        piece.left = std::max(piece.left, mass.left);
        piece.right = std::min(piece.right, mass.right);
        if (piece.right > piece.left + kTouch)
            under.push_back(piece);
    }
    return under;
}

bool CrossesLine(const SlidingMass& mass, const SlipCircle& circle, const CDPoint& a, const CDPoint& b)
{
    const SlipPiece arc = SlipPiece::LowerHalf(circle);
    const auto within = [](double value, double p, double q) {
        return value >= std::min(p, q) && value <= std::max(p, q);
    };
    if (std::abs(b.x - a.x) < kTouch)
        return within(a.x, mass.left, mass.right) && within(arc.At(a.x), a.y, b.y);

    const SlopeLine line = SlopeLine::Through(a, b);
    for (const double x : arc.Crossings(line)) {
        if (within(x, mass.left, mass.right) && within(x, a.x, b.x))
            return true;
    }
    const auto crossesCrack = [&](double x, double height) {
        return height > 0.0 && within(x, a.x, b.x) && within(line.At(x), arc.At(x), arc.At(x) + height);
    };
    return crossesCrack(mass.left, mass.leftCrack) || crossesCrack(mass.right, mass.rightCrack);
}
