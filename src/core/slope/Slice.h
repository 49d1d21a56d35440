// One slice of a sliding mass, with everything that the report shows of it.
#pragma once

#include "core/slope/SafetyFactor.h"
#include "core/slope/Slicer.h"

class CCase;
class CShape;
class CSpTisoPoly;

// A boundary that crosses a slice, and the part of the slice that lies below it.
struct DEVY {
    double leftY = 0.0;
    double rightY = 0.0;
    const CShape* pShape = nullptr;        // of the last entry: the slip surface
    const CSpTisoPoly* pStratum = nullptr; // below the last entry lies the segment of the arc, in the soil of the base
    double gamma = 0.0;
    bool submerged = false;
};

class CSlice
{
public:
    int m_nKukan = 0;      // the section of CSliceList::GetSlipSurface on which it stands
    bool m_bEnko = false;  // it stands on an arc (enko)
    double m_dW = 0.0;     // with the segment and the surcharge
    double m_dAlpha = 0.0; // radians; positive where the base falls toward the foot of the slope
    double m_dL = 0.0;
    double m_dTerm1 = 0.0; // S
    double m_dTerm2 = 0.0; // N
    double m_dTerm3 = 0.0; // U
    double m_dTerm4 = 0.0; // T
    double m_dTerm5 = 0.0; // Ne
    double m_dTerm6 = 0.0; // Te

    CSlice() = default;
    // Without its entries. `c` and `phi` are the strength of its base.
    CSlice(const SliceShape& shape, const SlopeSection& section, double c, double phi);
    // Fills the terms.
    SliceForces Calculate(const SlopeFormula& formula);

    void SetLeftRightX(double left, double right);
    double GetLeftX() const { return m_shape.left; }
    double GetRightX() const { return m_shape.right; }
    double GetCenterX() const { return (GetLeftX() + GetRightX()) / 2.0; }
    // Rounded for display.
    double GetWidth() const;
    void GetCF(const CCase*, double* c, double* phi) const;

    // The entries run from the ground (0) down to the chord of the slip surface.
    void AddDEVY(const DEVY& entry) { m_entries.push_back(entry); }
    void AppendDEVYArray(const std::vector<DEVY>& more) { m_entries.insert(m_entries.end(), more.begin(), more.end()); }
    int GetDEVYsize() const { return int(m_entries.size()); }
    int GetTisoCount() const { return GetDEVYsize() - 1; }
    DEVY* GetLastDEVY() { return &m_entries.back(); }
    double GetLeftY(int j) const { return m_entries[j].leftY; }
    double GetRightY(int j) const { return m_entries[j].rightY; }
    double GetDepthLeft() const { return std::max(0.0, GetLeftY(0) - GetLeftY(GetTisoCount())); }
    double GetDepthRight() const { return std::max(0.0, GetRightY(0) - GetRightY(GetTisoCount())); }
    // NO_VALUE without groundwater; a level below 0 is an ordinary one. It equals the entry that it forms, exactly.
    void GetWaterLev(double* left, double* right) const;
    // The water's height above the middle of the base; NO_VALUE when the base is dry.
    double GetDepthWtoS() const { return m_shape.head > 0.0 ? m_shape.head : NO_VALUE; }

    // Part j lies below entry j. The last, GetTisoCount(), is the segment between the chord and the arc.
    const CSpTisoPoly* SearchDevyStratum(int j) const { return m_entries[j].pStratum; }
    // Moist soil is that above the groundwater.
    bool IsMoist(int j) const { return !m_entries[j].submerged; }
    double GetTisoHtLeft(int j) const { return std::max(0.0, GetLeftY(j) - GetLeftY(j + 1)); }
    double GetTisoHtRight(int j) const { return std::max(0.0, GetRightY(j) - GetRightY(j + 1)); }
    double GetRemainArea() const { return m_shape.segment; }
    // Of the whole slice for -1.
    double GetArea(int j) const;
    // The total unit weight, also below the water: its pressure enters as U.
    double GetGanma(const CCase*, int j, int = 0) const { return m_entries[j].gamma; }
    double GetWeight(const CCase* pCase, int j) const { return GetGanma(pCase, j) * GetArea(j); }

private:
    SliceShape m_shape;
    double m_dPhi = 0.0;
    double m_dWaterLeft = NO_VALUE;
    double m_dWaterRight = NO_VALUE;
    std::vector<DEVY> m_entries;
};
