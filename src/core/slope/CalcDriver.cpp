/*
 * Picks the calculator for the formula of a case, slices its slip surface and derives factors,
 * restraint forces and back-calculated strengths from the totals of the slices. CreateCalc stores
 * the case that the later steps read. Slicing again overwrites the driver's one list, so pointers
 * handed out earlier then show the new slices.
 */
#include "core/slope/CalcDriver.h"

#include "core/model/Design.h"

namespace {

// Solves Fs·Σ(T + Te) = known·knownSum + x·unknownSum, where the sums are Σl for C and Σ(N - U - Ne) for tanφ.
double Solve(const CSliceList& slices, double fs, double known, double knownSum, double unknownSum)
{
    if (!HasValues(fs, known) || fs <= 0.0 || !slices.GetTotals().Slides() || unknownSum <= 0.0)
        return NO_VALUE;
    // With fs 1.2, Σ(T + Te) 100, tanφ 0.5, an effective ΣN of 180 and Σl 20, C is (120 - 90) / 20
    // = 1.5. A negative result means that the known strength alone exceeds the factor.
    const double x = (fs * slices.GetTotalTTe() - known * knownSum) / unknownSum;
    return x >= 0.0 ? x : NO_VALUE;
}

void Put(double* result, double value)
{
    if (result)
        *result = value;
}

} // namespace

double CCalcBase::CalcCore(CSliceList& slices) const
{
    // The plain base class, which the driver holds until CreateCalc, has no formula; the list is
    // left as it was.
    if (WhatKind() < 0)
        return kNoFactor;
    slices.Calculate(WhatKind());
    return slices.GetFs();
}

void CCalcDriver::CreateCalc(const CCase* pCase)
{
    // Only the pointer is kept, so the case must outlive its use by the driver.
    m_pCase = pCase;
    if (pCase->GetKeisanSiki() == SlopeFormula::kModifiedFellenius)
        m_pCalc = std::make_shared<CCalcFelleniusRevise>();
    else if (pCase->GetKeisanSiki() == SlopeFormula::kFelleniusWidth)
        m_pCalc = std::make_shared<CCalcFelleniusOld>();
    else
        m_pCalc = std::make_shared<CCalcFellenius>();
}

CSliceList* CCalcDriver::CreateSliceList(int situation)
{
    m_slices = m_pCase->SliceDesignated(situation);
    return &m_slices;
}

CSliceList* CCalcDriver::CreateSliceList(const CShape* pGround, int)
{
    m_slices.CreateSlice2(m_pCase, pGround);
    return &m_slices;
}

void CCalcDriver::KeisanFsPr(double* fs, double* fsQuake, double* pr, double* prQuake, double planned,
                             double plannedQuake, CSliceList* pList, double* sumS, double* sumT, int)
{
    const auto restraint = [this](const CSliceList& slices, double factor) {
        const bool inDenominator = m_pCase->GetDesign().m_Slicing.restraintInDenominator;
        return slices.GetFs() == kNoFactor
                   ? NO_VALUE
                   : RestraintForce(slices.GetTotalS(), slices.GetTotalTTe(), factor, inDenominator);
    };
    CSliceList& slices = pList ? *pList : m_slices;
    // Comes before the lines below, which read the totals that this call fills.
    Put(fs, m_pCalc->CalcCore(slices));
    Put(pr, restraint(slices, planned));
    Put(sumS, slices.GetTotalS());
    Put(sumT, slices.GetTotalTTe());

    // The earthquake has surcharges of its own, and so slices of its own.
    CSliceList quake;
    // Slicing again is costly, so it is done only if an earthquake result is wanted; otherwise
    // `quake` stays empty.
    if (GroundOfSituation(slices.GetSituation()) == kCompleted && (fsQuake || prQuake))
        quake = CSliceList(*m_pCase, kEarthquake, slices.GetSlipSurface());
    Put(fsQuake, quake.GetFs());
    Put(prQuake, restraint(quake, plannedQuake));
}

// Shares its equation with KeisanTFFromC; the two swap which strength is known and which sum
// divides.
double CCalcDriver::KeisanCFromTF(const CSliceList* pList, double tanPhi, double fs, int) const
{
    const CSliceList& slices = pList ? *pList : m_slices;
    return Solve(slices, fs, tanPhi, slices.GetTotalEffectiveN(), slices.GetTotalL());
}

double CCalcDriver::KeisanTFFromC(const CSliceList* pList, double c, double fs, int) const
{
    const CSliceList& slices = pList ? *pList : m_slices;
    return Solve(slices, fs, c, slices.GetTotalL(), slices.GetTotalEffectiveN());
}

// With the other strength at 0 the known term drops out, leaving fs·Σ(T + Te) over one sum. Both
// result pointers are written untested and must be given, unlike those of KeisanFsPr.
void CCalcDriver::KeisanReverse(const CSliceList* pList, double* c0, double* tanPhi0, double fs, int) const
{
    *c0 = KeisanCFromTF(pList, 0.0, fs);
    *tanPhi0 = KeisanTFFromC(pList, 0.0, fs);
}
