// The check that the pocket behind the wall holds the unstable soil of the slope. Volumes are m³ for 1 m of wall.
#pragma once

#include "core/geometry/PocketLine.h"
#include "core/numbers/Verdict.h"

class CCalcRet;
class CCase;

class CPocket
{
public:
    enum { kEnclosed, kLowerEnd };

    static constexpr FieldSpec kN = NumberField(2, 0, 99999.9);
    static constexpr FieldSpec kV = NumberField(2, 0, 999.99);
    static constexpr FieldSpec kK = NumberField(1, 0, 1);

    int m_nMode = kEnclosed;
    Points m_Polygon;       // kEnclosed: the soil as it was enclosed
    CDPoint m_ptLower;      // kLowerEnd: the soil lies above the line that rises from here
    double m_dN = NO_VALUE; // at 1:n
    double m_dV = NO_VALUE; // its volume, which the user may overwrite
    double m_dK = NO_VALUE; // the share of it that reaches the pocket

    double m_dVp = NO_VALUE; // the pocket's capacity
    double m_dKV = NO_VALUE;
    int m_nHantei = HANTEI_NONE;

    // The unstable soil by the current mode; in kLowerEnd it is cut off the ground as the candidate leaves it.
    CSpPocketLine MakeLine(const CCase* pCase, const CCalcRet* pExam) const;
    // Whether V is the area of that soil, to the three decimals with which it is taken, and not a value of the user's.
    bool IsVolumeOf(const CSpPocketLine& line) const;
    // Sets Vp: the deposit that the candidate holds, or none when it was calculated without one.
    void CalcVpocket(const CCase* pCase, const CCalcRet* pExam);
    // Sets K·V and the verdict from V, K and Vp.
    void Judge();
    void ClearResult();
};
