// The values of one design case that are copied as they stand. CCase adds the candidates and the operations.
#pragma once

#include "core/drawing/ViewInf.h"
#include "core/geometry/GroundLine.h"
#include "core/model/CalcCond.h"
#include "core/model/DanmenCond.h"
#include "core/model/DigShave.h"
#include "core/model/Impact.h"
#include "core/model/KajuCond.h"
#include "core/model/Pocket.h"
#include "core/model/Repeat.h"
#include "core/slope/Stg1RepEngine.h"
#include "core/slope/Suberi.h"
#include "core/wall/Form.h"

struct CostInputs;
struct SearchInputs;
struct SlipInputs;
struct WallInputs;

struct CaseData {
    static constexpr FieldSpec kText = TextField(60); // name, site and remarks
    static constexpr FieldSpec kArea = NumberField(1, -999.9, 9999.9, 6);
    static constexpr FieldSpec kAreaTop = NumberField(1, -999.9, 9999.9, 7);
    static constexpr FieldSpec kDispPriceMax = NumberField(0, 1, 9999, 4);
    static constexpr FieldSpec kKeikakuFs = NumberField(2, 0, 999.99);
    static constexpr FieldSpec kVFs = NumberField(2, 0, 9.99, 4);
    static constexpr FieldSpec kSlipC = NumberField(1, 0, 99.9, 4);
    static constexpr FieldSpec kSlipTanF = NumberField(6, 0, 10, 8);
    static constexpr FieldSpec kSlipF = NumberField(1, 0, 89, 4);
    static constexpr int kPrnChkCount = 21;

    QString m_strName;
    QString m_strGenba; // the site
    QString m_strBikou; // remarks
    ViewInf m_Vif;      // its area is the range of the coordinate axes

    // The section. Change its lines through CCase, which keeps the strata in step.
    std::array<CShapeArray, 7> m_ShapeArray; // by ShapeKind
    CShapeArray m_TisoLines;                 // the stratum lines, top down
    std::vector<CTisoProp> m_SpareTisoProp;  // by place from the top: the constants of strata that are not there now
    std::array<bool, 2> m_bCoordModified{};  // lines changed since [0] the recognition, [1] the back-calculation

    // The design of the wall
    bool m_bTaiseki = false; // the pocket filled with deposit is studied
    bool m_bJisin = false;   // the earthquake is studied
    CFormCond m_FormCond;
    CDigShave m_DigShave;
    CCalcCond m_CalcCond;
    std::array<CKajuCond, 2> m_KajuCond; // normal, seismic
    CImpact m_Impact;
    CDanmenCond m_DanmenCond;
    CRepeat m_Repeat;
    CPocket m_Pocket;
    bool m_bMakeMovie = false;

    // What the present candidates were calculated with
    CRepeat m_RepeatCalc;
    CImpact m_ImpactCalc;
    bool m_bImpactCalc = false; // they include the impact and the capture of the collapsed soil
    bool m_bMarume1000 = true;  // their cost subtotals are cut to thousands of yen

    // The candidate list also shows those that fail: placement, labour safety, stability, fence, capture
    std::array<bool, 5> m_bDispFilter = {true, true, true, true, true};
    double m_dDispPriceMax = NO_VALUE; // thousand yen; a candidate that costs as much or more is not listed
    int m_nSelCalcRet = -1;            // the candidate under the list's cursor

    // Slope stability. Situations: 0 completed, 1 excavated, 2 deposit, 3 earthquake, 4 collapsed soil
    int m_nKeisanSiki = 0;           // the formula: 0 Fellenius with U = u·l, 1 modified, 2 Fellenius with U = u·b
    std::array<bool, 5> m_bKentou{}; // the situation is studied
    std::array<double, 5> m_dKeikakuFs = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE}; // its planned factor
    bool m_bRepeatCase = false;                       // slip surfaces come from the search, not from the designated one
    CStg1RepEngine m_Stg1Engine;                      // the search
    std::shared_ptr<const CSpSuberi> m_pRepSlideFace; // the trial that is picked out
    CSpSuiiLine m_GaitekiSuii;                        // the groundwater line cut down to the planned ground

    // The designated (sitei) slip surface
    int m_nSiteiMode = 1;                                // its strength: 0 back-calculated, 1 that of the strata
    int m_nGyakuTarget = 2;                              // what was back-calculated (gyakusan): 0 C, 1 φ, 2 nothing
    std::array<int, 2> m_nGyakuType{};                   // 0 nothing, 1 C, 2 φ; [1] is that of the C–tanφ chart
    std::array<double, 2> m_dVFs = {NO_VALUE, NO_VALUE}; // the factor of the existing slope, by m_nSiteiMode
    std::array<double, 2> m_dC = {NO_VALUE, NO_VALUE};
    std::array<double, 2> m_dF = {NO_VALUE, NO_VALUE};   // φ in degrees
    std::array<CRepMeshPoint, 2> m_SiteiRes;             // on the planned ground, by m_nSiteiMode
    bool m_bCalcJisin = false;                           // the seismic situation is being computed
    std::array<bool, 3> m_bShowABC = {true, true, true}; // the auxiliary slip surfaces A, B and C are drawn

    // Printing
    bool m_bPrnWord = false; // the request is for a Word document
    int m_nPrnMode = -1;
    std::array<bool, kPrnChkCount> m_bPrnChk{};

    // The inputs from which each kind of result was calculated; none while there is no such result.
    std::shared_ptr<const WallInputs> m_pWallStamp;
    std::shared_ptr<const CostInputs> m_pCostStamp;
    std::shared_ptr<const SlipInputs> m_pSlipStamp;
    std::shared_ptr<const SearchInputs> m_pSearchStamp;

    // Settings that a caller may leave with the case; no calculation reads them.
    int m_nSuiatu = 0;
    int m_nRepKyoudo = 0;
    int m_nCurShapeKind = SHAPE_GROUND;
    int m_nCurABC = 0;
    std::array<int, 2> m_nCurPointId = {-1, -1};
    std::array<double, 2> m_dCF_FromList = {NO_VALUE, NO_VALUE};
    bool m_bActive = false;
    bool m_bEnableHaratikei = false;
    bool m_bEnableU = true;
    const int* m_pCurStageNum = nullptr;
};
