/*
 * Puts together the picture of a section with its wall candidate. CCase::CreatePlanShape builds
 * the filled soil, deposits and wall as shapes, with the ground lines added last; SketchCandidate
 * and SketchFence draw cut lines, dimensions, fence and labels into a Sketch. Geometry comes in
 * wall or in section coordinates, and the candidate's WallFrame converts between them, so each
 * line must be converted before it is clipped or drawn. Labels are drawn by DrawLabels once
 * everything they should avoid is known, as CCalcRet::DrawFence shows.
 */
#include "core/drawing/DrawCandidate.h"

#include "core/drawing/Axes.h"
#include "core/drawing/Palette.h"
#include "core/model/Case.h"
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"
#include "core/wall/Profile.h"

namespace {

// A wall that looks smaller than this gets no dimensions.
constexpr double kSmallestDimensioned = 40; // pixels

// The existing ground, where it is drawn over the works.
class FormerGround : public ShapeOfKind<FormerGround, SHAPE_GROUND>
{
public:
    using ShapeOfKind::ShapeOfKind;

    // The line width scales with the caller's, so the dashes stay thinner than the finished ground
    // at 1.3 times that width.
    void DrawOn(Sketch& sketch, double lineWidth) const override
    {
        sketch.View().SetLayer("現況地形");
        sketch.Polyline(m_Points, {kBlack, 0.8 * lineWidth, PS_DASH});
    }
};

class FinishedGround : public ShapeOfKind<FinishedGround, SHAPE_TIKEI>
{
public:
    using ShapeOfKind::ShapeOfKind;

    void DrawOn(Sketch& sketch, double lineWidth) const override
    {
        sketch.View().SetLayer("計画地形");
        sketch.Polyline(m_Points, {kBlack, 1.3 * lineWidth});
    }
};

void SketchDimensions(Sketch& sketch, const CCalcRet& candidate)
{
    const CForm& form = candidate.m_Form;
    // The limit is converted from pixels to world units, so dimensions come and go with the zoom.
    if (form.m_dH1 < sketch.Pixels(kSmallestDimensioned))
        return;
    const WallFrame& frame = candidate.m_Geometry.frame;
    const double gap = sketch.Pixels(10);
    sketch.View().SetLayer("寸法");
    sketch.Height(frame.toe, frame.ToSection(form.CrestFront()), frame.toe.x - frame.direction * 1.5 * gap,
                  "H1=" + AdjPtNum(form.m_dH1, 3));
    sketch.Width(frame.toe, frame.ToSection(CDPoint(form.m_dB2, 0)), frame.toe.y - gap,
                 "B2=" + AdjPtNum(form.m_dB2, 3));
}

} // namespace

std::array<Points, 2> FinishedGroundOf(const CCalcRet& candidate)
{
    // All clipping is done in wall coordinates, where x grows from the front of the wall towards
    // its back. The callers convert the result to the section.
    const WallGeometry& geometry = candidate.m_Geometry;
    const Points ground = geometry.frame.LineToWall(candidate.CompletedGround());
    // The pocket floor runs on under a leaning wall, where the line as seen from above drops from the crest.
    const CDPoint floor = geometry.frame.ToWall(geometry.pocketBack);
    Points behind = {floor};
    // Begins just past the back of the crest or the pocket floor, whichever lies farther back, so
    // that the drop at the crest itself is not taken in.
    Extend(behind, Between(ground, std::max(floor.x, candidate.m_Form.CrestBack().x) + 1e-6, ground.back().x));
    return {Between(ground, ground.front().x, candidate.m_Form.CrestFront().x), behind};
}

CShapeArray CCase::CreatePlanShape(int nStage, const CCalcRet* pRet) const
{
    CShapeArray shapes;
    if (!GetGround())
        return shapes;
    // Without a placed wall there are no works to show, and the bare ground is returned.
    if (!pRet || !pRet->IsPlaced()) {
        shapes.Add(*GetGround());
        return shapes;
    }

    const WallGeometry& geometry = pRet->m_Geometry;
    // May be empty; then the usual deposit is drawn at every stage.
    const Points collapsed = pRet->Deposit(LOADCASE_HOUKAI_TAISEKI);
    PlanShape plan{pRet->ExcavatedGround(), {}};
    // Every part starts with default properties; the last argument tells what kind of layer it is.
    const auto add = [&](const Points& polygon, int kubun) { plan.parts.emplace_back(polygon, CTisoProp(), kubun); };
    add(pRet->FrontFill(), SOU_FRONT_BACKFILL);
    add(pRet->BackFill(), SOU_BACKFILL);
    // The pocket check is about the deposit that fills the pocket to the crest.
    if (nStage == 2 || collapsed.empty())
        add(pRet->Deposit(LOADCASE_USUAL_TAISEKI), SOU_DEPOSIT);
    else
        add(collapsed, SOU_COLLAPSED);
    // The outline covers the whole wall, and the crib bodies are added after it as parts of their
    // own with their own colour.
    add(geometry.outline, SOU_WALL);
    for (const WallPart& part : geometry.parts) {
        if (part.material == WallPart::kCribBody) {
            add(part.polygon, SOU_WALL);
            // back() is the part just added, so the colour has to be set before the next one goes
            // in.
            plan.parts.back().GetPropPtr()->m_Color = ToQColor(kCribBodyColour);
        }
    }

    // This assignment replaces the array, so the ground lines can be added only afterwards.
    shapes = GetGround()->GetPolyArray()->CreatePlanPolygon(plan);
    for (const Points& line : FinishedGroundOf(*pRet))
        shapes.Add(FinishedGround(geometry.frame.LineToSection(line)));
    shapes.Add(FormerGround(GetGround()->m_Points));
    return shapes;
}

