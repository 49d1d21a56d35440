// One candidate of the trial calculation: a wall in one place, with everything that was calculated for it.
#pragma once

#include "core/cost/PriceRow.h"
#include "core/model/CalcCond.h"
#include "core/model/KajuCond.h"
#include "core/model/Property.h"
#include "core/wall/DanmenSyousa.h"
#include "core/wall/Held.h"
#include "core/wall/ImpactRet.h"
#include "core/wall/WallGeometry.h"
#include "core/wall/WallResult.h"

#include <memory>
#include <tuple>

class CCase;
class ViewInf;
struct WallInput;

class CCalcRet
{
public:
    // What the user says of it
    QString m_strMethod; // the name of the plan in the comparison table
    QString m_strComment;
    bool m_bAdopt = false; // it is adopted for that table
    bool m_bCheck = false; // it is the examined candidate
    int m_nTrialNo = 0;    // its place in the order of the trial, whichever way the list is sorted

    // The wall. The five dimensions are those of m_Form, and NO_VALUE where its kind has none.
    CForm m_Form;
    double m_dX = NO_VALUE; // the toe
    double m_dY = NO_VALUE; // none when X lies outside the section
    double m_dH1 = NO_VALUE;
    double m_dB1 = NO_VALUE;
    double m_dW1 = NO_VALUE;
    double m_dN1 = NO_VALUE;
    double m_dN2 = NO_VALUE;
    double m_dFenceH = NO_VALUE; // none when the fence is not studied
    int m_nStrengthened = 0;     // the strengthening step of the wall; 0 is the wall as entered

    // What it was calculated with
    bool m_bTaiseki = false;
    bool m_bJisin = false;
    bool m_bImpact = false;
    // The conditions, which the candidates of a trial share: a long trial has many.
    std::shared_ptr<const WallInput> m_pInput;
    const CProperty& Property() const;
    const CCalcCond& CalcCond() const;                // without cohesion when the impact is studied
    const std::array<CKajuCond, 2>& KajuCond() const; // normal, seismic
    // The path of falling rock across the section, from left to right, which all candidates share; empty when the
    // fence is not studied or the wall has no place.
    const Points& JumpLine() const;

    // Its place. A wall that cannot be placed has no other results.
    int m_nJudgeHaiti = HANTEI_NONE;
    QString m_strHaitiReason; // why it cannot be placed
    WallGeometry m_Geometry;
    // The existing ground that the candidates share, from left to right.
    const Points& Ground() const;
    // Its lines across the section and its polygons on the ground, from that ground; empty where there is none.
    Points ExcavatedGround() const { return m_Geometry.ExcavatedGround(Ground()); }
    Points CompletedGround() const { return m_Geometry.CompletedGround(Ground()); }
    Points GroundWithDeposit(int kase) const { return m_Geometry.GroundWithDeposit(kase, Ground()); }
    Points FrontFill() const { return m_Geometry.FrontFill(Ground()); }
    Points BackFill() const { return m_Geometry.BackFill(Ground()); }
    Points Deposit(int kase) const { return m_Geometry.Deposit(kase, Ground()); }
    double m_dPocketH = NO_VALUE; // hp: the pocket floor above the base
    double m_dCB = NO_VALUE;      // cut height: daylight above the pocket floor; none when it is not above it
    double m_dCutX = NO_VALUE;    // x of daylight
    double m_dFaceH = NO_VALUE;   // height of the 1:n1 face, which labour safety limits
    int m_nJudgeRousai = HANTEI_NONE;
    double m_dFenceMinH = NO_VALUE; // the least fence height
    int m_nJudgeFence = HANTEI_NONE;
    double m_dPocketV = NO_VALUE; // pocket capacity Vp: the area of the deposit of load case 1

    // By load case, and by check position; all are always there
    std::array<WallResult, LOADCASE_COUNT> m_pAntei;
    CImpactRet m_ImpactRet;
    std::array<Held<CDanmenSyousa>, 3> m_pTatekabe;
    std::array<Held<CDanmenSyousa>, 2> m_pTumasaki;

