/*
 * Builds the slices of one slip surface: BuildSituation supplies the ground, FindMass bounds the
 * sliding mass, a Slicer hands each shape to a callback that stores it with its entries, and
 * Calculate sums the forces. A failed cut leaves an empty list and a fault. The entries hold raw
 * pointers into the ground and the surface, which the list keeps alive through shared pointers.
 */
#include "core/slope/SliceList.h"

#include "core/model/Design.h"
#include "core/slope/SituationGround.h"

#include <numeric>

namespace {

// What a slice shows for the gap under a wall that leans out over the pocket.
const CSpTisoPoly* Gap()
{
    // Static, because entries keep its address for as long as their slices live.
    static const CSpTisoPoly gap({}, {.m_strName = "空隙", .m_strDositu = "－", .m_dGanma = 0.0});
    return &gap;
}

std::vector<DEVY> EntriesOf(const SliceShape& shape, const CShapeArray& polygons, const CSpSuberi* pSurface)
{
    std::vector<DEVY> entries;
    // One entry for the top of each band, then one for the chord: bands 0 to 2 give four entries
    // and a GetTisoCount of 3.
    for (int i = shape.topBand; i <= shape.baseBand; ++i) {
        const SlopeSection::Band& band = shape.strip->bands[i];
        const CSpTisoPoly* polygon = band.soil == SlopeSection::kAir ? Gap() : polygons.GetTisoPoly(band.soil);
        entries.push_back(
            {band.top.At(shape.left), band.top.At(shape.right), polygon, polygon, band.gamma, band.submerged});
    }
    const DEVY base = entries.back();
    // The segment under the chord takes soil, unit weight and wetness from the base band, but its
    // shape is the slip surface.
    entries.push_back({shape.yLeft, shape.yRight, pSurface, base.pStratum, base.gamma, base.submerged});
    return entries;
}

int SituationOn(const CCase& source, const CShape* pGround)
{
    // Lines are matched by identity, not by geometry, so a copy of a planned line counts as the
    // existing slope, as does null. Where two situations share a line, the case's flag decides.
    const auto& planned = source.m_Stg1Engine.m_CalcLineArray;
    if (pGround && pGround == planned[kCompleted].get())
        return source.m_bCalcJisin ? kEarthquake : kCompleted;
    if (pGround && pGround == planned[kExcavated].get())
        return kExcavated;
    if (pGround && pGround == planned[kDeposited].get())
        return source.m_bImpactCalc ? kCollapsed : kDeposited;
    return kExistingSlope;
}

} // namespace

SlipStrength SlipStrength::Of(const CCase& source)
{
    return {source.m_nSiteiMode, source.m_nGyakuTarget, source.GetC(0), source.GetF(0)};
}

CSliceList::CSliceList(const CCase& source, int situation, const CSpSuberi& surface)
    : CSliceList(source, situation, surface, SlipStrength::Of(source))
{
}

CSliceList::CSliceList(const CCase& source, int situation, const CSpSuberi& surface, const SlipStrength& strength)
    : m_nSituation(situation)
{
    const std::optional<SlipPath> path = surface.Path();
    const std::optional<SituationGround> ground = BuildSituation(source, situation);
    // Leaves the list without slices and the fault at its initial kMissesGround.
    if (!path || !ground)
        return;
    const SlopeModel& model = ground->model;
    m_pGround = ground->line;
    m_formula = model.formula;
    m_bRightUpper = model.section.Direction() > 0;
    m_bGreatestDepth = source.GetDesign().m_Slicing.greatestDepth;

    // One strength for the whole surface applies only in mode 0 and never to a trial; otherwise
    // each slice takes that of the soil at its base.
    const bool uniform = !surface.IsTrial() && strength.mode == 0;
    const int strengthType = !uniform               ? CSpSuberi::kStrata
                             : strength.target == 0 ? CSpSuberi::kSolvedC
                             : strength.target == 1 ? CSpSuberi::kSolvedPhi
                                                    : CSpSuberi::kEntered;
    // With C or φ missing, the slices are still cut, using 0 for the gap, but GetFs answers
    // kNoFactor.
    m_bHasStrength = !uniform || HasValues(strength.c, strength.phi);
    const SlopeSoil entered{.c = ValueOr(strength.c, 0.0), .phi = ValueOr(strength.phi, 0.0)};

    const SlidingMass mass = FindMass(model.section, *path);
    // Made before the cut because the last entry of every slice points to it; it becomes the
    // list's surface only once the cut succeeds.
    const auto sliced =
        std::make_shared<CSpSuberi>(surface.IsTrial() ? CSpSuberi::OfTrial(path->front().circle, mass, strengthType)
                                                      : CSpSuberi(PathUnder(mass, *path), mass, strengthType));
    auto keep = [&](const SliceShape& shape) {
        const SlopeSoil& soil = uniform ? entered : model.section.Soil(shape.strip->bands[shape.baseBand].soil);
        m_slices.emplace_back(shape, model.section, soil.c, soil.phi)
            .AppendDEVYArray(EntriesOf(shape, *m_pGround->GetPolyArray(), sliced.get()));
    };
    Slicer slicer(model.section, model.rule, keep);
    m_fault = slicer.Cut(mass, *path);
    // The callback has already stored the slices cut before the fault, so they are dropped.
    if (m_fault != SlipFault::kNone) {
        m_slices.clear();
        return;
    }
    m_pSurface = sliced;
    m_dDepth = slicer.Depth();
    Calculate(m_formula.kind);
    // Here the slices stay, so a list can have both slices and a fault.
    if (!m_totals.Slides())
        m_fault = SlipFault::kNotDriven;
}

