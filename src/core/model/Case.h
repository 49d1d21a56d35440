// One design case: a section with its conditions, the candidates of its trial calculation, and its slope stability.
#pragma once

#include "core/model/CaseData.h"

#include <map>

class CCalcRet;
struct StoredCandidate;
using StoredTrial = std::vector<StoredCandidate>;
class CDesign;
class CProperty;
class CSliceList;
struct SlipStrength;
struct SHOWINFO;

using Candidates = std::vector<std::unique_ptr<CCalcRet>>;

class CCase : public CaseData
{
public:
    // What Sort orders by: the columns of the candidate list, from its third.
    enum SortKey {
        kByX,
        kByY,
        kByH1,
        kByN1,
        kByN2,
        kByB1,
        kByCutHeight,
        kByCutX,
        kByFenceHeight,
        kByExcavation = 15,
        kByConcrete,
        kByCost,
        kByEarthworkCost,
        kByWallCost,
    };

    Candidates m_CalcRetArray;

    CCase();
    // A copy has candidates of its own, and reads the constants of the same design.
    CCase(const CCase& other);
    CCase& operator=(const CCase& other);
    ~CCase();
    void Copy(const CCase* other) { *this = *other; }

    // The design that the case belongs to; the current one for a case that stands alone.
    CDesign& GetDesign() const;
    const CProperty& GetProperty() const;

    // The section (CaseSection.cpp)

    int GetShapeCount(int kind) const { return m_ShapeArray[kind].GetSize(); }
    // None when there is no such shape.
    CShape* GetShape(int kind, int index) const { return m_ShapeArray[kind].GetAt(index); }
    CShape* GetActiveShape(int kind) const { return m_ShapeArray[kind].GetActiveShape(); }
    CSpGenkyoLine* GetGround() const { return static_cast<CSpGenkyoLine*>(GetActiveShape(SHAPE_GROUND)); }
    // What was entered for the ground, groundwater, slip surface or pocket polygon; empty when nothing was.
    const Points& GetShapePoints(int kind) const;
    // Replaces it; no points remove it. Lines are turned to run left to right, the ground with its labels.
    void SetShapePoints(int kind, const Points& points, const QStringList& labels = {});
    std::vector<Points> GetTisoLines() const;
    void SetTisoLines(const std::vector<Points>& lines);
    // The case keeps a copy, as its shape of kind SHAPE_POCKET.
    void SetPocketLine(const CSpPocketLine* pLine);
    // Makes that shape anew from m_Pocket and the examined candidate. A volume V that was its area becomes the new one.
    void UpdatePocketLine();

    // Recognises the strata. Each keeps the constants of its place from the top. False, with the reason reported and
    // the strata not recognised, when the lines do not divide the section into strata.
    bool CreateTisoPolyProc();
    // Brings recognised strata into step with the lines and the area, without a word; they are no longer recognised
    // when that cannot be done.
    void RefreshStrata();
    // None while the strata are not recognised.
    CShapeArray* GetTisoPolyArray() const;
    bool IsTisoNinsiki() const { return GetTisoPolyArray() != nullptr; }
    // Why the strata could not be recognised with the bottom of the area at that height; nothing when they could.
    QString StrataProblemAbove(double bottom) const;
    int GetTisoPropCount() const { return IsTisoNinsiki() ? GetTisoPolyArray()->GetSize() : 0; }
    // None when there is no such stratum.
    CTisoProp* GetTisoProp(int i) const;
    // After the constants of the strata were edited: whatever was built on the old ones follows or goes.
    void CopyTisoPropToPlan();

    // The candidates (CaseCandidates.cpp)

