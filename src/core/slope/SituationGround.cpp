/*
 * Checks whether a case can be calculated and builds the ground of one situation: its surface line
 * with the polygons under it, and the section, formula and slicing rule for the engine. The works
 * of the examined wall are laid over the existing strata, and the resulting polygons serve both
 * the drawn line and the calculation. BuildSituation runs the input check first and gives nothing
 * when it fails, so what follows relies on a complete ground, strata and loads.
 */
#include "core/slope/SituationGround.h"

#include "core/drawing/Palette.h"
#include "core/model/Design.h"
#include "core/wall/CalcRet.h"

namespace {

constexpr double kNarrowestSlice = 0.01; // m; a smaller setting would only make the search last

CTisoProp Material(const QString& name, const QString& soil, COLORREF colour, double gamma, double c, double phi)
{
    // A missing cohesion counts as none, while a missing γ or φ is passed on, so that
    // SlopeInputProblem can still find it.
    return {name, soil, ToQColor(colour), gamma, ValueOr(c, 0.0), phi};
}

CTisoProp MaterialOf(const WallPart& part, const CProperty& constants)
{
    // The crib parts index their unit weights from kCribCap on, so the order of those kinds must
    // match m_dGanmaIgeta.
    const double gamma = part.material == WallPart::kConcrete
                             ? constants.m_dGanmaC
                             : constants.m_dGanmaIgeta[part.material - WallPart::kCribCap];
    return Material("擁壁", "－", part.material == WallPart::kCribBody ? kCribBodyColour : kConcreteColour, gamma, 0,
                    0);
}

// What stands on the open excavation in a situation, the wall first.
PlanShape Works(const CCase& source, const CCalcRet& exam, int situation)
{
    const WallGeometry& geometry = exam.m_Geometry;
    PlanShape plan{exam.ExcavatedGround()};
    if (situation == kExcavated)
        return plan;
    const auto add = [&](const Points& outline, const CTisoProp& prop, int kubun) {
        // A fill or deposit that does not exist has an empty outline and leaves no part behind.
        if (!outline.empty())
            plan.parts.emplace_back(outline, prop, kubun);
    };
    for (const WallPart& part : geometry.parts)
        add(part.polygon, MaterialOf(part, exam.Property()), SOU_WALL);

    const auto wedgeSoil = [&fill = source.m_CalcCond](const QString& name, COLORREF colour) {
        return Material(name, fill.m_strSoil, colour, fill.m_dGamma, fill.m_dC, fill.m_dPhi);
    };
    const CTisoProp backfill = wedgeSoil("埋戻", kBackfillColour);
    add(exam.BackFill(), backfill, SOU_BACKFILL);
    add(exam.FrontFill(), backfill, SOU_FRONT_BACKFILL);
    // An earthquake acts on the completed ground and stops here; the collapsed situation maps to
    // the deposited ground and goes on.
    if (GroundOfSituation(situation) != kDeposited)
        return plan;

    const CImpact& collapse = source.m_ImpactCalc;
    // The collapse takes precedence: with both flags set, only its material is laid down.
    if (exam.m_bImpact) {
        add(exam.Deposit(LOADCASE_HOUKAI_TAISEKI),
            Material("崩壊土砂堆積", collapse.m_strSoil, kCollapsedColour, collapse.m_dGamma, 0, collapse.m_dPhi),
            SOU_COLLAPSED);
    } else if (exam.m_bTaiseki) {
        add(exam.Deposit(LOADCASE_USUAL_TAISEKI), wedgeSoil("堆積土砂", kDepositColour), SOU_DEPOSIT);
    }
    return plan;
}

SliceRule RuleOf(const Slicing& slicing)
{
    // A width of 0.002 is raised to 0.01, while zero or less means no limit at all.
    const double width = slicing.maxWidth > 0.0 ? std::max(slicing.maxWidth, kNarrowestSlice) : NO_VALUE_POS;
    return {slicing.widthMode == Slicing::kAnyWidth ? NO_VALUE_POS : width,
            slicing.widthMode == Slicing::kLimitEverywhere ? width : NO_VALUE_POS};
}

} // namespace

