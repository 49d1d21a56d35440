// The sketch of the loads that act on the wall itself, each at its point of action, with the toe O from which their
// arms are measured.
#include "core/wall/CalcRet.h"
#include "report/figures/Figures.h"

namespace {

void DrawWallLoads(const Figure& figure)
{
    const CAntei* result = figure.Result();
    const CCalcRet* candidate = figure.Candidate();
    if (!result || !candidate || !figure.Form().IsValid())
        return;
    const CKajuCond& loads = candidate->GetKajuCond(figure.kase);
    WallFigure wall{.dimensions = WallFigure::kSymbols};
    for (int i = 0; i < CKajuCond::kCount; ++i) {
        const KAJU_SYUUKEI& row = result->m_OtherKaju[i];
        if (row.bData != 1 || !HasValues(row.dV, row.dH))
            continue;
        wall.forces.push_back({CDPoint(row.dX, row.dY), {-row.dH, -row.dV}, loads.m_OtherKaju[i].m_strName});
    }
    wall.over = [](Sketch& sketch) {
        sketch.Dot({0, 0});
        sketch.Label({0, 0}, "O", {-1, -1});
    };
    DrawWall(figure.dc, figure.rect, figure.Form(), wall);
}

const NamedFigure kWallLoads("付加荷重図", DrawWallLoads);

} // namespace
