// The drawing of slip surfaces and their slices, of the contour and of the search.
#include "core/drawing/Axes.h"
#include "core/drawing/Sketch.h"
#include "core/numbers/Format.h"
#include "core/slope/Contour.h"
#include "core/slope/SliceList.h"
#include "core/slope/Stg1RepEngine.h"
#include "core/slope/Suberi.h"

namespace {

// Of the pens and colours here, the critical one is used for the best trial in SketchCritical and
// the slip colour for the surface itself in CSpSuberi::DrawOn.
constexpr COLORREF kSlipColour = RGB(220, 0, 0);
constexpr COLORREF kCriticalColour = RGB(200, 0, 200);
constexpr CPen kTrialPen{RGB(120, 120, 120), 0.5};
constexpr CPen kSlicePen{RGB(70, 70, 70), 0.5};
constexpr CPen kLimitPen{RGB(0, 110, 200), 1, PS_DASH};
// CStg1RepEngine::Draw steps through the trials by size / 60 + 1, which keeps the count at or
// below this: 600 trials give a step of 11 and 55 arcs.
constexpr std::size_t kMostTrialArcs = 60; // more would merge into a patch

// From red at the lowest level to blue at the highest.
COLORREF LevelColour(std::size_t level, std::size_t levels)
{
    // In whole numbers, five levels get the hues 0, 60, 120, 180 and 240. The max keeps a single
    // level from dividing by zero.
    return ToColorRef(QColor::fromHsv(int(240 * level / std::max<std::size_t>(levels - 1, 1)), 255, 190));
}

// What is written upward from the top of a slice.
QString Caption(const CSlice& slice, int number, const SHOWINFO& show)
{
    // The order here is the order in the caption. The depth is the mean of the two sides, and the
    // angle is turned into degrees.
    const std::tuple<int, const char*, double> values[] = {
        {show.bWidth, "b", slice.GetWidth()},
        {show.bDepth, "h", (slice.GetDepthLeft() + slice.GetDepthRight()) / 2.0},
        {show.bArea, "A", slice.GetArea(-1)},
        {show.bWeight, "W", slice.m_dW},
        {show.bAlpha, "α", Degrees(slice.m_dAlpha)},
        {show.bLength, "l", slice.m_dL},
        {show.bN, "N", slice.m_dTerm2},
        {show.bU, "U", slice.m_dTerm3},
        {show.bT, "T", slice.m_dTerm4},
        {show.bS, "S", slice.m_dTerm1}};
    // Each shown value brings its own leading space, so the parts need no separator, and with
    // nothing switched on the caption is empty.
    QString caption = show.bNumber ? QString::number(number) : QString();
    for (const auto& [shown, symbol, value] : values) {
        if (shown)
            caption += QString(" ") + symbol + "=" + AdjPtNum(value, 2);
    }
    return caption;
}

void SketchCritical(Sketch& sketch, const CRepMeshPoint& trial, int situation)
{
    sketch.View().SetLayer("すべり面");
    const CDPoint centre(trial.m_dCenterX, trial.m_dCenterY);
    // A factor below zero is written as zero.
    const QString fs = AdjustPointNumFloor(std::max(0.0, trial.m_dFs[situation]), 4, 2, false);
    sketch.Dot(centre, kCriticalColour);
    sketch.Label(centre, SituationName(situation) + " Fs = " + fs, kRightward, kCriticalColour);
    // A page shows the slip surface of its own situation, which need not be that of the contour.
    if (!sketch.View().m_bPrinting)
        sketch.Polyline(trial.m_SuberiWork[situation].TransSpSlide()->Outline(), {kCriticalColour, 1.5});
}

} // namespace

void CSpSuberi::DrawOn(Sketch& sketch, double lineWidth) const
{
    if (IsEmptyShape())
        return;
    const ViewInf& view = sketch.View();
    view.SetLayer("すべり面");
    sketch.Polyline(Outline(), {kSlipColour, 1.8 * lineWidth});
    if (m_bTrial) {
        // The centre is joined to both ends of the surface, which draws the two radii in one
        // polyline. Unlike the outline, they ignore lineWidth.
        const CDPoint centre = FirstArc().m_ptCenter;
        view.Polyline({m_Points.front(), centre, m_Points.back()}, {kSlipColour, 0.7, PS_DOT});
        view.Cross(centre, 4, {kSlipColour});
    }
}

