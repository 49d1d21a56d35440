// The figure callback of the print job, and its drawings of the section.
#include "common/HostApp.h"
#include "core/drawing/Axes.h"
#include "core/drawing/DrawCandidate.h"
#include "core/drawing/Palette.h"
#include "core/slope/Suberi.h"
#include "core/wall/CalcRet.h"
#include "print/InsAll3.h"
#include "report/figures/DoatuGraphDrawer.h"
#include "report/figures/Figures.h"
#include "report/figures/FrameView.h"
#include "stage/StageManage.h"

namespace {

constexpr int kNone = -1;
// A wall that would be lower than this on paper, about 15 mm, is shown with its surroundings only.
constexpr double kSmallestWall = 70; // pixels

// The figures of the slope (gaiteki: external stability): the five situations, and these two.
constexpr int kExistingFigure = 5;
constexpr int kCompletedWithoutSlip = 6;

struct SectionFigure {
    int stage;
    int gaiteki = kNone;
    int plan = 0; // its place in the comparison table, from 1
};

const std::map<QString, SectionFigure> kSectionFigures = {
    {"現況図", {0}},
    {"総括表断面図", {1}},
    {"ポケットの地形図", {2}},
    {"断面図1", {1, kNone, 1}},
    {"断面図2", {1, kNone, 2}},
    {"断面図3", {1, kNone, 3}},
    {"断面図4", {1, kNone, 4}},
    {"断面図5", {1, kNone, 5}},
    {"断面図6", {1, kNone, 6}},
    {"断面図7", {1, kNone, 7}},
    {"断面図8", {1, kNone, 8}},
    {"断面図9", {1, kNone, 9}},
    {"外的_完成時図", {3, kCompletedWithoutSlip}},
    {"外的_現況斜面図", {3, kExistingFigure}},
    {"外的_仮設掘削斜面図", {3, kExcavated}},
    {"外的_完成斜面図", {3, kCompleted}},
    {"外的_堆積斜面図", {3, kDeposited}},
    {"外的_地震斜面図", {3, kEarthquake}},
    {"外的_崩壊土砂斜面図", {3, kCollapsed}},
};

QRectF AreaOf(const ViewInf& vif)
{
    return {QPointF(vif.m_dLeft, vif.m_dBottom), QPointF(vif.m_dRight, vif.m_dTop)};
}

// The surroundings of a compared plan, at the one scale that suits every plan of the table.
QRectF PlanWindow(const CCalcRet& plan)
{
    const CDesign& design = HostApp().GetDesign();
    QRectF window = Surroundings(plan);
    const QPointF middle = window.center();
    for (int order = 1; order <= CCompare::kPlaces && window.isValid(); ++order)
        if (const int entry = design.m_Compare.GetCompNum(order); entry != kNone)
            if (const CCalcRet* other = design.GetCandidate(design.m_Compare.m_Comp[entry]))
                window.setSize(window.size().expandedTo(Surroundings(*other).size()));
    window.moveCenter(middle);
    return window;
}

// What the figure of a stage must show when the whole area would leave its wall too small.
QRectF StageWindow(const ViewInf& vif, const CCase& source, int stage)
{
    const CCalcRet* candidate = source.GetDrawnCandidate(vif, stage);
    if (!candidate || !candidate->IsPlaced() || candidate->m_dH1 >= vif.Pixels(kSmallestWall))
        return {};
    QRectF window = Surroundings(*candidate);
    if (const auto* soil = static_cast<const CSpPocketLine*>(source.GetShape(SHAPE_POCKET, 0)); soil && stage == 2)
        window |= BoundsOf(soil->m_Polygon).adjusted(-1, -1, 1, 1);
    const double margin = candidate->m_dH1;
    return window.adjusted(-margin, 0, margin, margin / 2) & AreaOf(vif);
}

// The centres of a search may lie outside the area.
QRectF SlopeWindow(const ViewInf& vif, const CCase& source)
{
    const CStg1RepEngine& engine = *source.GetStg1EnginePtr();
    const CArcSetRadius& arcs = *engine.GetArcSet(engine.GetIDRepSet());
    const QRectF centres = BoundsOf({{arcs.m_dXStart, arcs.m_dYStart}, {arcs.m_dXEnd, arcs.m_dYEnd}});
    return source.IsRepeatCase() ? AreaOf(vif) | centres : QRectF();
}

// While it lives, what the circular-arc stage draws is about one situation: the contour is that situation's, and the
// trial that is picked out in the view is put away, since it would pass for the critical one.
class SituationInView
{
public:
    SituationInView(CCase& source, int situation) : m_case(source)
    {
        if (m_case.GetRepSlideFace())
            m_picked = std::make_unique<CSpSuberi>(*m_case.GetRepSlideFace());
        m_case.SetRepSlideFace(nullptr);
        m_case.GetStg1EnginePtr()->RemakeContour(situation < kSituations ? situation : kCompleted);
    }

