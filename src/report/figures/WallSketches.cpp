// Sketches of the examined wall, or of the wall on fill, from its results. The slope is always on the right, so that
// x and y are the arms in the tables beside them.
#include "core/drawing/DrawCandidate.h"
#include "core/model/Design.h"
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"
#include "core/wall/Profile.h"
#include "report/figures/Figures.h"

namespace {

constexpr CPen kGroundPen{RGB(110, 80, 40), 1};
constexpr COLORREF kBlockColours[] = {RGB(246, 228, 186), RGB(232, 208, 156), RGB(218, 190, 132)};

// The height of the stem section that the figure is about; NO_VALUE for the whole wall.
double StemCut(const Figure& figure)
{
    return figure.Candidate() && figure.pos >= 0 ? figure.Candidate()->m_pTatekabe[figure.pos]->GetSepa() : NO_VALUE;
}

// Where the arms of the figure's result are measured from.
CDPoint Origin(const Figure& figure)
{
    const double y = StemCut(figure);
    return HasValue(y) ? CDPoint(figure.Form().FrontX(y + 1e-6), y) : CDPoint(0, 0);
}

Points ToWall(const Figure& figure, Points points)
{
    if (figure.Candidate())
        for (CDPoint& point : points)
            point = figure.Candidate()->m_Geometry.frame.ToWall(point);
    return points;
}

// The ground lines from a little in front of the wall to the given x.
void SketchGround(Sketch& sketch, const Figure& figure, double reach)
{
    const double front = -0.25 * figure.Form().m_dH1;
    if (!figure.Candidate()) {
        const Points fill = figure.source.GetDesign().m_Kotei.FillSurface();
        sketch.Polyline({{front, 0}, {0, 0}}, kGroundPen);
        if (!fill.empty())
            sketch.Polyline(Between(fill, fill.front().x, reach), kGroundPen);
        return;
    }
    const WallGeometry& geometry = figure.Candidate()->m_Geometry;
    const auto draw = [&](const Points& line, const CPen& pen) {
        if (!line.empty() && line.front().x < reach && line.back().x > front)
            sketch.Polyline(Between(line, std::max(front, line.front().x), std::min(reach, line.back().x)), pen);
    };
    draw(geometry.frame.LineToWall(figure.Candidate()->ExcavatedGround()), {kGroundPen.colour, 0.7, PS_DASH});
    for (const Points& line : FinishedGroundOf(*figure.Candidate()))
        draw(line, kGroundPen);
    draw(ToWall(figure, geometry.depositSurface[std::min(figure.kase, LOADCASE_HOUKAI_TAISEKI)]), kGroundPen);
}

void AddForce(WallFigure& wall, const Figure& figure, const KAJU_SYUUKEI& row, const QString& label)
{
    if (row.bData && HasValues(row.dV, row.dH))
        wall.forces.push_back({Origin(figure) + CDPoint(row.dX, row.dY), {-row.dH, -row.dV}, label});
}

bool HasResult(const Figure& figure)
{
    return figure.Result() && figure.Result()->IsJudged() && figure.Form().IsValid();
}

// The governing wedge: its blocks, the pressure plane, the slip surface and the thrust.
void DrawWedge(const Figure& figure)
{
    if (!HasResult(figure))
        return;
    const CAntei& result = *figure.Result();
    const bool collapsed = figure.kase == LOADCASE_HOUKAI_BUBUN;
    const WedgeFigure& wedge = collapsed ? result.m_HoukaiWedge : result.m_Wedge;
    const double omega = collapsed ? result.m_dHoukaiOmega : result.m_dOmega;
    const Points slip = ToWall(figure, wedge.slip);
    const double wallEnd = std::max(figure.Form().CrestBack().x, figure.Form().m_dB2);

    WallFigure wall{.dimensions = WallFigure::kNone, .stemCut = StemCut(figure)};
    wall.behind = [&](Sketch& sketch) {
        for (std::size_t i = 0; i < wedge.blocks.size(); ++i) {
            const Points block = ToWall(figure, wedge.blocks[i]);
            sketch.Polygon(block, kBlockColours[i % std::size(kBlockColours)], {kGrey, 0.7});
            sketch.Label(MeasurePolygon(block).centroid, wedge.blocks.size() > 1 ? QString("W{_%1}").arg(i + 1) : "W",
                         kOnThePoint);
        }
        SketchGround(sketch, figure, std::max(BoundsOf(slip).right(), wallEnd) + 0.3 * figure.Form().m_dH1);
    };
    wall.over = [&](Sketch& sketch) {
        sketch.Polyline(ToWall(figure, wedge.plane), {kForceColour, 0.8, PS_DASH});
        if (slip.empty())
            return;
        sketch.Polyline(slip, {kRed, 1.5});
        sketch.Polyline({slip.front(), slip.front() + kRightward * sketch.Pixels(34)}, {kDimensionColour, 0.6});
        sketch.Angle(slip.front(), 0, omega, "ω=" + AngleText(omega) + "°");
    };
    if (figure.kase == LOADCASE_HOUKAI_TAISEKI || collapsed) {
        // These two are not applied as they stand, so each is shown at the third of its own plane.
        const KAJU_SYUUKEI& row = result.m_HoukaiKaju[collapsed ? 0 : 1];
        const Points plane = ToWall(figure, wedge.plane);
        if (row.bData && plane.size() >= 2)
            wall.forces.push_back({plane[0] + (plane[1] - plane[0]) / 3, {-row.dH, -row.dV}, "P"});
    } else {
        AddForce(wall, figure, result.m_Doatu, "P");
    }
    DrawWall(figure.dc, figure.rect, figure.Form(), wall);
}

// Every force of the tally, at its point of action. The argument "水圧" keeps the water pressure alone, "荷重" the
// other loads on the wall alone, for the chapters that present only those.
void DrawForces(const Figure& figure)
{
    if (!HasResult(figure))
        return;
    const CAntei& result = *figure.Result();
    WallFigure wall{.dimensions = WallFigure::kNone, .stemCut = StemCut(figure)};
    const bool all = figure.argument.isEmpty();
    const bool water = all || figure.argument == "水圧";
    const bool loads = all || figure.argument == "荷重";

    CDPoint centroid = Origin(figure);
    for (const KAJU_SYUUKEI& part : result.m_JijuParts)
        if (part.bData && result.m_Jiju.dV > 0)
            centroid = centroid + CDPoint(part.dX, part.dY) * (part.dV / result.m_Jiju.dV);
    if (all && figure.kase == LOADCASE_HOUKAI_TAISEKI) {
        int share = 2;
        for (const char* label : {"崩壊土圧(柵部)", "崩壊土圧(等分布部)", "崩壊土圧(三角形部)", "背面土圧"})
            AddForce(wall, figure, result.m_HoukaiKaju[share++], label);
    } else if (all) {
        AddForce(wall, figure, result.m_Doatu, "土圧");
    }
    if (water)
        AddForce(wall, figure, result.m_Suiatu, "水圧");
    if (all) {
        // A level force has no x of its own.
        KAJU_SYUUKEI impact = result.m_Syougeki;
        impact.dX = figure.Form().BackX(Origin(figure).y + impact.dY) - Origin(figure).x;
        AddForce(wall, figure, impact, "衝撃力");
    }
    for (int i = 0; loads && figure.Candidate() && i < CKajuCond::kCount; ++i)
        AddForce(wall, figure, result.m_OtherKaju[i],
                 figure.Candidate()->GetKajuCond(figure.kase).m_OtherKaju[i].m_strName);

    wall.behind = [&](Sketch& sketch) {
        const CForm& form = figure.Form();
        SketchGround(sketch, figure, std::max(form.CrestBack().x, form.m_dB2) + 0.5 * form.m_dH1);
    };
    wall.over = [&](Sketch& sketch) {
        sketch.Dot(Origin(figure));
        sketch.Label(Origin(figure), "O", {-1, -1});
        if (!all)
            return;
        const auto fromCentroid = [&](const CDPoint& direction, const QString& label) {
            const CDPoint head = centroid + direction * sketch.Pixels(26);
            sketch.Force(head, direction, {}, kBlack, 26);
            sketch.Label(head, label, direction);
        };
        sketch.Dot(centroid);
        fromCentroid(kDownward, "自重");
        if (result.m_Jiju.dH > 0)
            fromCentroid(kLeftward, "慣性力");
    };
    DrawWall(figure.dc, figure.rect, figure.Form(), wall);
}

const NamedFigure kDimensions("擁壁寸法図", [](const Figure& figure) {
    DrawWall(figure.dc, figure.rect, figure.Form(), {.dimensions = WallFigure::kValues, .stemCut = StemCut(figure)});
});
const NamedFigure kSelfWeight("自重図", [](const Figure& figure) {
    DrawWall(figure.dc, figure.rect, figure.Form(), {.parts = true, .stemCut = StemCut(figure)});
});
const NamedFigure kWedge("土くさび図", DrawWedge);
const NamedFigure kForces("作用力図", DrawForces);

} // namespace
