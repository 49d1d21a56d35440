/*
 * Edits one CKotei in place and shows its stability verdicts beside a picture of the wall, its
 * fill and the surcharge. An edit runs one cycle: the fields are read into the object, its ranges
 * are put in order, and Recalculate writes the values back, calculates, fills the grid and
 * repaints. The picture reads the same object whenever it is painted. SetKoteiData therefore has
 * to come before the dialog is opened.
 */
#include "rundlg/fill/CalcKoteiDlg.h"

#include "common/GridCells.h"
#include "common/HostApp.h"
#include "common/HostMessages.h"
#include "common/Ranges.h"
#include "core/drawing/WallFigure.h"
#include "inputdlg/InputYohekiDlg.h"
#include "inputdlg/reference/RefDialogs.h"
#include "report/PrintModes.h"

namespace {

// Cells are addressed column first and counted from 1, in the order of the column and row titles
// that the constructor gives to m_grid.
enum GridCol { kSliding = 1, kOverturning, kBearing };
enum GridRow { kValue = 1, kVerdict };

constexpr CPen kFillPen{RGB(110, 80, 40), 1.2};
constexpr COLORREF kFillColour = RGB(236, 222, 190);
constexpr COLORREF kLoadColour = RGB(0, 60, 190);

void PutResult(CSpreadSheet& grid, int col, double value, int verdict, bool factor)
{
    // A value that could not be calculated leaves its cell empty, while the verdict below it is
    // still written.
    grid.At(col, kValue) = HasValue(value) ? (factor ? FactorCell(value, 4) : NumberCell(value, 4)) : GridCell{};
    grid.At(col, kVerdict) = VerdictCell(verdict);
}

// The fill behind the wall as entered, with its dimensions and the surcharge over its stretch.
void SketchFill(Sketch& sketch, const CKotei& kotei)
{
    const Points surface = kotei.FillSurface();
    const CForm& wall = *kotei.m_FormCond.GetActiveForm();
    const CDPoint crest = surface.front();
    // The ground is drawn on for 0.4 of the wall height past its last point, but at least 1 m: 2 m
    // for a wall of 5 m, 1 m for a wall of 2 m.
    const double margin = std::max(1.0, 0.4 * wall.m_dH1);
    const double loadEnd = crest.x + ValueOr(kotei.m_dActEnd, 0.0);
    // The picture widens to take in the load, up to twice the wall height past the surface, so
    // that a distant end does not shrink the wall. With H1 = 5 and a surface ending at x = 4, a
    // load end at x = 30 gives 14, and one at x = 5 leaves the 6 of the margin. A missing end
    // counts as the crest.
    const double reach = std::max(surface.back().x + margin, std::min(loadEnd, surface.back().x + 2 * wall.m_dH1));
    Points outline = surface;
    outline.push_back({reach, surface.back().y});
    Points fill = outline;
    fill.insert(fill.end(), {{reach, 0.0}, {wall.m_dB2, 0.0}});
    // The polygon is edged in its own colour, so that its closing sides at the base and at the far
    // end do not show as ground lines. The surface is drawn over it next.
    sketch.Polygon(fill, kFillColour, {kFillColour, 0.5});
    sketch.Polyline(outline, kFillPen);
    sketch.Polyline({{-0.3 * wall.m_dH1, 0.0}, {0.0, 0.0}}, kFillPen);

    // Three points mean a sloped fill: the crest of the wall, the foot of the slope and its top.
    // With another number of points there is no slope to dimension.
    if (surface.size() == 3) {
        const CDPoint& foot = surface[1];
        const CDPoint& top = surface[2];
        sketch.Width(crest, foot, crest.y + sketch.Pixels(12), "B{_B}");
        sketch.Height(foot, top, top.x + sketch.Pixels(16), "H{_0}");
        sketch.Label((foot + top) / 2, "1:N", {1, -1});
    }
    if (HasValue(kotei.m_dBunp) && kotei.m_dBunp > 0) {
        const double from = crest.x + ValueOr(kotei.m_dActStart, 0.0);
        // The load is measured from the crest. Without an end it runs to the edge of the picture,
        // and an end beyond that edge is cut there.
        const double to = HasValue(kotei.m_dActEnd) ? std::min(reach, loadEnd) : reach;
        const double y = BoundsOf(surface).bottom() + sketch.Pixels(30);
        // Five arrows at equal steps with both ends included: a load from x = 2 to x = 10 gets
        // them at 2, 4, 6, 8 and 10.
        for (int i = 0; i <= 4; ++i)
            sketch.Force({from + (to - from) * i / 4, y - sketch.Pixels(20)}, kDownward, {}, kLoadColour, 16);
        sketch.Polyline({{from, y}, {to, y}}, {kLoadColour, 1});
        sketch.Label({(from + to) / 2, y}, "q", kUpward, kLoadColour);
    }
}

} // namespace

