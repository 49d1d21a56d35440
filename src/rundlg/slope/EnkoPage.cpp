/*
 * Moves the search's arc settings between the engine and pairs of grids, and turns clicks in the
 * view into grid cells. The base class holds two grids and an input kind for each; a derived page
 * picks the columns and kinds in its constructor and then calls Build. The dialog drives the rest:
 * DispData fills the grids, SetMouseMode arms one of them, OnLButtonDown and OnMouseMove feed it,
 * and SaveData reads the cells back into the engine's arc set. In the two-row grids row 1 is X and
 * row 2 is Y, which the show, save and click code all rely on.
 */
#include "rundlg/slope/EnkoPage.h"

#include "common/GridCells.h"
#include "common/Ranges.h"
#include "rundlg/slope/EnkoKeijouDlg.h"

namespace {

constexpr int kDecimals = 4;
constexpr const char* kMouseReady = "ﾏｳｽ可";
constexpr const char* kCentreTitle = "円弧中心範囲（画面上でマウス入力できます）";
constexpr const char* kPassTitle = "円弧通過点（画面上でマウス入力できます）";

std::vector<GridColumn> RangeColumns(const FieldSpec& ends)
{
    return {EditColumn("開始", ends, 64), EditColumn("終了", ends, 64), EditColumn("ﾋﾟｯﾁ", CArcSet::kLength, 64)};
}

std::vector<GridColumn> PointColumns(std::initializer_list<QString> titles)
{
    std::vector<GridColumn> columns;
    for (const QString& title : titles)
        columns.push_back(EditColumn(title, CArcSet::kCoordinate, 80));
    return columns;
}

const QStringList kXY{"Ｘ座標", "Ｙ座標"};

} // namespace

CEnkoPage::CEnkoPage(const QString& firstTitle, std::vector<GridColumn> first, QStringList firstRows, Input firstInput,
                     const QString& secondTitle, std::vector<GridColumn> second, QStringList secondRows,
                     Input secondInput)
    : m_first(std::move(first), firstRows), m_second(std::move(second), secondRows), m_firstTitle(firstTitle),
      m_secondTitle(secondTitle), m_inputs{firstInput, secondInput}
{
    // A grid without view input leaves the mode alone, so clicking the radius range does not take
    // the mouse from the grid of centres. m_pParent is read at click time, after the dialog has
    // set it with SetParentDlg.
    m_first.onMouseDown = [this] {
        if (m_inputs[0] != kNoInput)
            m_pParent->SetMouseMode(1);
    };
    m_second.onMouseDown = [this] {
        if (m_inputs[1] != kNoInput)
            m_pParent->SetMouseMode(2);
    };
}

// Called from the derived constructors rather than from the base one, because `foot` can hold
// widgets that are members of the derived page, such as m_editPitch, which do not exist yet while
// the base is being constructed.
void CEnkoPage::Build(std::vector<Item> foot)
{
    std::vector<Item> items{m_firstTitle, m_first, Space(6), m_secondTitle, m_second};
    items.insert(items.end(), foot.begin(), foot.end());
    items.push_back(Stretch());
    SetBody(Column(items));
}

void CEnkoPage::SetMouseMode(int mode)
{
    for (int i : {0, 1}) {
        CSpreadSheet& grid = i == 0 ? m_first : m_second;
        if (m_inputs[i] != kNoInput)
            SpreadSetText(grid, 0, 0, mode == i + 1 ? kMouseReady : "");
    }
    // The dialog restarts its click count with each change of mode, so the marks of a half-picked
    // pair have to go too.
    m_rectangle.Reset();
    m_line.Reset();
    for (PickedCross& cross : m_crosses)
        cross.Reset();
}