    ~SituationInView()
    {
        m_case.SetRepSlideFace(std::move(m_picked));
        m_case.GetStg1EnginePtr()->RemakeContour();
    }

private:
    CCase& m_case;
    std::unique_ptr<CSpSuberi> m_picked;
};

void DrawShape(ViewInf* pVif, const CShape* pShape)
{
    if (pShape)
        pShape->Draw(pVif, 0, -1, -1);
}

} // namespace

void CStageManage::DrawPrintPict(CDC* pDC, ViewInf* pVif)
{
    CDC* dc = m_pInsAll->GetGraphDC(pDC);
    for (const print::PictureFrame& frame : m_pInsAll->m_pDrawPage->frames) {
        const int saved = dc->SaveDC();
        DrawFrame(dc, pVif, frame.name, frame.rect);
        dc->RestoreDC(saved);
    }
    m_pInsAll->DeleteGraphDC();
}

void CStageManage::DrawFrame(CDC* pDC, ViewInf* pVif, const QString& name, const CRect& rect)
{
    const FigureKey key = FigureKey::Parse(name);
    if (const auto found = kSectionFigures.find(name); found != kSectionFigures.end()) {
        const auto [stage, gaiteki, plan] = found->second;
        const int entry = plan ? HostApp().GetCompare()->GetCompNum(plan) : kNone;
        if (!plan || entry != kNone)
            GamenInsatu(pDC, pVif, rect, stage, 0, entry, gaiteki);
    } else if (key.name == "土圧関係図") {
        if (key.kase != LOADCASE_KOTEI || key.pos == kNone)
            DoatuGraph(pDC, rect, key.kase, key.pos);
    } else if (const NamedFigure::Drawer* draw = NamedFigure::Find(key.name); draw && m_pCase) {
        pDC->IntersectClipRect(rect);
        (*draw)({key, *pDC, rect, *m_pCase});
    }
}

void CStageManage::GamenInsatu(CDC* pDC, ViewInf* pVif, CRect rect, int nStage, int, int nComp, int nGaiteki)
{
    const CCase* pShown = m_pCase;
    const CCalcRet* pPlan = nullptr;
    if (m_pCase && nComp != kNone) {
        const COMP_DATA& entry = HostApp().GetCompare()->m_Comp[nComp];
        pPlan = HostApp().GetDesign().GetCandidate(entry);
        if (!pPlan)
            return;
        pShown = HostApp().GetCaseArray()->GetCase(entry.nCaseNo);
    }

    const FrameView view(pDC, pVif, rect, pShown);
    std::optional<SituationInView> situation;
    if (pPlan) {
        pVif->m_dMargin = 0; // it has no axes
        pVif->ZoomTo(PlanWindow(*pPlan));
        HikakuDraw(pVif, pShown, pPlan);
    } else if (m_pCase && nGaiteki != kNone) {
        pVif->ZoomTo(SlopeWindow(*pVif, *m_pCase));
        situation.emplace(*m_pCase, nGaiteki);
        GaitekiDraw(pVif, nGaiteki);
    } else if (m_pCase) {
        // The page of the pocket check shows the unstable soil whether or not its dialog is open.
        const bool wasShown = CSpPocketLine::IsShowDlg();
        CSpPocketLine::SetShowDlg(true);
        pVif->ZoomTo(StageWindow(*pVif, *m_pCase, nStage));
        m_pCase->Draw(pVif, nStage);
        CSpPocketLine::SetShowDlg(wasShown);
    }
    // The stage's own figure belongs to the open case, not to the section of another.
    if (pShown == m_pCase)
        Draw(pVif);
}