KeyedProblem SlopeInputProblem(const CCase& source)
{
    // The first problem found is returned, and the order matters: the later checks use the ground
    // line without testing the pointer again.
    const CSpGenkyoLine* pGround = source.GetGround();
    if (!pGround || pGround->Right() <= pGround->Left())
        return {"ground", "地形線が入力されていません。"};
    if (pGround->IsOverhang())
        return {"ground", "地形線がオーバーハングしているため、斜面の安定計算はできません。"};
    if (CShape(source.GetShapePoints(SHAPE_WATER)).IsOverhang())
        return {"water", "地下水位線は、左から右へ戻らずに入力してください。"};
    if (!source.IsTisoNinsiki())
        return {"strata", "地層が認識されていません。"};
    for (int i = 0; i < source.GetTisoPropCount(); ++i) {
        const CTisoProp& stratum = *source.GetTisoProp(i);
        if (!HasValues(stratum.m_dGanma, stratum.m_dC, stratum.m_dFai) || stratum.m_dGanma <= 0.0)
            return {"strata", "地層「" + stratum.m_strName + "」の土質定数 (γ, C, φ) が入力されていません。"};
    }
    // One round checks the normal loads; a second checks those of the earthquake, only if that
    // situation is studied.
    for (int quake = 0; quake <= int(source.StudiesSituation(kEarthquake)); ++quake) {
        for (const TOP_KAJU& load : source.m_KajuCond[quake].m_TopKaju) {
            if (load.IsNamed() && !load.IsComplete())
                return {quake ? "loads.quake" : "loads.normal",
                        "上載荷重「" + load.m_strName + "」の範囲または荷重が入力されていません。"};
        }
    }
    if (!HasValue(source.GetDesign().m_Slicing.gammaWater))
        return {"/slicing.gamma_water", "水の単位体積重量が入力されていません。"};
    if (source.StudiesSituation(kEarthquake) && !HasValue(source.GetKh()))
        return {"/constants.kh", "設計水平震度が入力されていません。"};

    if (const CCalcRet* pExam = source.GetExam()) {
        if (!pExam->IsPlaced())
            return {"examine", "照査対象の擁壁は配置できないため、斜面の安定計算はできません。"};
        // The deposited situation has the works of all the others as well, so one pass covers
        // them. Cohesion is not asked for, as Material has already replaced a missing one by 0.
        for (const CSpTisoPoly& part : Works(source, *pExam, kDeposited).parts) {
            if (!HasValues(part.GetPropPtr()->m_dGanma, part.GetPropPtr()->m_dFai))
                return {"", "「" + part.GetPropString(0) + "」の土質定数 (γ, φ) が入力されていません。"};
        }
    }
    return {"", {}};
}

QString SlopeDataProblem(const CCase& source)
{
    return SlopeInputProblem(source).reason;
}

std::optional<SituationGround> BuildSituation(const CCase& source, int situation)
{
    if (!SlopeDataProblem(source).isEmpty())
        return std::nullopt;
    const CSpGenkyoLine& existing = *source.GetGround();
    // The existing slope ignores the wall; without an examined wall, every situation likewise gets
    // the existing line and no parts.
    const CCalcRet* pExam = situation == kExistingSlope ? nullptr : source.GetExam();
    const PlanShape plan = pExam ? Works(source, *pExam, situation) : PlanShape{existing.m_Points};
    CShapeArray polygons = existing.GetPolyArray()->CreatePlanPolygon(plan);

    SlopeGround ground{.natural = plan.dugGround,
                       .stratumLines = source.GetTisoLines(),
                       .water = source.GetShapePoints(SHAPE_WATER),
                       .bottom = source.GetAreaBottom(),
                       .risesRight = existing.IsRightUpper()};
    for (int i = 0; i < polygons.GetSize(); ++i) {
        const CSpTisoPoly& polygon = *polygons.GetTisoPoly(i);
        const CTisoProp& prop = *polygon.GetPropPtr();
        // Every polygon adds a soil, natural or not, so that a soil's index equals its polygon's;
        // the bodies refer to their soil by that index.
        ground.soils.push_back(
            {prop.m_dGanma, prop.m_dC, prop.m_dFai, polygon.GetSouKubun() == SOU_WALL, prop.m_bFutuuka});
        if (polygon.GetSouKubun() != SOU_NATURAL)
            ground.bodies.push_back({polygon.m_Points, i});
    }
    const bool quake = situation == kEarthquake;
    for (const TOP_KAJU& load : source.m_KajuCond[quake].m_TopKaju) {
        if (load.IsNamed() && load.IsComplete()) {
            // The ends of a load may be entered in either order: 12 to 5 becomes 5 to 12.
            const auto [from, to] = std::minmax(load.m_dXStart, load.m_dXEnd);
            ground.surcharges.push_back({from, to, load.m_dQ});
        }
    }

    // With parts, the surface is taken from the tops of the polygons, so it must be read before
    // they are moved into the line.
    const auto line =
        std::make_shared<CSpTikei>(plan.parts.empty() ? plan.dugGround : polygons.CreateTopoFromStratum()->m_Points);
    *line->GetPolyArray() = std::move(polygons);
    const Slicing& slicing = source.GetDesign().m_Slicing;
    // Outside the earthquake kh is 0, which makes Ne and Te vanish from the forces on each slice.
    const SlopeFormula formula{source.GetKeisanSiki(), slicing.clampNormal, slicing.gammaWater,
                               quake ? ValueOr(source.GetKh(), 0.0) : 0.0};
    return SituationGround{line, {SlopeSection(ground), formula, RuleOf(slicing)}};
}