void CEnkoPage::OnLButtonDown(ViewInf* pVif, int mode, int click, const CDPoint& point)
{
    if (mode != 1 && mode != 2)
        return;
    CSpreadSheet& grid = mode == 1 ? m_first : m_second;
    // The click's number picks the column, and x and y go to its two rows. In a grid of centres a
    // second click (click is 1) at x 12.5, y 30 puts 12.5 and 30 in column 2, the end column, and
    // leaves the pitch in column 3 untouched.
    int col = click + 1;
    switch (m_inputs[mode - 1]) {
    case kNoInput:
        return;
    case kCorners:
        m_rectangle.Click(pVif, point, click);
        break;
    case kLineEnds:
        m_line.Click(pVif, point, click);
        break;
    case kOnePoint:
        m_crosses[0].MoveTo(pVif, point);
        // The dialog goes on alternating 0 and 1, but with a single point both must land in column
        // 1, the only one there is.
        col = 1;
        break;
    case kTwoPoints:
        m_crosses[click].MoveTo(pVif, point);
        break;
    }
    SpreadSetText(grid, col, 1, PickedText(point.x));
    SpreadSetText(grid, col, 2, PickedText(point.y));
}

void CEnkoPage::OnMouseMove(ViewInf* pVif, int mode, const CDPoint& point)
{
    if (mode != 1 && mode != 2)
        return;
    if (m_inputs[mode - 1] == kCorners)
        m_rectangle.Move(pVif, point);
    else if (m_inputs[mode - 1] == kLineEnds)
        m_line.Move(pVif, point);
}

void CEnkoPage::ShowMesh(CSpreadSheet& grid, const CCenterMesh& mesh)
{
    // Laid out as the grid is, a row for X and one for Y, each with start, end and pitch. SaveMesh
    // reads the same cells by number, so the two must change together.
    const double values[2][3] = {{mesh.m_dXStart, mesh.m_dXEnd, mesh.m_dXPitch},
                                 {mesh.m_dYStart, mesh.m_dYEnd, mesh.m_dYPitch}};
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= 3; ++col)
            SpreadSetDouble(grid, col, row, values[row - 1][col - 1], kDecimals);
    }
}

void CEnkoPage::SaveMesh(const CSpreadSheet& grid, CCenterMesh& mesh)
{
    mesh.m_dXStart = SpreadGetDouble(grid, 1, 1);
    mesh.m_dXEnd = SpreadGetDouble(grid, 2, 1);
    mesh.m_dXPitch = SpreadGetDouble(grid, 3, 1);
    mesh.m_dYStart = SpreadGetDouble(grid, 1, 2);
    mesh.m_dYEnd = SpreadGetDouble(grid, 2, 2);
    mesh.m_dYPitch = SpreadGetDouble(grid, 3, 2);
    // Called once all six values are in, so that it does not work on a mix of old and new ones.
    mesh.Normalize();
}

void CEnkoPage::ShowRange(CSpreadSheet& grid, double from, double to, double pitch)
{
    SpreadSetDouble(grid, 1, 1, from, kDecimals);
    SpreadSetDouble(grid, 2, 1, to, kDecimals);
    SpreadSetDouble(grid, 3, 1, pitch, kDecimals);
}

void CEnkoPage::SaveRange(const CSpreadSheet& grid, double& from, double& to, double& pitch)
{
    from = SpreadGetDouble(grid, 1, 1);
    to = SpreadGetDouble(grid, 2, 1);
    pitch = SpreadGetDouble(grid, 3, 1);
    // A start alone is one value; it must not become an end without a start.
    PutInOrder(from, to);
}

void CEnkoPage::ShowPoint(CSpreadSheet& grid, int col, const CDPoint& point)
{
    SpreadSetDouble(grid, col, 1, point.x, kDecimals);
    SpreadSetDouble(grid, col, 2, point.y, kDecimals);
}

CDPoint CEnkoPage::SavePoint(const CSpreadSheet& grid, int col)
{
    return {SpreadGetDouble(grid, col, 1), SpreadGetDouble(grid, col, 2)};
}

CEnkoRadiusPage::CEnkoRadiusPage(const QString& rangeTitle, const QString& rangeName)
    : CEnkoPage(kCentreTitle, RangeColumns(CArcSet::kCoordinate), kXY, kCorners, rangeTitle,
                RangeColumns(CArcSet::kLength), {rangeName}, kNoInput)
{
    Build();
}