bool CSliceList::CreateSlice2(const CCase* pCase, const CShape* pGround, const CShapeArray*, const CSpSuiiLine*,
                              const CSpSuberi* pSurface)
{
    if (!pSurface)
        pSurface = pCase->GetRepSlideFace();
    *this = CSliceList(*pCase, SituationOn(*pCase, pGround),
                       pSurface ? *pSurface : CSpSuberi(pCase->GetShapePoints(SHAPE_SLIP)));
    // Also true for a mass that nothing drives, since its slices are kept.
    return GetSize() > 0;
}

void CSliceList::Calculate(int formula)
{
    m_formula.kind = formula;
    // Cleared first, since the slices add to it; a repeated call would otherwise count them twice.
    m_totals = {};
    for (CSlice& slice : m_slices)
        m_totals += slice.Calculate(m_formula);
}

bool CSliceList::GetKukanInfo(int section, int& first, int& last, CDPoint* start, CDPoint* end, bool& isArc,
                              CArc* arc) const
{
    // The binary search relies on section numbers rising from left to right, as the Slicer hands
    // them out. With sections 0, 0, 1, 1, 1, section 1 gives first 2 and last 4.
    const auto slices = std::ranges::equal_range(m_slices, section, {}, &CSlice::m_nKukan);
    if (slices.empty())
        return false;
    first = int(slices.begin() - m_slices.begin());
    last = first + int(slices.size()) - 1;
    if (start)
        *start = m_pSurface->GetAt(section);
    if (end)
        *end = m_pSurface->GetAt(section + 1);
    const SlipPiece piece = (*m_pSurface->Path())[section];
    isArc = piece.bend != 0;
    if (arc)
        *arc = isArc ? CArc{{piece.circle.x, piece.circle.y}, piece.circle.r} : CArc();
    return true;
}

bool CSliceList::HasUniformStrength() const
{
    const auto strength = [](const CSlice& slice) {
        std::pair<double, double> pair;
        slice.GetCF(nullptr, &pair.first, &pair.second);
        return pair;
    };
    // Comparing neighbours is enough: if no adjacent pair differs, all are equal. The comparison
    // is exact, and an empty list counts as uniform.
    return std::ranges::adjacent_find(m_slices, std::not_equal_to(), strength) == m_slices.end();
}

double CSliceList::GetLayerThickness() const
{
    if (m_slices.empty())
        return NO_VALUE;
    // The mean is the area, segments included, over the horizontal span: 24 over 12 gives 2.
    return m_bGreatestDepth ? m_dDepth : GetTotalA() / (m_slices.back().GetRightX() - m_slices.front().GetLeftX());
}

double CSliceList::GetTotalA() const
{
    return std::accumulate(begin(), end(), 0.0,
                           [](double sum, const CSlice& slice) { return sum + slice.GetArea(-1); });
}

double CSliceList::GetTotalL() const
{
    return std::accumulate(begin(), end(), 0.0, [](double sum, const CSlice& slice) { return sum + slice.m_dL; });
}

int CSliceList::GetEnRegDist()
{
    return CDesign::Current().m_Slicing.widthMode;
}

void CSliceList::SetEnRegDist(int mode)
{
    // Changes the current design only; lists already built keep their slices.
    CDesign::Current().m_Slicing.widthMode = mode;
}

double CSliceList::GetRegDist()
{
    return CDesign::Current().m_Slicing.maxWidth;
}

void CSliceList::SetRegDist(double width)
{
    CDesign::Current().m_Slicing.maxWidth = width;
}