    int GetCalcRetCount() const { return int(m_CalcRetArray.size()); }
    // None for an index outside the list.
    CCalcRet* GetCalcRet(int i) const { return i >= 0 && i < GetCalcRetCount() ? m_CalcRetArray[i].get() : nullptr; }
    // The candidate that is ticked for checking; none, or −1, when no candidate is.
    CCalcRet* GetExam() const { return GetCalcRet(GetExamIndex()); }
    int GetExamIndex() const;
    // The candidate under the list's cursor, else the examined one.
    CCalcRet* GetActiveCalcResult() const;
    // How many of this case's candidates are adopted for the comparison table; see CDesign::CountAdopted.
    int GetExamNum() const;
    // Stable, with missing values last. The selection and the comparison table stay with their candidates.
    void Sort(int key, bool ascending);
    // Puts the candidate at index order[i] into place i.
    void Reorder(const std::vector<int>& order);
    // Ends a trial calculation: the new candidates replace the old and all that was built on those, and the conditions
    // as they stand are noted as the ones that they came from.
    void ReplaceCandidates(Candidates candidates);
    void DropCandidates();
    // All cases of a design keep at most this many candidates together, as many as one case may have, which hold at
    // most this much memory, so that they stay within a desktop machine and saving and opening take well under a
    // second.
    static constexpr double kMostCandidatesOfDesign = 20000;
    static constexpr double kMostCandidateBytesOfDesign = 1.0e9;
    // Why the design cannot take `added` more candidates of this case, in place of its own when `replacing`, followed
    // by `remedy`; empty when it can.
    QString DesignLimitProblem(double added, bool replacing, const QString& remedy) const;
    // The same for the cases of a design as they will be: each with the count given for it, the others as they are.
    static QString DesignLimitProblem(const CDesign& design, const std::map<const CCase*, double>& counts,
                                      const QString& remedy);
    QString GetMovieFileName() const;

    // Results never outlive their inputs (CaseStamps.cpp)

    // A slope calculation calls these when it has stored its results.
    void StampSlipResults();
    void StampSearchResults();
    // False when the inputs of the candidates have changed since they were calculated. Cheap enough for every repaint.
    bool AreCandidatesCurrent() const;
    // The same for the results of the designated slip surface and of the search.
    bool AreSlopeResultsCurrent() const;
    // True when something was dropped.
    bool DropStaleResults();
    void DropSlipResults();
    void DropSearchResults();

    // The way into a trial (CaseTrial.cpp). A check that fails has reported its reason.

    // The case's data, at most two recognised strata, and no overhang.
    bool CheckTrialSection() const;
    // The repeat conditions, the wall's out height and the impact conditions.
    bool CheckTrialConditions() const;
    // Both checks, then the trial. False, with the old candidates kept, when it is refused or cancelled. Candidates of
    // which a file kept the results are made again from those, when there is one for each.
    bool RunTrial(const StoredTrial* stored = nullptr);

    // The wall calculations (core/wall)

    // Each check reports its reason when it fails. The first leaves the ground and its strata to the caller.
    bool CheckCalcData() const;
    bool CheckFormTossyutu() const; // the pocket floor lies between the base and the crest
    bool CheckCalcImpact() const;
    // Makes every check, runs the trial calculation and replaces the candidates. False, with the case as it was, when
    // it is refused or cancelled.
    bool AddCalcResultData(const StoredTrial* stored = nullptr);
    // How many candidates a trial of these conditions will have.
    double CountTrialCandidates(const CRepeat& repeat) const;
    // The x of the wall's back at a height, less that of the heel; NO_VALUE for an incomplete wall.
    double CalcPocketLine(const CForm* pForm, double pocketHeight) const;

    // The slope calculations (core/slope)

    CStg1RepEngine* GetStg1EnginePtr() { return &m_Stg1Engine; }
    const CStg1RepEngine* GetStg1EnginePtr() const { return &m_Stg1Engine; }
    CStg3Engine* GetStg3EnginePtr() { return &m_Stg1Engine; }
    // Not 0, with the reason reported, when the ground cannot be sliced.
    int CheckValidDataSetting2() const;
    // The same, and when the designated slip surface does not run from the ground through the soil to the ground. The
    // check slices, so it runs on a worker as the calculations below do; a cancel refuses too, without a word.
    int CheckValidDataSetting() const;
    // Whether a situation is selected, and is one that the examined candidate has.
    bool StudiesSituation(int situation) const;
    // Builds the ground of the situations (the engine's m_CalcLineArray), and m_GaitekiSuii for the completed one.
    void CreateGaitekiSuii();
    // The groundwater line cut down to the ground of any situation.
    CSpSuiiLine GetSituationWater(int situation) const;