    // Quantities (m³) and cost (yen) for 10 m of wall
    double m_dDigVol = NO_VALUE;
    double m_dConcVol = NO_VALUE;
    std::array<PRICE_ROW, 7> m_PriceDoko;    // earthwork
    std::array<PRICE_ROW, 4> m_PriceNorimen; // slope work
    std::array<PRICE_ROW, 4> m_PriceYoheki;  // the wall
    std::array<PRICE_ROW, 2> m_PriceFence;
    // The subtotals of the four
    double m_dSumDoko = 0.0;
    double m_dSumNorimen = 0.0;
    double m_dSumYoheki = 0.0;
    double m_dSumFence = 0.0;
    std::array<double, 4> GetSubtotals() const { return {m_dSumDoko, m_dSumNorimen, m_dSumYoheki, m_dSumFence}; }
    void SetSubtotals(const std::array<double, 4>& sums)
    {
        std::tie(m_dSumDoko, m_dSumNorimen, m_dSumYoheki, m_dSumFence) = std::tuple(sums[0], sums[1], sums[2], sums[3]);
    }

    void SetForm(const CForm& form);
    bool IsPlaced() const { return m_nJudgeHaiti == HANTEI_OK; }
    double GetOutHeight() const { return HasValue(m_dPocketH) ? m_dH1 - m_dPocketH : NO_VALUE; }

    // Whether the design model studies the load case.
    bool IsStudied(int kase) const;
    // Whether the wall is calculated in the load case: placed, studied, and for the impact cases the slope collapses.
    bool IsDue(int kase) const;
    const CKajuCond& GetKajuCond(int kase) const { return KajuCond()[IsJisinCase(kase) ? 1 : 0]; }
    double GetRequiredFs(int kase) const { return RequiredSlidingFs(Property(), kase); }
    double GetWarimasi(int kase) const { return StressIncrease(Property(), kase); }

    // The stability verdict of one load case.
    int GetJudgeAntei(int kase) const { return m_pAntei[kase].Verdict(); }
    // That of all: OUT when one is; else not judged when one that was due could not be computed.
    int GetJudgeCalc() const;
    // The same for the stresses of all sections, in one load case and in all.
    int GetJudgeOuryoku(int kase) const;
    int GetJudgeOuryokuAll() const;
    // Whether any section of the stem or the toe slab was due for a stress check.
    bool IsOuryokuDue() const;
    // Whether any stem section, or toe section, has results for the load case.
    bool TatekabeCheck(int kase) const;
    bool TumasakiCheck(int kase) const;
    // "崩壊なし" or "5m未満" for load cases 4 and 5, "衝撃なし" for 4; otherwise empty.
    QString GetImpactJudgeString(int kase) const;

    // NO_VALUE, like the subtotals, for a wall that cannot be placed or lacks a unit price.
    double CalcPriceSum() const;
    double CalcPriceSum1000() const;     // in whole thousands of yen, rounded
    double CalcEarthworkSum1000() const; // likewise, of earthwork and slope work together

    // The fence, and with bJumpLine the path of falling rock.
    void DrawFence(ViewInf* pVif, const CCase* pCase, int bJumpLine) const;

    // Whether the display filters of the case let it be listed.
    bool IsDispResult(const CCase* pCase) const;
    // The verdict of the plan as a whole: "OK" only when every check that its list judges is OK, else the first that
    // is not, by its name ("不安定" for the placement or the stability, then "労働安全", "応力度", "防護柵",
    // "土砂捕捉", each with "OUT", or "不可" when it was due and could not be judged).
    QString GetOverallJudgement(const CCase& source) const;

    // These calculate again from the case, for the whole wall or for one of its sections; false when they cannot.
    // A trial has already left every result complete, the strips of the area lists included.
    bool CalcPressStab(const CCase* pCase, CDanmenSyousa* pDanmen); // load cases 0 to 3
    // Load cases 4 and 5, and with bCollapse also the force and the capture on which they rest.
    bool CalcPressStabImpact(const CCase* pCase, CDanmenSyousa* pDanmen, bool bCollapse);
    bool CalcDanmen(const CCase* pCase); // every section in every load case
};
