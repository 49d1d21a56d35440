/*
 * Draws the section of a case from back to front: grid, ground, stage-dependent shapes, candidate
 * with its fence, collapsing slope, loads, labels, and at last the slip surfaces and axes. One
 * Sketch runs through the helpers and holds their labels back until DrawLabels, so that these can
 * be placed around the lines drawn before. The shape that SketchGround returns is what SketchLoads
 * stands the surcharges on. CCase::Draw chooses the candidate for the stage and hands it to
 * DrawSection.
 */
#include "core/drawing/DrawSection.h"

#include "core/drawing/Axes.h"
#include "core/drawing/DrawCandidate.h"
#include "core/drawing/Palette.h"
#include "core/model/Case.h"
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"

namespace {

// Callers pass the stage as a plain int, as kTrialStage = 1 does for the CAD file and the movie,
// so the order of these values must stay.
enum Stage { kConditions, kTrial, kPocket, kSlope };

// Returns the ground on which the surcharges stand.
CShape SketchGround(Sketch& sketch, const CCase& source, int stage, const CCalcRet* candidate)
{
    const CShapeArray shapes = source.CreatePlanShape(stage, candidate);
    shapes.DrawOn(sketch);
    if (!source.IsTisoNinsiki()) {
        sketch.View().SetLayer("地層");
        source.m_TisoLines.DrawOn(sketch);
    }
    // Without a placed candidate the loads stand on the entered ground. With one they stand on the
    // surface derived from the shapes just drawn for this plan.
    if (!candidate || !candidate->IsPlaced() || !source.GetGround())
        return CShape(source.GetShapePoints(SHAPE_GROUND));
    source.GetGround()->DrawHataage(sketch);
    return CShape(shapes.CreateTopoFromStratum()->m_Points);
}

// The ground is taken by value because its points are raised for the second row of loads. With a
// reach of 1.5 and 26 pixels worth 0.26 they rise by 1.76; a reach of 0 leaves them where they
// are.
void SketchLoads(Sketch& sketch, const CCase& source, CShape ground)
{
    const double reach = source.m_KajuCond[0].DrawOn(sketch, ground, kNormalLoadColour, 5);
    if (!source.m_bJisin)
        return;
    // The seismic surcharges float above the normal ones and their labels, which often cover the same ground.
    for (CDPoint& point : ground.m_Points)
        point.y += reach > 0 ? reach + sketch.Pixels(26) : 0;
    source.m_KajuCond[1].DrawOn(sketch, ground, kQuakeLoadColour, 5, "地震時 ");
}

void SketchCollapse(Sketch& sketch, const CCase& source, const CCalcRet* candidate)
{
    const CImpact& impact = source.m_Impact;
    const CImpactRet result = candidate ? candidate->m_ImpactRet : CImpactRet();
    // The calculated lower end goes first. The entered one stands in when the result has none and
    // m_bSetBottom is on; otherwise the point stays unset.
    const CDPoint lower = result.m_ptLower.IsSet() || !impact.m_bSetBottom ? result.m_ptLower : impact.m_ptBottom;
    sketch.View().SetLayer("崩壊斜面");
    sketch.Dot(impact.m_ptTop, kImpactColour);
    sketch.Label(impact.m_ptTop, "斜面上端", kUpward, kImpactColour);
    sketch.Dot(lower, kImpactColour);
    sketch.Polyline({lower, impact.m_ptTop}, {kImpactColour, 1, PS_DASHDOT});
    // The label's direction is the line's own, mirrored about the horizontal, which points below a
    // rising slope: from (0, 0) to (4, 3) it is (4, -3).
    if (HasValues(result.m_dSyamenH, result.m_dThetaU) && lower.IsSet() && impact.m_ptTop.IsSet())
        sketch.Label((lower + impact.m_ptTop) / 2,
                     "H=" + AdjPtNum(result.m_dSyamenH, 3) + "m θu=" + AdjPtNum(result.m_dThetaU, 0) + "°",
                     {impact.m_ptTop.x - lower.x, lower.y - impact.m_ptTop.y}, kImpactColour);
    else
        sketch.Label(lower, "斜面下端", kDownward, kImpactColour);
}

} // namespace

void DrawSection(ViewInf& vif, const CCase& source, int stage, const CCalcRet* candidate)
{
    if (!vif.HasArea())
        return;
    DrawGridLines(vif);
    Sketch sketch(vif);
    const CShape ground = SketchGround(sketch, source, stage, candidate);
    if (stage == kPocket)
        source.m_ShapeArray[SHAPE_POCKET].DrawOn(sketch);
    source.m_ShapeArray[SHAPE_WATER].DrawOn(sketch);
    if (candidate) {
        SketchCandidate(sketch, *candidate, stage != kSlope);
        SketchFence(sketch, *candidate, stage == kTrial);
    }
    if (stage == kTrial && source.IsCalcImpact())
        SketchCollapse(sketch, source, candidate);
    SketchLoads(sketch, source, ground);
    // Labels are placed after the last call that adds lines to the sketch. What follows goes
    // straight to the view, so the labels do not keep clear of it.
    sketch.DrawLabels(AxesFrame(vif));
    if (stage == kSlope && !source.IsRepeatCase())
        source.m_ShapeArray[SHAPE_SLIP].Draw(&vif);
    DrawAxes(vif);
}

const CCalcRet* CCase::GetDrawnCandidate(const ViewInf& vif, int nStage) const
{
    // Results that no longer match the case are not drawn at all. Printing prefers the examined
    // candidate and falls back to the active one, while other views take the active one.
    if (nStage == kConditions || !AreCandidatesCurrent())
        return nullptr;
    return vif.m_bPrinting && GetExam() ? GetExam() : GetActiveCalcResult();
}

void CCase::Draw(ViewInf* pVif, int nStage) const
{
    DrawSection(*pVif, *this, nStage, GetDrawnCandidate(*pVif, nStage));
}

void CCase::DrawGrid(ViewInf* pVif) const
{
    DrawGridLines(*pVif);
    DrawAxes(*pVif);
}
