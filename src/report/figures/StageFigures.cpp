// The figures that a stage draws for pages of the host's own, and the numbered texts of those pages.
#include "core/model/Case.h"
#include "core/numbers/Angle.h"
#include "core/numbers/Rounding.h"
#include "core/slope/CalcDriver.h"
#include "print/InsAll3.h"
#include "report/figures/CFGraphDrawer.h"
#include "report/figures/FrameView.h"
#include "stage/StageBase.h"

namespace {

// Returned by RemakeContour when it remade nothing, so that GamenInsatu has nothing to put back.
constexpr int kNoContour = -1;
constexpr int kTanFaiUnit = 11;

// The case's flags for the auxiliary slip surfaces, while a figure shows only one of them.
std::array<bool, 3> keptShowABC{};

// Fills any gap with empty texts: index 4 in a list of two makes it five long, with 2 and 3 empty.
// The index must not be negative.
void SetAtGrow(std::vector<QString>& texts, int index, const QString& text)
{
    if (index >= int(texts.size()))
        texts.resize(index + 1);
    texts[index] = text;
}

} // namespace

void CStageBase::DrawShownSurfaces(ViewInf* pVif) const
{
    if (!m_pCase->IsRepeatCase())
        return;
    for (int i = 0; i < int(keptShowABC.size()); ++i)
        if (const CSpSuberi* pSurface = m_pCase->GetHokyoSuberi(i))
            pSurface->Draw(pVif, 0, -1, -1);
    DrawABC(pVif);
}

// The name of each frame picks its drawing, and a name that matches none leaves the frame empty.
// The graph context is fetched and released once per frame, drawn or not.
void CStageBase::DrawPrintPict(CDC* pDC, ViewInf* pVif)
{
    // Slice information is drawn only for a bSliceInfo of 1; situation is the one whose contour is
    // shown.
    struct View {
        int bSliceInfo;
        int situation;
    };
    const std::map<QString, View> views = {
        {"画面表示", {m_nFigureMode, 0}},
        {"第４断面図", {1, 0}},
        {"画面表示第３常時", {0, 0}},
        {"画面表示第３地震時", {0, 1}},
        {"画面表示第１常時", {0, 0}},
        {"画面表示第１地震時", {0, 1}},
        {"断面図", {0, 0}},
    };
    const QStringList singleSurfaces = {"断面図Ａ", "断面図Ｂ", "断面図Ｃ"};

    for (const auto& [name, frame] : m_pInsAll->m_pDrawPage->frames) {
        CDC* dc = m_pInsAll->GetGraphDC(pDC);
        const CRect rect = frame;
        if (const auto view = views.find(name); view != views.end()) {
            GamenInsatu(dc, pVif, rect, view->second.bSliceInfo, view->second.situation);
        } else if (name == "画面表示2_1") {
            GamenInsatu2_1(dc, pVif, rect, 0, 0);
        } else if (const qsizetype surface = singleSurfaces.indexOf(name); surface >= 0) {
            // The narrowed flags must be in place while the figure is drawn and put back straight
            // after, or the next frame would lack surfaces.
            SetPrintABC_Status(surface == 0, surface == 1, surface == 2);
            GamenInsatu(dc, pVif, rect, 0, 0);
            SetPrintABC_StatusBack();
        } else if (name == "粘着力と内部摩擦角関係図") {
            CFGraph(dc, rect);
        }
        m_pInsAll->DeleteGraphDC();
    }
}

