#include "core/slope/Suberi.h"

#include "core/geometry/Polyline.h"
#include "core/numbers/Format.h"
#include "core/slope/SuberiWork.h"

namespace {

// m; an end this near the ground is on it, as nearly as a drawing is read.
constexpr double kOnGround = 0.05;

const int showABC = 1;

QString EndProblem(const CDPoint& end, const Points& ground)
{
    const QString where = "すべり面の端点 (X = " + AdjPtNum(end.x, 3) + ") が";
    if (CShape(ground).GetOnlineNear(end).DistanceTo(end) <= kOnGround)
        return {};
    const double height = LineHeight(ground, end.x);
    if (!HasValue(height))
        return where + "地表面の範囲外にあります。";
    return where + (end.y > height ? "空中" : "地中") + "にあります。端点は地表面 (Y = " + AdjPtNum(height, 3) +
           ") の上に置いてください。";
}

// The first x between the ends at which the surface runs above the ground by more than the tolerance; none when it
// keeps below. The two lines differ by a straight or a circular piece between their points, so the points of both and
// a few more on each arc find it.
std::optional<double> FirstAboveGround(const SlipPath& path, const Points& ground)
{
    constexpr int kOnArc = 32;
    std::vector<double> xs;
    for (const SlipPiece& piece : path) {
        for (int i = 0; i <= (piece.bend ? kOnArc : 1); ++i)
            xs.push_back(piece.left + (piece.right - piece.left) * i / (piece.bend ? kOnArc : 1));
    }
    for (const CDPoint& point : ground)
        xs.push_back(point.x);
    std::ranges::sort(xs);
    // Both go left to right, so each x takes up the search where the one before it left it: the cost stays linear in
    // the points of the two lines, which may have thousands each.
    const bool ordered = std::ranges::is_sorted(ground, {}, &CDPoint::x);
    auto piece = path.begin();
    for (const double x : xs) {
        while (piece != path.end() && piece->right < x)
            ++piece;
        const double height = ordered ? OrderedLineHeight(ground, x) : LineHeight(ground, x);
        if (piece != path.end() && x >= piece->left && HasValue(height) && piece->At(x) > height + kOnGround)
            return x;
    }
    return std::nullopt;
}

} // namespace

CSpSuberi::CSpSuberi(SlipPath path, const SlidingMass& mass, int strength)
    : m_path(std::move(path)), m_dLeftCrack(mass.leftCrack), m_dRightCrack(mass.rightCrack),
      m_strength(m_path.size(), strength)
{
    for (const SlipPiece& piece : m_path) {
        if (IsEmptyShape())
            Add(piece.left, piece.At(piece.left));
        Add(piece.right, piece.At(piece.right));
    }
}

CSpSuberi CSpSuberi::OfTrial(const SlipCircle& circle, const SlidingMass& mass, int strength)
{
    CSpSuberi surface({{mass.left, mass.right, 1, circle, {}}}, mass, strength);
    surface.m_bTrial = true;
    return surface;
}

int CSpSuberi::GetStyle(int i) const
{
    if (m_path.empty())
        return BeginsArc(m_Points, i) ? kArcOfTwoSections : kStraight;
    return i < int(m_path.size()) && m_path[i].bend ? kArc : kStraight;
}

double CSpSuberi::GetY(double x) const
{
    for (const SlipPiece& piece : m_path.empty() ? PathThrough(m_Points).value_or(SlipPath()) : m_path) {
        if (x >= piece.left && x <= piece.right)
            return piece.At(x);
    }
    return NO_VALUE;
}

std::optional<SlipPath> CSpSuberi::Path() const
{
    if (m_bTrial)
        return SlipPath{SlipPiece::LowerHalf(m_path.front().circle)};
    return m_path.empty() ? PathThrough(m_Points) : m_path;
}

Points CSpSuberi::Outline() const
{
    if (m_path.empty())
        return Flatten(m_Points);
    Points line = Flatten(m_path);
    if (m_dLeftCrack > 0.0)
        line.insert(line.begin(), line.front() + CDPoint(0.0, m_dLeftCrack));
    if (m_dRightCrack > 0.0)
        line.push_back(line.back() + CDPoint(0.0, m_dRightCrack));
    return line;
}

CArc CSpSuberi::FirstArc() const
{
    for (const SlipPiece& piece : Path().value_or(SlipPath())) {
        if (piece.bend)
            return {{piece.circle.x, piece.circle.y}, piece.circle.r};
    }
    return {};
}

QString CSpSuberi::Problem(const Points& ground) const
{
    if (GetSize() < 2)
        return "すべり面が入力されていません。";
    const auto path = Path();
    if (!path)
        return "すべり面が折り返しています。端の点のほかは、Ｘ座標が一方向に進むように入力してください。";
    for (const CDPoint& end : {m_Points.front(), m_Points.back()}) {
        if (const QString problem = EndProblem(end, ground); !problem.isEmpty())
            return problem;
    }
    // An end may stand off the ground by the tolerance; below it, it would leave a sliver of ground that seems to be
    // held by a huge factor although the surface runs through the air. So the ends are put on the ground first.
    CSpSuberi onGround(m_Points);
    onGround.SnapEndsTo(ground);
    const std::optional<SlipPath> snapped = onGround.Path();
    const int stretches =
        FindMass(SlopeSection({.natural = ground, .soils = {{}}}), snapped ? *snapped : *path).stretches;
    if (stretches == 0)
        return "すべり面が地中を通っていません。";
    if (stretches > 1)
        return "すべり面が途中で地表面に出ています。";
    // Soil below a stretch through the air would be judged as if it were held by the surface.
    if (const std::optional<double> x = FirstAboveGround(snapped ? *snapped : *path, ground))
        return "すべり面が X = " + AdjPtNum(*x, 3) +
               " で地表面より上を通っています。すべり面は端点から端点まで地中を通るように入力してください。";
    return "";
}

void CSpSuberi::SnapEndsTo(const Points& ground)
{
    if (IsEmptyShape())
        return;
    for (CDPoint* end : {&m_Points.front(), &m_Points.back()})
        end->y = ValueOr(LineHeight(ground, end->x), end->y);
}

int CSpSuberi::GetShowABC()
{
    return showABC;
}

CSpSuberiWork::CSpSuberiWork(const SlipCircle& circle, const SlidingMass& mass)
    : m_circle(circle), m_left(float(mass.left - circle.x)), m_right(float(mass.right - circle.x)),
      m_leftCrack(float(mass.leftCrack)), m_rightCrack(float(mass.rightCrack))
{
}

std::unique_ptr<CSpSuberi> CSpSuberiWork::TransSpSlide(int strengthType) const
{
    if (IsEmpty())
        return std::make_unique<CSpSuberi>();
    const SlidingMass mass{SlipFault::kNone, m_circle.x + m_left, m_circle.x + m_right, m_leftCrack, m_rightCrack};
    return std::make_unique<CSpSuberi>(
        CSpSuberi::OfTrial(m_circle, mass, strengthType < 0 ? CSpSuberi::kStrata : strengthType));
}
