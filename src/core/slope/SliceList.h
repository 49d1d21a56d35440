// The slices of one slip surface in one situation, left to right, with their totals.
#pragma once

#include "core/slope/Situation.h"
#include "core/slope/Slice.h"
#include "core/slope/Suberi.h"

class CShapeArray;
class CSpSuiiLine;
class CSpTikei;

// What CCase::DrawSliceInfo writes on each slice.
struct SHOWINFO {
    int bNumber = 1;
    int bWidth = 0;
    int bArea = 0;
    int bWeight = 0;
    int bEdges = 1; // the lines between the slices
    int bAlpha = 0;
    int bLength = 0;
    int bN = 0;
    int bU = 0;
    int bT = 0;
    int bS = 0;
    int bDepth = 0;
};

// The strength of the designated slip surface, as a case holds it: whether it is back-calculated, and the C and φ
// entered or solved. A calculation that is to change it slices with the changed one before the case takes it.
struct SlipStrength {
    int mode = 1;   // m_nSiteiMode
    int target = 2; // m_nGyakuTarget
    double c = NO_VALUE;
    double phi = NO_VALUE; // degrees

    static SlipStrength Of(const CCase& source);
};

class CSliceList
{
public:
    // No slices.
    CSliceList() = default;
    // Cuts and calculates. A trial of the search has the strata's strength, any other surface that of the case's
    // m_nSiteiMode. Without a factor to be had for the geometry there are no slices, and GetFault says why.
    CSliceList(const CCase& source, int situation, const CSpSuberi& surface);
    // The same with that strength in place of the case's.
    CSliceList(const CCase& source, int situation, const CSpSuberi& surface, const SlipStrength& strength);
    // The same, with the situation told by its ground line (the existing one, or one of the engine's m_CalcLineArray)
    // and by the case's m_bCalcJisin. Its polygons and its groundwater follow from that. Without a surface it is the
    // case's GetRepSlideFace, else the designated one. False when there are no slices.
    bool CreateSlice2(const CCase* pCase, const CShape* pGround, const CShapeArray* = nullptr,
                      const CSpSuiiLine* = nullptr, const CSpSuberi* pSurface = nullptr);
    // Calculates anew by another SlopeFormula::Kind.
    void Calculate(int formula);

    int GetSize() const { return int(m_slices.size()); }
    // None for an index outside the list.
    CSlice* GetSlicePtr(int i) { return i >= 0 && i < GetSize() ? &m_slices[i] : nullptr; }
    const CSlice* GetSlicePtr(int i) const { return i >= 0 && i < GetSize() ? &m_slices[i] : nullptr; }
    auto begin() const { return m_slices.begin(); }
    auto end() const { return m_slices.end(); }

    int GetSituation() const { return m_nSituation; }
    SlipFault GetFault() const { return m_fault; }
    bool IsRightUpper() const { return m_bRightUpper; }
    // The surface as far as it was sliced: the works may have cut its ends away. Section k runs from its point k to its
    // point k + 1, and both are edges of slices.
    const CSpSuberi& GetSlipSurface() const { return *m_pSurface; }
    // Of a section: its first and last slice, its ends, whether it is an arc, and then its circle. False without it.
    bool GetKukanInfo(int section, int& first, int& last, CDPoint* start, CDPoint* end, bool& isArc, CArc* arc) const;
    // Whether every slice has the same C and φ.
    bool HasUniformStrength() const;

    // kNoFactor without slices, without a strength, or when nothing drives them; see also kNoResistance.
    double GetFs() const { return m_bHasStrength ? m_totals.Factor() : kNoFactor; }
    double GetDepth() const { return m_dDepth; }
    // The h of the rule of thumb "C = h": the greatest or the mean depth, as the design's settings say.
    double GetLayerThickness() const;
    const SliceForces& GetTotals() const { return m_totals; }
    double GetTotalA() const;
    double GetTotalL() const;
    double GetTotalN() const { return m_totals.n; }
    double GetTotalU() const { return m_totals.u; }
    double GetTotalS(int = 0) const { return m_totals.s; }
    double GetTotalT(int = 0) const { return m_totals.t; }
    // Outside the earthquake Ne and Te are 0. In it, S already has Ne taken off, so Se is S.
    double GetTotalNe() const { return m_totals.ne; }
    double GetTotalTe() const { return m_totals.te; }
    double GetTotalSe() const { return m_totals.s; }
    double GetTotalNNe() const { return m_totals.n - m_totals.ne; }
    double GetTotalTTe() const { return m_totals.Driving(); }
    // Σ(N - U - Ne) as it enters S: with each negative term held at 0 where the settings say so.
    double GetTotalEffectiveN() const { return m_totals.effective; }

    void Draw(ViewInf* pVif, const SHOWINFO& show = {}) const;

    // The Slicing of the current design: its WidthMode and its largest width.
    static int GetEnRegDist();
    static void SetEnRegDist(int mode);
    static double GetRegDist();
    static void SetRegDist(double width);

private:
    int m_nSituation = kExistingSlope;
    SlipFault m_fault = SlipFault::kMissesGround;
    bool m_bRightUpper = true;
    bool m_bHasStrength = true;
    bool m_bGreatestDepth = true;
    SlopeFormula m_formula;
    // The entries of the slices point into these two.
    std::shared_ptr<const CSpTikei> m_pGround;
    std::shared_ptr<const CSpSuberi> m_pSurface = std::make_shared<CSpSuberi>();
    std::vector<CSlice> m_slices;
    SliceForces m_totals;
    double m_dDepth = 0.0;
};

using CSlicerList = CSliceList;
