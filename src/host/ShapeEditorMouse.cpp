// The shape editor in the view: what the mouse does to the draft, and how the draft is drawn.
#include "core/model/Case.h"
#include "core/slope/SlipPath.h"
#include "host/ShapeEditor.h"

namespace {

constexpr double kReach = 7;      // pixels within which the mouse means a vertex or a line
constexpr double kEdgeReach = 4;  // and within which a click divides an edge
constexpr double kMarksApart = 3; // pixels; a vertex nearer to the last marked one would only hide under its mark
constexpr COLORREF kDraftColour = RGB(225, 30, 90);

void DrawLine(const ViewInf& vif, Points points, int kind, const CPen& pen)
{
    if (kind == SHAPE_POCKET && points.size() > 2)
        points.push_back(points.front());
    vif.Polyline(kind == SHAPE_SLIP ? Flatten(points) : points, pen);
}

} // namespace

QString ShapeEditor::Hint() const
{
    return "クリック：点を追加　点をドラッグ：移動　右クリック：点を削除　Ctrl+Z：元に戻す　Enter（表ではCtrl+Enter）：決定　Esc：中止";
}

CDPoint ShapeEditor::Snap(const ViewInf& vif, CDPoint point) const
{
    const double reach = vif.Pixels(kReach);
    const int decimals = std::clamp(int(std::floor(-std::log10(vif.Pixels(1)))), 1, 3);
    const auto rounded = [](double value, int places) {
        const double scale = std::pow(10.0, places);
        return std::clamp(std::round(value * scale) / scale, CShape::kCoordinate.min, CShape::kCoordinate.max);
    };
    CDPoint snapped(rounded(point.x, decimals), rounded(point.y, decimals));
    for (const double side : {vif.m_dLeft, vif.m_dRight}) {
        if (std::abs(point.x - side) <= reach)
            snapped.x = side;
    }

    const CShape* ground = m_case.GetGround();
    if (!ground || m_draft.kind == SHAPE_GROUND)
        return snapped;
    double distance = 0;
    int index = 0;
    if (const CDPoint vertex = ground->FindNearPoint(point, distance, index); distance <= reach)
        return {vertex.x, vertex.y};
    const CDPoint onLine = ground->GetOnlineNear(snapped, distance, index);
    if (distance > reach)
        return snapped;
    // A round X where the ground is not too steep for one.
    const CDPoint above(snapped.x, ground->GetY(snapped.x));
    const CDPoint chosen = above.IsSet() && above.DistanceTo(snapped) <= 2 * reach ? above : onLine;
    return {rounded(chosen.x, 3), rounded(chosen.y, 3)};
}

void ShapeEditor::OnClick(const ViewInf& vif, CDPoint point)
{
    if (!m_table.Commit())
        return;
    const CDPoint snapped = Snap(vif, point);
    const int vertex = std::max(m_draft.VertexNear(point, vif.Pixels(kReach)), m_draft.VertexNear(snapped, 0));
    if (vertex >= 0)
        return Show(vertex);
    if (!HasRoomFor(m_draft.Line().size() + 1))
        return;
    Remember();
    m_cursor = CDPoint();
    Show(m_draft.Add(snapped, vif.Pixels(kEdgeReach), DrawsArcs()));
}

void ShapeEditor::OnRightClick(const ViewInf& vif, CDPoint point)
{
    if (m_table.Commit())
        DeleteVertex(m_draft.VertexNear(point, vif.Pixels(kReach)));
}

CDPoint ShapeEditor::OnMove(const ViewInf& vif, CDPoint point)
{
    const int vertex = point.IsSet() ? m_draft.VertexNear(point, vif.Pixels(kReach)) : -1;
    m_cursor = point.IsSet() && vertex < 0 ? Snap(vif, point) : CDPoint();
    return vertex >= 0 ? m_draft.Line()[vertex].point : m_cursor;
}

bool ShapeEditor::Grab(const ViewInf& vif, CDPoint point)
{
    m_grabbed = m_table.Commit() ? m_draft.VertexNear(point, vif.Pixels(kReach)) : -1;
    if (m_grabbed >= 0)
        Remember();
    return m_grabbed >= 0;
}

CDPoint ShapeEditor::OnDrag(const ViewInf& vif, CDPoint point)
{
    const CDPoint snapped = Snap(vif, point);
    // An undo in the middle of the drag may have taken the vertex away.
    if (m_grabbed < int(m_draft.Line().size())) {
        CDPoint& vertex = m_draft.Line()[m_grabbed].point;
        vertex = CDPoint(snapped.x, snapped.y, vertex.flag);
        m_cursor = CDPoint();
        Show(m_grabbed);
    }
    return snapped;
}

void ShapeEditor::Draw(const ViewInf& vif) const
{
    for (const DraftLine& line : m_draft.lines)
        DrawLine(vif, PointsOf(line), m_draft.kind, {kDraftColour, &line == &m_draft.Line() ? 2.0 : 1.0});

    if (m_cursor.IsSet()) {
        ShapeDraft next = m_draft;
        next.Add(m_cursor, vif.Pixels(kEdgeReach), DrawsArcs());
        DrawLine(vif, PointsOf(next.Line()), m_draft.kind, {kDraftColour, 1, PS_DASH});
        vif.Square(m_cursor, 2, {kDraftColour});
    }

    // A long survey line keeps a mark for each few pixels, so that redrawing it costs what the screen shows.
    CDPoint lastMark;
    for (int i = 0; const DraftVertex& vertex : m_draft.Line()) {
        const bool marked = i++ == m_marked;
        if (!vertex.point.IsSet())
            continue;
        if (!marked && lastMark.IsSet() && vertex.point.DistanceTo(lastMark) < vif.Pixels(kMarksApart))
            continue;
        lastMark = vertex.point;
        vif.Square(vertex.point, marked ? 4.5 : 3.5, {kDraftColour, 1.2}, marked ? kDraftColour : kWhite);
        vif.Text(vertex.point, QString::number(i), {TA_RIGHT | TA_BOTTOM, kDraftColour, {-4, -5}});
    }
}