void CStageBase::GamenInsatu(CDC* pDC, ViewInf* pVif, CRect rect, int bSliceInfo, int situation)
{
    const int stage = GetStageNum();
    const bool hasContour = m_pCase && (stage == 3 || (stage == 1 && m_pCase->IsRepeatCase()));
    // The contour is remade before anything is drawn, and the situation it replaces is kept for
    // the end.
    const int previous = hasContour ? RemakeContour(situation) : kNoContour;
    {
        // The inner block ends the view, and so restores the drawing frame, before the contour is
        // put back.
        const FrameView view(pDC, pVif, rect, m_pCase);
        if (m_pCase) {
            m_pCase->Draw(pVif, stage);
            // A search draws no entered slip surface of its own; the figure shows those that the case shows.
            DrawShownSurfaces(pVif);
        }
        Draw(pVif);
        if (m_pCase && bSliceInfo == 1)
            m_pCase->DrawSliceInfo(pVif, stage, SHOWINFO());
    }
    if (previous != kNoContour)
        RemakeContour(previous);
}

// Draws the case as stage 1 whatever the current stage is, with the contour as it stands and
// without the stage's own drawing.
void CStageBase::GamenInsatu2_1(CDC* pDC, ViewInf* pVif, CRect rect, int, int)
{
    const FrameView view(pDC, pVif, rect, m_pCase);
    if (!m_pCase)
        return;
    m_pCase->Draw(pVif, 1);
    DrawShownSurfaces(pVif);
}

// Returns the situation it replaced, so a second call with that value undoes the first. Only
// stages 1 and 3 have a contour here, each in its own engine.
int CStageBase::RemakeContour(int situation)
{
    if (!m_pCase || (GetStageNum() != 1 && GetStageNum() != 3))
        return kNoContour;
    CStg1RepEngine* pEngine = GetStageNum() == 1 ? m_pCase->GetStg1EnginePtr() : m_pCase->GetStg3EnginePtr();
    const int previous = std::exchange(pEngine->GetRepKeyPtr()->m_nSituation, situation);
    pEngine->RemakeContour();
    return previous;
}

// A surface that the case hides stays hidden: with A and C shown, asking for B alone shows none.
// There is one set of kept flags, so each call needs its SetPrintABC_StatusBack before the next,
// or the narrowed flags would be kept as the case's own.
void CStageBase::SetPrintABC_Status(bool a, bool b, bool c)
{
    if (!m_pCase)
        return;
    keptShowABC = m_pCase->m_bShowABC;
    m_pCase->m_bShowABC = {keptShowABC[0] && a, keptShowABC[1] && b, keptShowABC[2] && c};
}

// Call it once after SetPrintABC_Status. The kept flags are cleared here, so another call would
// hide all three surfaces.
void CStageBase::SetPrintABC_StatusBack()
{
    if (m_pCase)
        m_pCase->m_bShowABC = std::exchange(keptShowABC, {});
}

// Draws nothing without a case or a value from GetF(0). KeisanReverse fills m_dC0 and m_dT0, which
// the chart needs before Draw.
void CStageBase::CFGraph(CDC* pDC, CRect rect)
{
    if (!m_pCase || !HasValue(m_pCase->GetF(0)))
        return;
    CCalcDriver driver;
    driver.CreateCalc(m_pCase);
    CCFGraphDrawer chart;
    // Whichever strength was solved for, it was solved for the one factor of the existing slope.
    driver.KeisanReverse(driver.CreateSliceList(kExistingSlope), &chart.m_dC0, &chart.m_dT0, m_pCase->GetVFs(0),
                         m_pCase->GetGyakuType_NQ());
    chart.m_dC = m_pCase->GetC(0);
    // The chart takes the tangent rather than the angle: 30 degrees becomes about 0.577 before
    // rounding.
    chart.m_dT = CUnitFilter::RoundUnit(std::tan(Radians(m_pCase->GetF(0))), kTanFaiUnit);
    chart.Init(pDC, rect);
    chart.Draw();
}

void CStageBase::SetPrintValue(int index, double value, int width, int code)
{
    SetAtGrow(m_PrnValues, index, AdjustPointNumBlank45(value, width, code, NO_VALUE, true));
}

// Shares the list of SetPrintValue, so an index used by both keeps the later text.
void CStageBase::SetPrintValueInt(int index, int value, int width, int)
{
    SetAtGrow(m_PrnValues, index, AdjustPointNum45(value, width, 0, false));
}
