// The result of one load case for a 1 m run: of the whole wall, of the wall above a stem section, or of the toe slab
// in front of a section. Arms are measured from the toe (of a stem section: its front edge), x toward the slope.
// Downward and toward the front are positive. Units: m, kN, degrees; stresses in N/mm².
#pragma once

#include "core/geometry/Point.h"
#include "core/numbers/Verdict.h"
#include "core/wall/LoadCase.h"

#include <array>

class CCalcRet;
class CCase;

// A row in the tally (syuukei) of forces.
struct KAJU_SYUUKEI {
    int bData = 0;     // 1: the force acts
    double dA = 0.0;   // area, of a self weight
    double dPos = 0.0; // of a load on the wall: its distance along the crest or base, or its height
    double dV = 0.0;   // vertical force
    double dX = 0.0;   // its arm
    double dVX = 0.0;  // its moment
    double dH = 0.0;   // horizontal force
    double dY = 0.0;
    double dHY = 0.0;

    static KAJU_SYUUKEI At(const CDPoint& point, double vertical, double horizontal);
    // Adds a row that acts. The arms become those of the resultants.
    void Add(const KAJU_SYUUKEI& row);
};

// One trial wedge.
struct DOATU_SIKOU {
    double dOmega = 0.0;  // slip angle ω
    double dP = 0.0;      // earth pressure; not above 0 when the wedge stands by itself
    double dSikouA = 0.0; // its vertical component
    double dSikouB = 0.0; // its horizontal component
};

// One block of the governing wedge, counted from the wall.
struct DOATU_BUBUN {
    double dA1 = 0.0;           // area of wedge soil above the groundwater line
    double dA2 = 0.0;           // and below it
    double dA3 = 0.0;           // area of collapsed soil above the groundwater line
    double dA4 = 0.0;           // and below it
    double dW = 0.0;            // weight of the soil
    std::array<double, 5> dQ{}; // each surcharge on the block: q times the length that it covers
    double dQSum = 0.0;
    double dEnd = 0.0; // where the block ends, in the measure of CArea::m_dPos

    double Weight() const { return dW + dQSum; }
};

// A vertical strip of the governing wedge. The arrays follow dA1 to dA4.
class CArea
{
public:
    double m_dPos = 0.0;           // x of its middle
    double m_dH = 0.0;             // its width
    std::array<double, 4> m_dL1{}; // thickness at the side nearer the wall
    std::array<double, 4> m_dL2{}; // and at the farther side
    std::array<double, 4> m_dArea{};
};

// The governing wedge for figures, in the coordinates of the section (of the wall on fill: from its toe).
struct WedgeFigure {
    Points plane;               // the pressure plane, upward; there also without earth pressure, when soil stands on it
    Points slip;                // the slip surface from its start, with the tension crack when there is one
    std::vector<Points> blocks; // a polygon for each block
};

// How the ground reaction lies under a toe section.
enum JibanState {
    JIBAN_NONE = -1,
    JIBAN_TRAPEZOID_FRONT = 0, // q1 ≥ q2
    JIBAN_TRAPEZOID_REAR = 1,  // q1 < q2
    JIBAN_FRONT_REACHES = 2,   // a triangle from the toe that reaches the section
    JIBAN_REAR_REACHES = 3,    // a triangle from the heel that reaches under the cantilever
    JIBAN_REAR_SHORT = 4,      // one that does not
    JIBAN_FRONT_SHORT = 5,     // a triangle from the toe that ends before the section
    JIBAN_OUTSIDE = 6,         // the position is beyond the slab, or the resultant outside the base: OUT
};

class CAntei
{
public:
    // The verdict of the load case; of a section, that of its stresses. HANTEI_NONE: not studied or not computable.
    int m_nJudge = HANTEI_NONE;

    // The forces
    std::array<KAJU_SYUUKEI, 5> m_JijuParts; // self weight, as CForm::Parts; dH is the seismic inertia
    KAJU_SYUUKEI m_Jiju;                     // their total
    KAJU_SYUUKEI m_Doatu;                    // earth pressure; in load case 5 the total of m_HoukaiKaju[2] to [5]
    KAJU_SYUUKEI m_Suiatu;                   // water pressure
    std::array<KAJU_SYUUKEI, 5> m_OtherKaju; // the loads on the wall
    KAJU_SYUUKEI m_Syougeki{.dH = NO_VALUE}; // impact force
    KAJU_SYUUKEI m_Goukei;                   // totals; of a toe section, the ground reaction less the self weight

    // Earth pressure; in load case 5 that on the whole face
    double m_dPocketDepth = NO_VALUE;      // the out height: from the pocket floor to the crest
    double m_dAlpha = NO_VALUE;            // α of the pressure plane, negative when it leans on the soil
    double m_dDelta = NO_VALUE;            // wall friction δ
    double m_dDeltaDash = NO_VALUE;        // friction δ′ on the natural ground; cut type only
    double m_dDelta1 = NO_VALUE;           // δ1, the inclination of the force between blocks
    double m_dTheta = NO_VALUE;            // seismic angle θ, 0 without earthquake
    double m_dZc = NO_VALUE;               // depth of the tension crack, when it is considered
    double m_dOmega = NO_VALUE;            // ω of the governing wedge
    bool m_bOmegaAtEnd = false;            // it is an end of the range of trials, so the peak may lie beyond
    double m_dDoatuP = NO_VALUE;           // its earth pressure P; 0 when no wedge pushes
    double m_dL = NO_VALUE;                // length l of the slip line under the first block
    double m_dBubunA = NO_VALUE;           // ε of the second block
    double m_dBubunB = NO_VALUE;           // ε of the third block
    double m_dBubunC = NO_VALUE;           // the same, for the formula in which that block pushes
    int m_nBubunType = 0;                  // 0: the third block pushes, 1: it stands by itself
    double m_dBubunX = NO_VALUE;           // the force X of the second block on the first
    double m_dBubunXu = NO_VALUE;          // the force Xu of the third on the second
    std::vector<DOATU_SIKOU> m_SikouArray; // every trial that was not skipped, in order
    std::vector<DOATU_BUBUN> m_BubunArray; // one to three blocks; none without earth pressure
    std::vector<CArea> m_AreaArray;
    WedgeFigure m_Wedge;