void SketchCandidate(Sketch& sketch, const CCalcRet& candidate, bool withDimensions)
{
    const WallGeometry& geometry = candidate.m_Geometry;
    // The geometry of an unplaced wall may still have an outline. If so, it is dashed in red with
    // the reason at its crest; if not, nothing is drawn.
    if (!candidate.IsPlaced()) {
        sketch.View().SetLayer("擁壁");
        sketch.Polygon(geometry.outline, {}, {kRed, 1.3, PS_DASH});
        if (!geometry.outline.empty())
            sketch.Label(geometry.frame.ToSection(candidate.m_Form.CrestFront()),
                         "配置不可：" + candidate.m_strHaitiReason, kUpward, kRed);
        return;
    }
    const CPen pen{RGB(120, 70, 20)};
    sketch.View().SetLayer("掘削線");
    sketch.Polyline(geometry.frontCut, pen);
    sketch.Polyline(geometry.CutLine(), pen);
    if (withDimensions)
        SketchDimensions(sketch, candidate);
}

void SketchFence(Sketch& sketch, const CCalcRet& candidate, bool withJumpLine)
{
    const WallGeometry& geometry = candidate.m_Geometry;
    const Points& jumpLine = candidate.JumpLine();
    if (withJumpLine && !jumpLine.empty()) {
        sketch.View().SetLayer("落石跳躍線");
        // It matters only as far as the wall.
        const Points line = geometry.frame.LineToWall(jumpLine);
        // The line is clipped in wall coordinates from the crest to its uphill end. The minimum
        // keeps the range in order when the line ends before it reaches the crest.
        const Points behind = Between(line, std::min(candidate.m_Form.CrestFront().x, line.back().x), line.back().x);
        sketch.Polyline(geometry.frame.LineToSection(behind), {kJumpColour, 0.8, PS_DASH});
        const QRectF visible = VisibleWorld(sketch.View());
        // std::clamp needs its bounds in order, but margins wider than the view turn the visible
        // rectangle inside out; the inner maximum covers that case.
        const double uphill = std::clamp(geometry.frame.ToSection(line.back()).x, visible.left(),
                                         std::max(visible.left(), visible.right()));
        // The label sits 35 % of the way from the toe to the visible uphill end: with the toe at
        // 10 and the end at 30, at x = 17. This works for either direction.
        const double x = geometry.frame.toe.x + (uphill - geometry.frame.toe.x) * 0.35;
        sketch.Label({x, CShape(jumpLine).GetY(x)}, "落石跳躍線", {-geometry.frame.direction, 1}, kJumpColour);
    }
    // A fence needs a foot and a top.
    if (geometry.fence.size() < 2)
        return;

    constexpr int kRopes = 5;
    const CDPoint foot = geometry.fence.front();
    const CDPoint top = geometry.fence.back();
    // Red stands for a failed judgement only; any other state gets the normal colour.
    const COLORREF colour = candidate.m_nJudgeFence == HANTEI_OUT ? kRed : RGB(0, 90, 60);
    sketch.View().SetLayer("落石防護柵");
    sketch.Polyline(geometry.fence, {colour, 2});
    for (int i = 1; i <= kRopes; ++i) {
        // The last rope is at the very top and none is at the foot. A fence of 3 m has ropes 0.6 m
        // apart, drawn as strokes 0.25 m long.
        const CDPoint rope = foot + (top - foot) * i / kRopes;
        sketch.Polyline({rope, rope + CDPoint(geometry.frame.direction * (top.y - foot.y) / 12, 0)}, {colour});
    }
    sketch.Label(top, "柵高 " + AdjPtNum(candidate.m_dFenceH, 2) + "m", {-geometry.frame.direction, 0}, colour);
}

void CCalcRet::DrawFence(ViewInf* pVif, const CCase*, int bJumpLine) const
{
    Sketch sketch(*pVif);
    // The ground is registered before the labels are placed, so that they keep clear of it.
    sketch.Avoid(CompletedGround());
    SketchFence(sketch, *this, bJumpLine);
    sketch.DrawLabels(AxesFrame(*pVif));
}

QRectF Surroundings(const CCalcRet& candidate)
{
    const WallGeometry& geometry = candidate.m_Geometry;
    Points points;
    // Both deposits count, whichever is drawn, so the rectangle does not depend on the stage.
    for (const Points& line : {geometry.outline, geometry.frontCut, geometry.CutLine(), geometry.fence,
                               candidate.Deposit(LOADCASE_USUAL_TAISEKI), candidate.Deposit(LOADCASE_HOUKAI_TAISEKI)})
        points.insert(points.end(), line.begin(), line.end());
    if (points.empty())
        return {};
    // The margin grows with the wall: 1.5 m on each side for a height of 5 m.
    const double margin = 0.3 * candidate.m_dH1;
    return BoundsOf(points).adjusted(-margin, -margin, margin, margin);
}