    // The calculations of the designated slip surface run on a worker while the window's thread reports, and the case
    // takes their results at once when they are complete: one that is refused or cancelled returns false, and leaves
    // the case as it was, but for the results that a refusal drops.
    //
    // The whole calculation in the present m_nSiteiMode: the check, the factor of the existing slope or the
    // back-calculation that was last made, then that of CalcKeikaku.
    bool CalcSiteiSuberi();
    // Back-calculates 0 C from φ or 1 φ from C, for the factor GetVFs(0), and stores it to one decimal; NO_VALUE when
    // it would be negative. Only the target changes while one of the two given values is missing; without the factor
    // there is no target, and C and φ are the strength as entered. Then CalcKeikaku's, with that strength.
    bool CalcGyakusan(int target);
    // The same value unrounded, without storing it.
    double SolveStrength(int target) const;
    // The designated slip surface on the planned (keikaku) ground of each studied situation, into m_SiteiRes.
    bool CalcKeikaku();

    // The record that governs a situation: its critical trial in a repeat case, else that of the designated surface.
    // None without a factor.
    const CRepMeshPoint* GetSlopeResult(int situation) const;
    // Its verdict against the planned factor; not judged when either is missing.
    int JudgeSlope(int situation) const;
    // Its slices, calculated, for -1 the existing slope or a situation.
    CSliceList SliceSituation(int situation) const;
    // Those of the designated surface, whether or not this is a repeat case.
    CSliceList SliceDesignated(int situation) const;
    CSliceList SliceDesignated(int situation, const SlipStrength& strength) const;
    // Those of the slip surface that the view shows, and their drawing in the circular-arc stage.
    CSliceList GetSliceList() const;
    void DrawSliceInfo(ViewInf* pVif, int stage, const SHOWINFO& show) const;
    // The trial that is picked out in the view; the case keeps it.
    void SetRepSlideFace(std::unique_ptr<CSpSuberi> pFace);
    const CSpSuberi* GetRepSlideFace() const { return m_pRepSlideFace.get(); }
    // The entered slip surface that is labelled A, B or C; none when there is none or it is not shown.
    CSpSuberi* GetHokyoSuberi(int i) const;

    // Drawing and cost (core/drawing, core/cost)

    // The section as the stage shows it, within the area of the given frame. Stale results are left out.
    void Draw(ViewInf* pVif, int nStage) const;
    void DrawGrid(ViewInf* pVif) const;
    // The candidate that Draw shows: on paper the examined one, in the view the one under the list's cursor.
    const CCalcRet* GetDrawnCandidate(const ViewInf& vif, int nStage) const;
    // The section with a candidate built, as the stage shows it: strata, backfill, deposit, wall and ground lines.
    CShapeArray CreatePlanShape(int nStage, const CCalcRet* pRet) const;
    // Takes over the design's unit prices: the candidates are costed again if anything in their cost has changed.
    void SetPriceInfo();

    // Plain accessors

    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    void SetCaseName(const QString& name) { m_strName = name; }
    QString GetGenba() const { return m_strGenba; }
    void SetGenba(const QString& site) { m_strGenba = site; }
    QString GetBikou() const { return m_strBikou; }
    void SetBikou(const QString& remarks) { m_strBikou = remarks; }

    double GetAreaLeft() const { return m_Vif.m_dLeft; }
    double GetAreaRight() const { return m_Vif.m_dRight; }
    double GetAreaTop() const { return m_Vif.m_dTop; }
    double GetAreaBottom() const { return m_Vif.m_dBottom; }
    void SetAreaLeft(double x) { m_Vif.m_dLeft = x; }
    void SetAreaRight(double x) { m_Vif.m_dRight = x; }
    void SetAreaTop(double y) { m_Vif.m_dTop = y; }
    void SetAreaBottom(double y) { m_Vif.m_dBottom = y; }
    bool GetCoordModified1() const { return m_bCoordModified[0]; }
    bool GetCoordModified2() const { return m_bCoordModified[1]; }
    void SetCoordModified1(bool modified) { m_bCoordModified[0] = modified; }
    void SetCoordModified2(bool modified) { m_bCoordModified[1] = modified; }

