/*
 * Copies a shape of a case into lines that can be edited, finds where a clicked point belongs in
 * them, checks them and writes them back. The constructor takes vertices and area from the case,
 * and later edits touch the draft alone. Problem and Store both drop rows without coordinates by
 * way of PointsOf. Store does no checking of its own, so Problem has to have come back empty
 * first.
 */
#include "host/ShapeDraft.h"

#include "core/geometry/Polyline.h"
#include "core/model/Case.h"
#include "core/slope/Suberi.h"

namespace {

constexpr double kAreaStep = 5; // m; a fitted area ends on multiples of this

DraftLine LineOf(const Points& points, const CSpTikei* labelled = nullptr)
{
    DraftLine line;
    // The size before the push is the index of the point, so the first point takes label 0.
    for (const CDPoint& point : points)
        line.push_back({point, labelled ? labelled->GetHataage(int(line.size())) : QString()});
    return line;
}

// Copies the four edges and nothing else, so that the rest of the target, such as its
// m_DeviceCenter, stays as it is.
void CopyArea(const ViewInf& from, ViewInf& to)
{
    to.m_dLeft = from.m_dLeft;
    to.m_dRight = from.m_dRight;
    to.m_dBottom = from.m_dBottom;
    to.m_dTop = from.m_dTop;
}

QString LineProblem(const DraftLine& line, int kind, const CCase& source)
{
    if (const QString problem = TooManyPoints(line.size()); !problem.isEmpty())
        return problem;
    for (int row = 1; const DraftVertex& vertex : line) {
        // True when exactly one coordinate is missing. A wholly blank row passes, since PointsOf
        // drops it.
        if (HasValue(vertex.point.x) != HasValue(vertex.point.y))
            return QString("%1行目の座標が片方しか入力されていません。").arg(row);
        ++row;
    }
    const Points points = PointsOf(line);
    if (points.empty())
        return {};
    if (kind == SHAPE_POCKET)
        return OutlineProblem(points);
    if (kind != SHAPE_SLIP)
        return SectionLineProblem(points);
    CShape shape(points);
    shape.LeftToRight();
    if (shape.Right() <= shape.Left())
        return "Ｘ座標の異なる点を2点以上入力してください。";
    // This reads the points in the order of entry, while the surface below is built from those
    // that LeftToRight has arranged.
    for (int i = 0; i < int(points.size()); ++i) {
        if (points[i].flag && !BeginsArc(points, i))
            return "円弧には始点・通過点・終点の3点が必要です。\n点を加えるか、[円弧始点]の印を外してください。";
    }
    return CSpSuberi(shape.m_Points).Problem(source.GetShapePoints(SHAPE_GROUND));
}

} // namespace

// The result can be shorter than the line, so an index into it is not always an index into the
// draft.
Points PointsOf(const DraftLine& line)
{
    Points points;
    for (const DraftVertex& vertex : line) {
        if (vertex.point.IsSet())
            points.push_back(vertex.point);
    }
    return points;
}

QString ShapeName(int kind)
{
    static const std::map<int, QString> names{{SHAPE_GROUND, "地形線"},
                                              {SHAPE_STRATUM, "地層線"},
                                              {SHAPE_WATER, "地下水位線"},
                                              {SHAPE_SLIP, "すべり面"},
                                              {SHAPE_POCKET, "不安定土塊"}};
    return names.at(kind);
}

ShapeDraft::ShapeDraft(const CCase& source, int kind) : kind(kind)
{
    if (kind == SHAPE_STRATUM) {
        for (const Points& points : source.GetTisoLines())
            lines.push_back(LineOf(points));
    } else {
        lines.push_back(LineOf(source.GetShapePoints(kind), kind == SHAPE_GROUND ? source.GetGround() : nullptr));
    }
    // Line() indexes `lines` without a test, so even an empty shape needs one line.
    if (lines.empty())
        lines.emplace_back();

    if (source.m_Vif.HasArea()) {
        CopyArea(source.m_Vif, area);
    } else {
        // There has to be paper to draw on.
        area.m_dLeft = 0;
        area.m_dRight = 50;
        area.m_dBottom = -10;
        area.m_dTop = 30;
        // Must follow the filling of `lines`, which it reads when the ground is being entered.
        // Without a ground of some width it changes nothing, and the 50 by 40 m above remain.
        FitAreaToGround(source);
    }
}

// The reach shrinks to the best distance so far. Of two vertices equally near the later wins, and
// a reach of 0 finds only a vertex at the very point.
int ShapeDraft::VertexNear(CDPoint point, double reach) const
{
    int nearest = -1;
    for (int i = 0; i < int(Line().size()); ++i) {
        if (const double distance = Line()[i].point.DistanceTo(point); distance <= reach) {
            reach = distance;
            nearest = i;
        }
    }
    return nearest;
}

