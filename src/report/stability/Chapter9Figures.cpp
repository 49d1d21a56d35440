// The figures of chapter 9: the wall with its check positions, the pieces whose self weight is taken, and the ground
// reaction under the toe slab.
#include "core/numbers/Format.h"
#include "report/figures/Figures.h"
#include "report/stability/Chapter9.h"

namespace {

constexpr CPen kPositionPen{RGB(200, 0, 0), 1.0, PS_DASH};
constexpr COLORREF kReactionColour = RGB(214, 230, 250);
constexpr COLORREF kReactionFront = RGB(150, 190, 240);

int LoadCaseOf(const Figure& figure)
{
    return figure.kase >= 0 && figure.kase < LOADCASE_COUNT ? figure.kase : LOADCASE_USUAL;
}

void MarkPositions(Sketch& sketch, const CForm& form, const Sections& sections, bool stem)
{
    const double overshoot = sketch.Pixels(14);
    for (const auto& [pos, section] : sections) {
        const QString label = QString("検討位置%1").arg(pos + 1);
        if (stem) {
            const double y = section->GetSepa();
            const CDPoint end(form.BackX(y) + overshoot, y);
            sketch.Polyline({{form.FrontX(y + 1e-6) - overshoot, y}, end}, kPositionPen);
            sketch.Label(end, label, kRightward, kPositionPen.colour);
        } else {
            const double x = section->GetSepa();
            const CDPoint top(x, form.SlabHeight() + 2 * overshoot);
            sketch.Polyline({{x, -overshoot}, top}, kPositionPen);
            sketch.Label(top, label, kUpward, kPositionPen.colour);
        }
    }
}

// 検討位置図 and, with the parts of the self weight, 自重分割図: the positions of the stem, or with ":つま先" those of
// the toe slab; ":荷重" adds the loads on the wall and
// ":土圧" the earth pressure on the piece above each position.
void DrawPositions(const Figure& figure, bool parts)
{
    const CCalcRet* ret = figure.Candidate();
    if (!ret || !figure.Form().IsValid())
        return;
    const CForm& form = figure.Form();
    const int kase = LoadCaseOf(figure);
    const bool stem = figure.argument != "つま先";
    const auto sections = SectionsWithResults(*ret, kase, stem);
    WallFigure wall{.dimensions = parts ? WallFigure::kNone : WallFigure::kSymbols, .parts = parts};
    const CAntei& whole = *ret->m_pAntei[kase];
    if (figure.argument == "荷重") {
        for (int k = 0; k < CKajuCond::kCount; ++k) {
            const KAJU_SYUUKEI& row = whole.m_OtherKaju[k];
            if (row.bData && HasValues(row.dV, row.dH))
                wall.forces.push_back(
                    {{row.dX, row.dY}, {-row.dH, -row.dV}, ret->GetKajuCond(kase).m_OtherKaju[k].m_strName});
        }
    } else if (figure.argument == "土圧") {
        for (const auto& [pos, section] : sections) {
            const KAJU_SYUUKEI& row = section->GetDanAntei(kase)->m_Doatu;
            const double y = section->GetSepa();
            if (row.bData && HasValues(row.dV, row.dH))
                wall.forces.push_back({CDPoint(form.FrontX(y + 1e-6) + row.dX, y + row.dY),
                                       {-row.dH, -row.dV},
                                       QString("P{_%1}").arg(pos + 1)});
        }
    }
    wall.over = [&](Sketch& sketch) { MarkPositions(sketch, form, sections, stem); };
    DrawWall(figure.dc, figure.rect, form, wall);
}

// 地盤反力図: the ground reaction under the base as the stability check found it, with the part in front of the toe
// positions shaded.
void DrawReaction(const Figure& figure)
{
    const CCalcRet* ret = figure.Candidate();
    if (!ret || !figure.Form().IsValid())
        return;
    const CForm& form = figure.Form();
    const int kase = LoadCaseOf(figure);
    const CAntei& whole = *ret->m_pAntei[kase];
    if (!HasValues(whole.m_dQ1, whole.m_dD))
        return;
    const double base = form.m_dB2;
    CDPoint front(0.0, whole.m_dQ1);
    CDPoint rear(base, ValueOr(whole.m_dQ2, 0.0));
    if (whole.m_nQType == 1) {
        rear = CDPoint(std::min(base, 3.0 * whole.m_dD), 0.0);
    } else if (whole.m_nQType != 0) {
        front = CDPoint(std::max(0.0, base - 3.0 * (base - whole.m_dD)), 0.0);
        rear = CDPoint(base, whole.m_dQ1);
    }
    const double top = std::max(front.y, rear.y);
    const double scale = top > 0.0 ? 0.3 * form.m_dH1 / top : 0.0;
    const auto under = [&](const CDPoint& point) { return CDPoint(point.x, -point.y * scale); };
    const auto sections = SectionsWithResults(*ret, kase, false);

    WallFigure wall{.dimensions = WallFigure::kNone};
    wall.over = [&](Sketch& sketch) {
        sketch.Polygon({{front.x, 0.0}, under(front), under(rear), {rear.x, 0.0}}, kReactionColour, {kGrey, 0.7});
        for (const auto& [pos, section] : sections) {
            const double x = std::min(section->GetSepa(), rear.x);
            if (x <= front.x)
                continue;
            const double q = front.y + (rear.y - front.y) * (x - front.x) / (rear.x - front.x);
            sketch.Polygon({{front.x, 0.0}, under(front), under({x, q}), {x, 0.0}}, kReactionFront, {kGrey, 0.7});
        }
        // q1 stands where the reaction is largest: at the toe, or at the heel under a triangle that rises toward it.
        sketch.Label(under(whole.m_nQType == 0 || whole.m_nQType == 1 ? front : rear),
                     "q{_1}=" + AdjPtNum(whole.m_dQ1, 1), kDownward);
        if (whole.m_nQType == 0)
            sketch.Label(under(rear), "q{_2}=" + AdjPtNum(whole.m_dQ2, 1), kDownward);
        MarkPositions(sketch, form, sections, false);
    };
    DrawWall(figure.dc, figure.rect, form, wall);
}

// 崩壊土圧分布図: the collapsed soil's pressure, a triangle over the deposit height from the pocket floor, beside the
// wall, with the part that acts above the check position shaded.
void DrawCollapsedPressure(const Figure& figure)
{
    const CCalcRet* ret = figure.Candidate();
    if (!ret || !figure.Form().IsValid() || figure.pos < 0)
        return;
    const CForm& form = figure.Form();
    const CAntei& whole = *ret->m_pAntei[LOADCASE_HOUKAI_TAISEKI];
    const double floor = ret->m_dPocketH;
    const double hd = ret->m_ImpactRet.m_dHd;
    const double cut = ret->m_pTatekabe[figure.pos]->GetSepa();
    if (!HasValues(floor, hd, cut, whole.m_dHoukaiB) || hd <= 0.0 || whole.m_dHoukaiB <= 0.0)
        return;
    const double scale = 0.35 * form.m_dH1 / whole.m_dHoukaiB;
    const double x0 = std::max(form.CrestBack().x, form.m_dB2) + 0.15 * form.m_dH1;
    const double top = floor + hd;
    const auto at = [&](double y) { return CDPoint(x0 + whole.m_dHoukaiB * (top - y) / hd * scale, y); };

    WallFigure wall{.dimensions = WallFigure::kNone, .stemCut = cut};
    wall.over = [&](Sketch& sketch) {
        sketch.Polygon({{x0, floor}, at(floor), {x0, top}}, kReactionColour, {kGrey, 0.7});
        const double low = std::clamp(cut, floor, top);
        sketch.Polygon({{x0, low}, at(low), {x0, top}}, kReactionFront, {kGrey, 0.7});
        sketch.Polyline({{x0, floor}, {x0, top}}, {kBlack, 1.0});
        sketch.Polyline({{form.CrestBack().x, form.m_dH1}, {at(form.m_dH1).x + sketch.Pixels(10), form.m_dH1}},
                        {kGrey, 0.7, PS_DASH});
        sketch.Label(at(floor), "2P{_0}/h{_d}=" + AdjPtNum(whole.m_dHoukaiB, 3), kRightward);
        sketch.Label({x0, top}, "h{_d}=" + AdjPtNum(hd, 3), kUpward);
        if (top > form.m_dH1)
            sketch.Label({x0, (top + form.m_dH1) / 2}, "R{_2}", kLeftward);
    };
    DrawWall(figure.dc, figure.rect, form, wall);
}

const NamedFigure kPositions("検討位置図", [](const Figure& figure) { DrawPositions(figure, false); });
const NamedFigure kPieces("自重分割図", [](const Figure& figure) { DrawPositions(figure, true); });
const NamedFigure kReaction("地盤反力図", DrawReaction);
const NamedFigure kCollapsedPressure("崩壊土圧分布図", DrawCollapsedPressure);

} // namespace