    // Water pressure
    double m_dSuiatuHw = NO_VALUE; // height hw of the water at the heel
    double m_dSuiatuP1 = NO_VALUE; // pressure γw·hw at the base
    double m_dSuiatuP2 = NO_VALUE; // resultant, square to the pressure plane

    // Load case 5: the collapsed soil alone (R0). A stem section repeats that of the whole wall.
    double m_dDeltaD = NO_VALUE;      // δd
    double m_dDeltaDDash = NO_VALUE;  // δd′
    double m_dHoukaiAlpha = NO_VALUE; // α of its plane
    double m_dHoukaiOmega = NO_VALUE;
    bool m_bHoukaiOmegaAtEnd = false;
    double m_dHoukaiP = NO_VALUE;
    double m_dHoukaiX = NO_VALUE; // the force of its upper block on the lower
    double m_dHoukaiH = NO_VALUE; // deposit height hd
    double m_dHoukaiA = NO_VALUE; // ε of its upper block
    double m_dHoukaiB = NO_VALUE; // pressure at the pocket floor, 2·P/hd (kN/m²)
    double m_dHoukaiC = NO_VALUE; // pressure at the crest; 0 when the deposit stays below it
    std::vector<DOATU_SIKOU> m_HoukaiSikouArray;
    std::vector<DOATU_BUBUN> m_HoukaiBubunArray;
    std::vector<CArea> m_HoukaiAreaArray;
    WedgeFigure m_HoukaiWedge;
    // 0 the collapsed soil alone; 1 the whole face; the shares of 0: 2 on the fence, 3 the rectangle and 4 the triangle
    // on the wall above the floor (or above a section that is higher); 5 the rest, 1 less 0, below the floor.
    std::array<KAJU_SYUUKEI, 6> m_HoukaiKaju;

    // The resultant
    double m_dD = NO_VALUE; // its distance d from the toe
    double m_dE = NO_VALUE; // eccentricity e = B/2 − d

    // Stability of the whole wall
    int m_nTisoNo = -1;            // the stratum under the middle of the base
    double m_dMu = NO_VALUE;       // friction coefficient μ of the base
    double m_dCb = NO_VALUE;       // adhesion CB of the base
    double m_dFsKatudo = NO_VALUE; // safety factor against sliding; none when ΣH is 0, which passes
    int m_nJudgeKatudo = HANTEI_NONE;
    double m_dEa = NO_VALUE;    // allowed eccentricity
    double m_dEBack = NO_VALUE; // how far behind the middle of the base the resultant may lie, when that decides
    int m_nJudgeE = HANTEI_NONE;
    double m_dQa = NO_VALUE; // allowed ground reaction in this load case
    int m_nQType = 0;        // 0 trapezoid; 1 triangle at the toe; 2 triangle at the heel; 3 2ΣV/B
    double m_dQ1 = NO_VALUE; // reaction at the toe; in types 1 to 3 the largest, at whichever end
    double m_dQ2 = NO_VALUE; // reaction at the heel; type 0 only
    int m_nJudgeQ1 = HANTEI_NONE;
    int m_nJudgeQ2 = HANTEI_NONE;

    // Stresses of a section
    double m_dM = NO_VALUE;      // bending moment about the middle of the section
    double m_dA = NO_VALUE;      // area, which is also its true width
    double m_dI = NO_VALUE;      // second moment of area
    double m_dZ = NO_VALUE;      // section modulus
    double m_dSigma1 = NO_VALUE; // σc1; of a toe section, the compression abs(σct)
    double m_dSigma2 = NO_VALUE; // σc2, a tension when negative; of a toe section σct, positive when the reaction wins
    double m_dTau = NO_VALUE;    // τc
    std::array<int, 3> m_nHantei{}; // verdicts of the three, which are also their signs: 1 "≦", 2 "＞"

    // The ground (jiban) under a toe section; arms are measured forward from the section
    int m_nJibanState = JIBAN_NONE;
    double m_dJibanQ = NO_VALUE; // reaction at the section
    double m_dJibanV = NO_VALUE; // resultant under the cantilever
    double m_dJibanX = NO_VALUE;
    double m_dJibanVX = NO_VALUE;

    bool IsJudged() const { return m_nJudge != HANTEI_NONE; }
    // The larger ground reaction, and its verdict.
    bool IsQ2Larger() const { return m_nQType == 0 && m_dQ1 < m_dQ2; }
    double GetMaxQ() const { return IsQ2Larger() ? m_dQ2 : m_dQ1; }
    int GetMaxQHantei() const { return IsQ2Larger() ? m_nJudgeQ2 : m_nJudgeQ1; }
    // The stratum whose μ, CB and qa were used; the calculation has already taken them.
    int GetTisoPropNo(int, const CCase*, const CCalcRet*) const { return m_nTisoNo; }
};