int ShapeDraft::PlaceOf(CDPoint point, double reach) const
{
    const DraftLine& line = Line();
    const int count = int(line.size());
    for (int i = 1; i < count; ++i) {
        const CDPoint &from = line[i - 1].point, &to = line[i].point;
        // An arc covers the two edges after its flagged vertex. With the flag on vertex 2, the
        // edges to vertices 3 and 4 cannot be divided.
        const bool inArc = from.flag || (i > 1 && line[i - 2].point.flag);
        if (from.IsSet() && to.IsSet() && !inArc && NearestOnSegment(from, to, point).DistanceTo(point) <= reach)
            return i;
    }
    if (kind == SHAPE_SLIP || kind == SHAPE_POCKET)
        return count;
    const Points points = PointsOf(line);
    // A line may run from right to left. With X at 0, 10, 20 a click at 12 goes to index 2; with
    // 20, 10, 0 it goes to index 1.
    const double direction = !points.empty() && points.back().x < points.front().x ? -1 : 1;
    const auto beyond = [&](const DraftVertex& vertex) {
        return vertex.point.IsSet() && (vertex.point.x - point.x) * direction > 0;
    };
    return int(std::ranges::find_if(line, beyond) - line.begin());
}

int ShapeDraft::Add(CDPoint point, double reach, bool arc)
{
    DraftLine& line = Line();
    const int place = PlaceOf(point, reach);
    // In arc mode, after A, a click on B flags A; C then ends that arc and flags nothing; D flags
    // C, which begins the next arc.
    const bool endsArc = place > 1 && line[place - 2].point.flag;
    if (arc && place > 0 && place == int(line.size()) && !endsArc)
        line.back().point.flag = 1;
    line.insert(line.begin() + place, {point});
    return place;
}

void ShapeDraft::FitAreaToGround(const CCase& source)
{
    // While the ground itself is entered its draft counts, not the line still in the case.
    const CShape ground(kind == SHAPE_GROUND ? PointsOf(Line()) : source.GetShapePoints(SHAPE_GROUND));
    if (ground.Right() <= ground.Left())
        return;
    const auto limited = [](double value) { return std::clamp(value, CCase::kArea.min, CCase::kArea.max); };
    ViewInf fitted;
    fitted.m_dLeft = limited(std::floor(ground.Left()));
    fitted.m_dRight = limited(std::ceil(ground.Right()));
    // A ground from 12 to 31 m gives 0 to 40: two steps below the rounded bottom, one above the
    // rounded top.
    fitted.m_dBottom = limited((std::floor(ground.Bottom() / kAreaStep) - 2) * kAreaStep);
    fitted.m_dTop = limited((std::ceil(ground.Top() / kAreaStep) + 1) * kAreaStep);
    // Compared with the case's area and not the draft's, so an edge that has grown returns when
    // the vertex is pulled back.
    if (const ViewInf& own = source.m_Vif; own.HasArea()) {
        // An edge that the user has set moves only when the line has crossed it.
        fitted.m_dLeft = ground.Left() < own.m_dLeft ? fitted.m_dLeft : own.m_dLeft;
        fitted.m_dRight = ground.Right() > own.m_dRight ? fitted.m_dRight : own.m_dRight;
        // Unlike the other edges, this one also moves when the ground just touches it.
        fitted.m_dBottom = ground.Bottom() <= own.m_dBottom ? fitted.m_dBottom : own.m_dBottom;
        fitted.m_dTop = ground.Top() > own.m_dTop ? fitted.m_dTop : own.m_dTop;
    }
    if (fitted.HasArea())
        CopyArea(fitted, area);
}

QString ShapeDraft::Problem(const CCase& source) const
{
    for (int number = 1; const DraftLine& line : lines) {
        if (const QString problem = LineProblem(line, kind, source); !problem.isEmpty())
            return kind == SHAPE_STRATUM ? QString("地層線%1：").arg(number) + problem : problem;
        ++number;
    }
    return {};
}

void ShapeDraft::Store(CCase& target) const
{
    if (kind == SHAPE_STRATUM) {
        std::vector<Points> all;
        // A stratum line without vertices is handed over as an empty entry, not skipped.
        std::ranges::transform(lines, std::back_inserter(all), PointsOf);
        return target.SetTisoLines(all);
    }
    QStringList labels;
    for (const DraftVertex& vertex : Line()) {
        // The same test as in PointsOf, so that label i belongs to point i.
        if (vertex.point.IsSet())
            labels << vertex.label;
    }
    if (kind == SHAPE_GROUND && !labels.isEmpty())
        CopyArea(area, target.m_Vif);
    target.SetShapePoints(kind, PointsOf(Line()), labels);
}