    bool IsCalcImpact() const { return m_Impact.m_bImpact; }
    bool GetQuake() const { return m_bJisin; }
    void SetQuake(bool studied) { m_bJisin = studied; }
    double GetKh() const;
    void SetKh(double kh);
    int GetPrnChk(int i) const { return m_bPrnChk[i]; }
    void SetPrnChk(int i, bool on) { m_bPrnChk[i] = on; }

    int GetKeisanSiki() const { return m_nKeisanSiki; }
    void SetKeisanSiki(int formula) { m_nKeisanSiki = formula; }
    bool IsRepeatCase() const { return m_bRepeatCase; }
    void SetRepeatCase(bool search) { m_bRepeatCase = search; }
    // The planned factor of 0 the completed slope, 1 the earthquake.
    double GetPFs(int i) const { return m_dKeikakuFs[i == 0 ? 0 : 3]; }
    void SetPFs(double fs, int i) { m_dKeikakuFs[i == 0 ? 0 : 3] = fs; }
    double GetVFs(int mode) const { return m_dVFs[mode]; }
    void SetVFs(double fs, int mode) { m_dVFs[mode] = fs; }
    double GetC(int i) const { return m_dC[i]; }
    void SetC(double c, int i) { m_dC[i] = c; }
    double GetF(int i) const { return m_dF[i]; }
    void SetF(double degrees, int i) { m_dF[i] = degrees; }
    int GetGyakuType() const { return m_nGyakuType[0]; }
    int GetGyakuType_NQ() const { return m_nGyakuType[1]; }
    void SetGyakuType(int type, int chartType) { m_nGyakuType = {type, chartType}; }

    int GetSuiatu() const { return m_nSuiatu; }
    void SetSuiatu(int setting) { m_nSuiatu = setting; }
    int GetRepKyoudo() const { return m_nRepKyoudo; }
    void SetRepKyoudo(int setting) { m_nRepKyoudo = setting; }
    int GetCurABC() const { return m_nCurABC; }
    void SetCurABC(int i) { m_nCurABC = i; }
    int GetCurPointId1() const { return m_nCurPointId[0]; }
    int GetCurPointId2() const { return m_nCurPointId[1]; }
    void SetCurPointId1(int i) { m_nCurPointId[0] = i; }
    void SetCurPointId2(int i) { m_nCurPointId[1] = i; }
    std::array<double, 2> GetCF_FromList() const { return m_dCF_FromList; }
    void SetCF_FromList(double c, double degrees) { m_dCF_FromList = {c, degrees}; }
    void SetActive(bool active) { m_bActive = active; }
    bool IsEnableHaratikei() const { return m_bEnableHaratikei; }
    void SetEnableHaratikei(bool on) { m_bEnableHaratikei = on; }
    bool IsEnableU() const { return m_bEnableU; }
    void SetEnableU(bool on) { m_bEnableU = on; }
    void AttachCurStageNum(const int* pStage) { m_pCurStageNum = pStage; }
    // What was picked out for show in one stage is not carried into the next.
    void OnStageChanged(int oldStage, int newStage);

    // The Slicing of the current design. GetNU and GetNU0 are the same setting.
    static bool GetNU();
    static void SetNU(bool clamp);
    static bool GetNU0() { return GetNU(); }
    static void SetNU0(bool clamp) { SetNU(clamp); }
    static bool GetHMax();
    static void SetHMax(bool greatest);
    static bool GetIsBunbo();
    static void SetIsBunbo(bool inDenominator);
    static double GetGanmaW();
    static void SetGanmaW(double gamma);

private:
    friend class CCaseArray;

    // Points the members that know their case at this one.
    void BindMembers();
    // Makes the stratum polygons anew; answers why it cannot, or nothing.
    QString RecogniseStrata();
    // The stratum polygons above that bottom, or why there are none.
    QString CutStrata(double bottom, CShapeArray& strata) const;
    // Removes the strata from that one down and sets their constants aside.
    void ForgetStrata(int from = 0);
    void OnLinesChanged();
    void RefreshPocket();
    // The place among its design's cases; −1 for a case that stands alone or is a working copy.
    int GetCaseNo() const;

    CDesign* m_pDesign = nullptr;
};
