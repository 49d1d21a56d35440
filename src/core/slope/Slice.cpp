/*
 * Keeps one cut slice for the report: the constructor copies the shape and adds the angle,
 * strength and water levels, and Calculate copies the forces into the terms. Areas and water
 * levels also draw on the entries, which the owner appends after construction.
 */
#include "core/slope/Slice.h"

#include "core/numbers/Rounding.h"

namespace {

constexpr int kLengthUnit = 5;

} // namespace

CSlice::CSlice(const SliceShape& shape, const SlopeSection& section, double c, double phi)
    : m_nKukan(shape.piece), m_bEnko(shape.segment != 0.0), m_dW(shape.weight),
      m_dAlpha(std::atan2(shape.sinAlpha, shape.cosAlpha)), m_dL(shape.length), m_shape(shape), m_dPhi(phi)
{
    // The strip belongs to the caller's section, which a kept slice may outlive.
    m_shape.strip = nullptr;
    m_shape.c = c;
    m_shape.tanPhi = std::tan(Radians(phi));

    // Below the base the water line may bend within the slice, so each edge looks it up for itself.
    const double inset = (shape.right - shape.left) * 1e-3;
    m_dWaterLeft = section.StripAt(shape.left + inset)->water.At(shape.left);
    m_dWaterRight = section.StripAt(shape.right - inset)->water.At(shape.right);
}

SliceForces CSlice::Calculate(const SlopeFormula& formula)
{
    const SliceForces forces = ForcesOn(m_shape, formula);
    m_dTerm1 = forces.s;
    m_dTerm2 = forces.n;
    m_dTerm3 = forces.u;
    m_dTerm4 = forces.t;
    m_dTerm5 = forces.ne;
    m_dTerm6 = forces.te;
    return forces;
}

void CSlice::SetLeftRightX(double left, double right)
{
    m_shape.left = left;
    m_shape.right = right;
}

double CSlice::GetWidth() const
{
    return CUnitFilter::RoundUnit(GetRightX() - GetLeftX(), kLengthUnit);
}

void CSlice::GetCF(const CCase*, double* c, double* phi) const
{
    *c = m_shape.c;
    *phi = m_dPhi;
}

void CSlice::GetWaterLev(double* left, double* right) const
{
    // The first submerged entry starts at the water line, so its heights are returned unchanged
    // and match that entry exactly.
    const auto wet = std::ranges::find_if(m_entries, &DEVY::submerged);
    *left = wet != m_entries.end() ? wet->leftY : m_dWaterLeft;
    *right = wet != m_entries.end() ? wet->rightY : m_dWaterRight;
}

double CSlice::GetArea(int j) const
{
    if (j == GetTisoCount())
        return GetRemainArea();
    // Mean height times width: depths of 2 and 4 over a width of 1.5 give 4.5, to which -1 adds
    // the segment.
    const double heights = j < 0 ? GetDepthLeft() + GetDepthRight() : GetTisoHtLeft(j) + GetTisoHtRight(j);
    return heights / 2.0 * (GetRightX() - GetLeftX()) + (j < 0 ? GetRemainArea() : 0.0);
}