CCalcKoteiDlg::CCalcKoteiDlg(QWidget* parent)
    : CDialog("盛土部擁壁の安定計算", parent),
      m_picture(QSize(300, 190),
                [this](CDC& dc, const CRect& rect) {
                    const CForm& wall = *m_pKotei->m_FormCond.GetActiveForm();
                    // SketchFill takes its scale and its closing side from the wall, so a wall
                    // that is not valid is drawn without the fill.
                    if (!wall.IsValid())
                        return DrawWall(dc, rect, wall);
                    // The wall's own dimensions are switched off, which leaves room for those that
                    // SketchFill adds.
                    DrawWall(dc, rect, wall, {.dimensions = WallFigure::kNone, .behind = [this](Sketch& sketch) {
                                                  SketchFill(sketch, *m_pKotei);
                                              }});
                }),
      m_grid({TextColumn("滑動", 90), TextColumn("転倒", 90), TextColumn("支持", 90)}, {"常時", "判定"})
{
    SetBody(Column{
        Group{"擁壁タイプ・形状入力",
              Row{Button("擁壁形状の入力", [this] { OnPushForm(); }).Align(Qt::AlignTop), m_picture}},
        Group{"背面土の形状入力", Form{{"H{_0} =", m_editH0, "(m)", Space(12), "B{_B} =", m_editBB, "(m)", Space(12),
                                        "1:N = 1:", m_editKoubai}}},
        Group{"上載荷重入力", Form{{"荷重作用区間(擁壁天端から)", Range(m_editActStart, m_editActEnd, "(m)")},
                                   {"分布荷重　q =", Row{m_editBunp, "(kN/m{^2})"}}}},
        Group{"試行くさび範囲設定", Form{{"範囲　ω =", Range(m_editWedgeStart, m_editWedgeEnd, "(°)"), Space(12),
                                          "増加角度 =", m_editAngle, "(°)"}}},
        Row{Group{
                "基礎地盤における定数",
                Column{Form{{"許容支持力　qa =", m_editSupport, "(kN/m{^2})", RefButton<CRefSupportDlg>(m_editSupport)},
                            {"摩擦係数　μ =", m_editKeisu, "", RefButton<CRefKeisuDlg>(m_editKeisu)}},
                       "付着力CBは0.0として計算します。"}},
            Group{"裏込土の土質定数", Column{Form{{"土の単位体積重量　γ{_t} =", m_editPerWeight, "(kN/m{^3})"},
                                                  {"土のせん断抵抗角　φ =", m_editResist, "(°)"}},
                                             "粘着力Cは0.0として計算します。"}}},
        Group{"判定", Column{m_grid, m_labelProblem}}, CloseButton({m_btnPrint, m_btnWord})});
    m_btnPrint.onClick = [this] { OnPushPrint(false); };
    m_btnWord.onClick = [this] { OnPushPrint(true); };
}

// One list serves both directions: UpdateData(true) reads the fields into the CKotei and
// UpdateData(false) shows it. A field left out here would be neither shown nor stored.
void CCalcKoteiDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_editH0, m_pKotei->m_dH0);
    dx(m_editBB, m_pKotei->m_dBB);
    dx(m_editKoubai, m_pKotei->m_dKoubai);
    dx(m_editActStart, m_pKotei->m_dActStart);
    dx(m_editActEnd, m_pKotei->m_dActEnd);
    dx(m_editBunp, m_pKotei->m_dBunp);
    dx(m_editWedgeStart, m_pKotei->m_dWedgeStart);
    dx(m_editWedgeEnd, m_pKotei->m_dWedgeEnd);
    dx(m_editAngle, m_pKotei->m_dAngle);
    dx(m_editSupport, m_pKotei->m_dSupport);
    dx(m_editKeisu, m_pKotei->m_dKeisu);
    dx(m_editPerWeight, m_pKotei->m_dPerWeight);
    dx(m_editResist, m_pKotei->m_dResist);
}

void CCalcKoteiDlg::OnInitDialog()
{
    Recalculate();
}

// CalcAntei has to run before DispSpreadData, which reads its results and its problem text. The
// picture comes last, as a request to repaint.
void CCalcKoteiDlg::Recalculate()
{
    SetDispData();
    m_pKotei->CalcAntei();
    DispSpreadData();
    ChangeYohekiPict();
}

void CCalcKoteiDlg::OnEdited()
{
    UpdateData(true);
    // The ranges are put in order in the data, before Recalculate writes the data back to the
    // fields, so the user sees the ends with which the calculation is made.
    PutInOrder(m_pKotei->m_dActStart, m_pKotei->m_dActEnd);
    PutInOrder(m_pKotei->m_dWedgeStart, m_pKotei->m_dWedgeEnd);
    Recalculate();
}

void CCalcKoteiDlg::DispSpreadData()
{
    const CAntei& result = *m_pKotei->m_pAntei;
    m_grid.ClearCells();
    // A sliding factor is cut to its decimals, so that one that fails never reads as the one required.
    PutResult(m_grid, kSliding, result.m_dFsKatudo, result.m_nJudgeKatudo, true);
    PutResult(m_grid, kOverturning, result.m_dE, result.m_nJudgeE, false);
    PutResult(m_grid, kBearing, result.GetMaxQ(), result.GetMaxQHantei(), false);

    // Printing is open only after a successful calculation. Otherwise the reason is shown, and the
    // label stays hidden if there is no text for it.
    const bool calculated = m_pKotei->IsCalculated();
    m_btnPrint.setEnabled(calculated);
    m_btnWord.setEnabled(calculated);
    m_labelProblem.SetCaption(calculated ? "" : m_pKotei->Problem());
    m_labelProblem.setVisible(!calculated && !m_labelProblem.GetCaption().isEmpty());
}

// The shape dialog works on the CKotei's own form through the pointer, so the calculation is run
// again whichever way that dialog was closed.
void CCalcKoteiDlg::OnPushForm()
{
    CInputYohekiDlg dialog(this);
    dialog.SetFormCond(&m_pKotei->m_FormCond);
    dialog.SetMode(CInputYohekiDlg::kOnFill);
    dialog.DoModal();
    Recalculate();
}

// The request needs a case to go with it although this wall belongs to none. Without an active
// case nothing is sent.
void CCalcKoteiDlg::OnPushPrint(bool toWord)
{
    if (CCase* pCase = HostApp().GetCaseArray()->GetActiveCasePtr())
        RequestPrint(pCase, PRNMODE_KOTEI, toWord);
}
