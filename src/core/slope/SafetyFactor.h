// The forces on a slice by the ordinary method of slices, and the safety factor that their sums give.
#pragma once

#include "platform/base/NoValue.h"

#include <algorithm>

// A safety factor that is not positive is one of these two.
inline constexpr double kNoFactor = 0.0;      // not computed, or nothing slides
inline constexpr double kNoResistance = -1.0; // it slides, and ΣS is not positive; shown as 0.00

struct SlopeFormula {
    // The three differ in the water's force U (the case's keisan siki).
    enum Kind { kFellenius, kModifiedFellenius, kFelleniusWidth };

    int kind = kFellenius;
    bool clampNormal = true; // a negative N - U - Ne counts as 0
    double gammaWater = 9.8;
    double kh = 0.0;
};

// Of one slice or of many, in kN.
struct SliceForces {
    double w = 0.0;
    double n = 0.0;         // W·cosα
    double t = 0.0;         // W·sinα
    double u = 0.0;         // u·l, u·b·cosα or u·b
    double ne = 0.0;        // kh·W·sinα
    double te = 0.0;        // kh·W·cosα
    double effective = 0.0; // N - U - Ne, as far as it counts
    double s = 0.0;         // c·l + (N - U - Ne)·tanφ

    SliceForces& operator+=(const SliceForces& other)
    {
        *this = {w + other.w,
                 n + other.n,
                 t + other.t,
                 u + other.u,
                 ne + other.ne,
                 te + other.te,
                 effective + other.effective,
                 s + other.s};
        return *this;
    }

    double Driving() const { return t + te; }
    // A mass that balances, as a bowl under level ground does, is driven by rounding errors alone.
    bool Slides() const { return Driving() > 1e-9 * w && w > 0.0; }
    // Fs = ΣS / Σ(T + Te)
    double Factor() const { return !Slides() ? kNoFactor : s > 0.0 ? s / Driving() : kNoResistance; }
};

// `slice` is a SliceShape.
template <typename Slice>
SliceForces ForcesOn(const Slice& slice, const SlopeFormula& formula)
{
    const double width = slice.right - slice.left;
    const double wetted = formula.kind == SlopeFormula::kFellenius           ? slice.length
                          : formula.kind == SlopeFormula::kModifiedFellenius ? width * slice.cosAlpha
                                                                             : width;
    SliceForces f{slice.weight, slice.weight * slice.cosAlpha, slice.weight * slice.sinAlpha};
    f.u = formula.gammaWater * slice.head * wetted;
    f.ne = formula.kh * f.t;
    f.te = formula.kh * f.n;
    f.effective = std::max(f.n - f.u - f.ne, formula.clampNormal ? 0.0 : NO_VALUE);
    f.s = slice.c * slice.length + f.effective * slice.tanPhi;
    return f;
}

// The force (yokusi ryoku) that brings the factor up to the planned one: p·ΣT - ΣS, or ΣT - ΣS/p when it is counted in
// the denominator (bunbo).
constexpr double RestraintForce(double resisting, double driving, double planned, bool inDenominator)
{
    if (!HasValue(planned) || planned <= 0.0)
        return NO_VALUE;
    return std::max(0.0, inDenominator ? driving - resisting / planned : planned * driving - resisting);
}