void CEnkoRadiusPage::DispData(CStg1RepEngine& engine)
{
    // Arcs is virtual, so this code also serves the depth page, which substitutes its own arc set.
    // The constructor must not rely on it: during construction the base version would be called.
    const CArcSetRadius& arcs = Arcs(engine);
    ShowMesh(m_first, arcs);
    ShowRange(m_second, arcs.m_dRStart, arcs.m_dREnd, arcs.m_dRPitch);
}

void CEnkoRadiusPage::SaveData(CStg1RepEngine& engine)
{
    CArcSetRadius& arcs = Arcs(engine);
    SaveMesh(m_first, arcs);
    SaveRange(m_second, arcs.m_dRStart, arcs.m_dREnd, arcs.m_dRPitch);
}

CEnkoPassPage::CEnkoPassPage()
    : CEnkoPage(kCentreTitle, RangeColumns(CArcSet::kCoordinate), kXY, kCorners, kPassTitle, PointColumns({"通過点"}),
                kXY, kOnePoint)
{
    Build();
}

void CEnkoPassPage::DispData(CStg1RepEngine& engine)
{
    const CArcSetPass1& arcs = engine.ArcSet<CArcSetPass1>();
    ShowMesh(m_first, arcs);
    ShowPoint(m_second, 1, arcs.m_ptPass);
}

void CEnkoPassPage::SaveData(CStg1RepEngine& engine)
{
    // Taken by reference so that the writes below land in the engine's own set; a copy would lose
    // them.
    CArcSetPass1& arcs = engine.ArcSet<CArcSetPass1>();
    SaveMesh(m_first, arcs);
    arcs.m_ptPass = SavePoint(m_second, 1);
}

CEnkoPassRadiusPage::CEnkoPassRadiusPage()
    : CEnkoPage(kPassTitle, PointColumns({"通過点①", "通過点②"}), kXY, kTwoPoints, "円弧半径の範囲",
                RangeColumns(CArcSet::kLength), {"半径"}, kNoInput)
{
    Build();
}

void CEnkoPassRadiusPage::DispData(CStg1RepEngine& engine)
{
    const CArcSetPass2& arcs = engine.ArcSet<CArcSetPass2>();
    ShowPoint(m_first, 1, arcs.m_ptPass);
    ShowPoint(m_first, 2, arcs.m_ptPass2);
    ShowRange(m_second, arcs.m_dPassRStart, arcs.m_dPassREnd, arcs.m_dPassRPitch);
}

void CEnkoPassRadiusPage::SaveData(CStg1RepEngine& engine)
{
    CArcSetPass2& arcs = engine.ArcSet<CArcSetPass2>();
    arcs.m_ptPass = SavePoint(m_first, 1);
    arcs.m_ptPass2 = SavePoint(m_first, 2);
    SaveRange(m_second, arcs.m_dPassRStart, arcs.m_dPassREnd, arcs.m_dPassRPitch);
}

CEnkoPassRangePage::CEnkoPassRangePage()
    : CEnkoPage(kCentreTitle, RangeColumns(CArcSet::kCoordinate), kXY, kCorners,
                "円弧通過範囲（画面上でマウス入力できます）", PointColumns({"１点目", "２点目"}), kXY, kLineEnds)
{
    Build({Space(6), Row{"半径ﾋﾟｯﾁ", m_editPitch, "(m)"}});
}

void CEnkoPassRangePage::DispData(CStg1RepEngine& engine)
{
    const CArcSetPass3& arcs = engine.ArcSet<CArcSetPass3>();
    ShowMesh(m_first, arcs);
    ShowPoint(m_second, 1, arcs.m_ptPass);
    ShowPoint(m_second, 2, arcs.m_ptPass2);
    m_editPitch.SetValue(arcs.m_dRPitch);
}

void CEnkoPassRangePage::SaveData(CStg1RepEngine& engine)
{
    CArcSetPass3& arcs = engine.ArcSet<CArcSetPass3>();
    SaveMesh(m_first, arcs);
    arcs.m_ptPass = SavePoint(m_second, 1);
    arcs.m_ptPass2 = SavePoint(m_second, 2);
    // This pitch sits in an edit field below the grids, so neither SaveMesh nor SavePoint picks it
    // up.
    arcs.m_dRPitch = m_editPitch.GetValue();
}