void CSpSuberiWork::Draw(ViewInf* pVif, int bBold, int point1, int point2) const
{
    TransSpSlide()->Draw(pVif, bBold, point1, point2);
}

void CSliceList::Draw(ViewInf* pVif, const SHOWINFO& show) const
{
    constexpr double kCaptionSize = 8; // pixels
    pVif->SetLayer("スライス");
    double lastCaption = NO_VALUE;
    for (int i = 0; i < GetSize(); ++i) {
        const CSlice& slice = m_slices[i];
        // A border between two slices is drawn once, as the left edge of the right one. The outer
        // ends of the row get no line.
        if (show.bEdges && i > 0) {
            const double x = slice.GetLeftX();
            pVif->Line({x, slice.GetLeftY(0)}, {x, slice.GetLeftY(slice.GetTisoCount())}, kSlicePen);
        }
        const CDPoint top(slice.GetCenterX(), std::max(slice.GetLeftY(0), slice.GetRightY(0)));
        // The distance counts from the last caption written, not from the last slice, so narrow
        // slices are thinned evenly: at 3 pixels each, slices 1, 4 and 7 are captioned.
        if (top.x - lastCaption >= pVif->Pixels(kCaptionSize)) {
            pVif->Text(top, Caption(slice, i + 1, show), {TA_LEFT | TA_MIDDLE, kBlack, {0, -4}, kCaptionSize, 90});
            lastCaption = top.x;
        }
    }
}

void CContour::DrawOn(Sketch& sketch, double lineWidth) const
{
    sketch.View().SetLayer("等安全率線");
    // A level is labelled where it ends toward the bottom or, for every second one, the top.
    for (std::size_t i = 0; i < m_levels.size(); ++i) {
        const Level& level = m_levels[i];
        const COLORREF colour = LevelColour(i, m_levels.size());
        // Points lie in pairs, two to a segment, so a level from 4 to 8 draws 4 to 5 and 6 to 7
        // and leaves 5 and 6 unjoined.
        for (int point = level.first; point < level.end; point += 2)
            sketch.View().Line(GetAt(point), GetAt(point + 1), {colour, lineWidth});
        // The range must hold at least one point, since minmax of an empty range is undefined.
        const auto [lowest, highest] =
            std::ranges::minmax(std::span(m_Points).subspan(level.first, level.end - level.first), {}, &CDPoint::y);
        sketch.Label(i % 2 ? highest : lowest, AdjPtNum(level.fs, 2), i % 2 ? kUpward : kDownward, colour);
    }
}

void CStg1RepEngine::Draw(ViewInf* pVif) const
{
    const WithinAxes clip(*pVif);
    GetArcSet(m_nRepSet)->Draw(pVif);
    for (const double limit : {m_dLeftLimit, m_dRightLimit})
        pVif->Line({limit, pVif->m_dBottom}, {limit, pVif->m_dTop}, kLimitPen);
    m_NotLine.Draw(pVif);
    // Without a mesh there are no trials to show, and the drawing ends with the arc set, the
    // limits and m_NotLine.
    if (!m_pMesh)
        return;

    // Built at the first drawing and kept. A change of mesh, key or situation shows only after
    // m_pContour has been reset.
    if (!m_pContour)
        m_pContour = std::make_shared<CContour>(*m_pMesh, m_Key, m_nContourSituation);
    Sketch sketch(*pVif);
    m_pContour->DrawOn(sketch);
    if (CRepMesh::IsDrawEnko() && !pVif->m_bPrinting) {
        const std::span<const CRepMeshPoint> trials = GetChildReps();
        for (std::size_t i = 0; i < trials.size(); i += trials.size() / kMostTrialArcs + 1)
            pVif->Polyline(trials[i].m_SuberiWork[m_nContourSituation].TransSpSlide()->Outline(), kTrialPen);
    }
    // Drawn after the trial arcs so that it lies on top of them. There may be no critical trial
    // for the situation.
    if (const CRepMeshPoint* critical = GetCritical(m_nContourSituation))
        SketchCritical(sketch, *critical, m_nContourSituation);
    // Comes last because the contour and the critical trial have by then handed in their labels.
    sketch.DrawLabels(AxesFrame(*pVif));
}
