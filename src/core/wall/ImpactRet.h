// What the collapse of the slope means for one candidate: the force of the moving soil, and whether it is caught.
#pragma once

#include "core/geometry/Point.h"
#include "core/numbers/Verdict.h"

#include <algorithm>

inline constexpr int IMPACT_NOT_STUDIED = 0;
inline constexpr int IMPACT_COMPUTED = 1;
inline constexpr int IMPACT_LEFT_OUT = 2; // the slope does not collapse, so load cases 4 and 5 do not apply

class CImpactRet
{
public:
    int m_nImpactState = IMPACT_NOT_STUDIED;
    bool m_bUnder5m = false; // it was left out for being under 5 m high

    CDPoint m_ptLower;            // lower end of the slope (syamen), in the coordinates of the section
    double m_dSyamenH = NO_VALUE; // its height H
    double m_dThetaU = NO_VALUE;  // its angle θu, in whole degrees
    double m_dThetaD = NO_VALUE;  // the angle θd of the stretch between it and the wall
    double m_dXb = NO_VALUE;      // the level length of that stretch

    double m_dSyougekiA = NO_VALUE; // a
    double m_dSyougekiB = NO_VALUE; // bu
    double m_dSyougekiC = NO_VALUE; // bd
    double m_dFsm = NO_VALUE;       // force of the moving soil, kN/m²
    double m_dVs = NO_VALUE;        // its speed, m/s
    double m_dSyougekiD = NO_VALUE; // pressure on the wall F = α′·Fsm
    double m_dSyougekiE = NO_VALUE; // its resultant F·hsm

    double m_dImpactCond1 = NO_VALUE; // collapsed volume V, m³
    double m_dImpactCond2 = NO_VALUE; // collapse width W
    double m_dv = NO_VALUE;           // v = V/W, m²
    double m_dHa = NO_VALUE;          // ha: out height and fence height together
    double m_dVd = NO_VALUE;          // capacity Vd, m²
    double m_dHd = NO_VALUE;          // height hd of the deposit above the pocket floor
    int m_nHosokuHantei = HANTEI_NONE;

    double Get_ha() const { return m_dHa; }
    double Get_v_Vd() const { return HasValues(m_dv, m_dVd) ? m_dv - m_dVd : NO_VALUE; }
    // The volume that overflows, m³.
    double Get_OutV() const { return HasValue(Get_v_Vd()) ? std::max(0.0, Get_v_Vd()) * m_dImpactCond2 : NO_VALUE; }
};