void CStageManage::HikakuDraw(ViewInf* pVif, const CCase* pCase, const CCalcRet* pRet)
{
    Sketch sketch(*pVif);
    pCase->CreatePlanShape(1, pRet).DrawOn(sketch);
    if (pCase->m_CalcCond.m_bTikasui)
        pCase->m_ShapeArray[SHAPE_WATER].DrawOn(sketch);
    SketchCandidate(sketch, *pRet);
    SketchFence(sketch, *pRet, true);
    sketch.DrawLabels(AxesFrame(*pVif));
}

void CStageManage::GaitekiDraw(ViewInf* pVif, int nGaiteki)
{
    const CStg1RepEngine& engine = *m_pCase->GetStg1EnginePtr();
    const bool existing = nGaiteki == kExistingFigure;
    const int situation = existing ? kExistingSlope : nGaiteki == kCompletedWithoutSlip ? kCompleted : nGaiteki;
    if (!existing && !engine.m_CalcLineArray[0])
        m_pCase->CreateGaitekiSuii();
    const CSpTikei* ground =
        existing ? m_pCase->GetGround() : engine.m_CalcLineArray[GroundOfSituation(situation)].get();
    m_pCase->DrawGrid(pVif);
    if (!ground)
        return;

    Sketch sketch(*pVif);
    if (existing) {
        ground->DrawOn(sketch);
    } else {
        CSpTisoPoly::SetShowTisoName(false);
        ground->GetPolyArray()->DrawOn(sketch);
        CSpTisoPoly::SetShowTisoName(true);
        engine.m_CalcLineArray[kExcavated]->DrawOn(sketch);
    }

    if (existing || (nGaiteki != kCompletedWithoutSlip && !m_pCase->IsRepeatCase())) {
        DrawShape(pVif, m_pCase->GetShape(SHAPE_SLIP, 0));
    } else if (const CRepMeshPoint* critical = nGaiteki < kSituations ? engine.GetCritical(nGaiteki) : nullptr) {
        // Its centre, like the others of the search, may lie above the area.
        const WithinAxes clip(*pVif);
        critical->m_SuberiWork[nGaiteki].Draw(pVif, 0, -1, -1);
    }

    // Without a candidate the slope carries the case's own surcharges, which the figure must not leave out.
    const bool quake = situation == kEarthquake;
    const CCalcRet* pRet = m_pCase->GetActiveCalcResult();
    const CKajuCond& loads = (pRet ? pRet->KajuCond() : m_pCase->m_KajuCond)[quake];
    loads.DrawOn(sketch, *ground, quake ? kQuakeLoadColour : kNormalLoadColour, quake ? 8 : 5);

    if (existing)
        m_pCase->m_ShapeArray[SHAPE_WATER].DrawOn(sketch);
    else
        m_pCase->GetSituationWater(situation).DrawOn(sketch);
    sketch.DrawLabels(AxesFrame(*pVif));
    if (m_pCase->IsRepeatCase()) {
        const WithinAxes clip(*pVif);
        engine.GetArcSet(engine.GetIDRepSet())->Draw(pVif);
    }
}

void CStageManage::DoatuGraph(CDC* pDC, CRect rect, int kase, int pos)
{
    CDoatuGraphDrawer drawer;
    drawer.SetCasePtr(m_pCase);
    drawer.SetCalcRet(m_pCase && kase != LOADCASE_KOTEI ? m_pCase->GetExam() : nullptr);
    drawer.SetData(kase, pos);
    drawer.Init(pDC, rect);
    drawer.Draw();
}
