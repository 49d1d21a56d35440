// The repeated circular-arc search of a case: its settings, the ground of its situations, its trials and their list.
#pragma once

#include "core/slope/RepMesh.h"
#include "core/slope/RepeateKey.h"

#include <tuple>
#include <utility>

class CCase;
class CContour;
class CSpTikei;

class CStageEngineBase
{
public:
    virtual ~CStageEngineBase() = default;

    void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
    virtual void DeleteResultAll() {}
    virtual void Draw(ViewInf*) const {}

protected:
    CCase* m_pCase = nullptr;
};

using TrialList = std::vector<const CRepMeshPoint*>;

class CStg1RepEngine : public CStageEngineBase
{
public:
    static constexpr int kModes = 5;
    static constexpr FieldSpec kLimit = NumberField(3, -999.999, 10000, 8);

    // For each situation the index in GetSerialRes(0) of its critical trial, or -1. Of equal factors it is the deepest
    // arc, then the last listed. The engine keeps it current through every search, filter and sort.
    std::array<int, kSituations> m_nMinFsIndex = {-1, -1, -1, -1, -1};
    // The ground of the situations (GroundOfSituation) with its polygons, from CreateCalcLine.
    std::array<std::shared_ptr<CSpTikei>, kPlannedGrounds> m_CalcLineArray;

    // Settings

    int GetIDRepSet() const { return m_nRepSet; }
    void SetIDRepSet(int mode) { m_nRepSet = mode; }
    CArcSetRadius* GetArcSet(int mode) { return const_cast<CArcSetRadius*>(std::as_const(*this).GetArcSet(mode)); }
    const CArcSetRadius* GetArcSet(int mode) const;
    // engine.ArcSet<CArcSetPass2>().m_ptPass2
    template <typename Set>
    Set& ArcSet()
    {
        return std::get<Set>(m_ArcSets);
    }
    double GetLeftLimit() const { return m_dLeftLimit; }
    void SetLeftLimit(double x) { m_dLeftLimit = x; }
    double GetRightLimit() const { return m_dRightLimit; }
    void SetRightLimit(double x) { m_dRightLimit = x; }
    void GetFutuukaSen(CDPoint* start, CDPoint* end) const;
    void SetFutuukaSen(CDPoint start, CDPoint end);
    // The indices of the case's no-pass strata.
    std::vector<int> GetFutuukaSou() const;
    CRepeateKey* GetRepKeyPtr() { return &m_Key; }
    const CRepeateKey* GetRepKeyPtr() const { return &m_Key; }
    // The filter under which the list and its minima were taken.
    const CRepeateKey& GetListedKey() const { return m_SerialKey; }
    // The settings on which the trials depend.
    std::vector<double> Inputs() const;

    // The search

    // Builds m_CalcLineArray, and the case's groundwater line to go with it.
    void CreateCalcLine();
    // Whether a search can start; reports the first reason why not. A batch searches the existing ground when no
    // candidate is examined, while the dialog insists on one.
    bool CheckStart(bool needsExam) const;
    // Searches every situation that the case studies. False, with everything as it was, when it is cancelled or refused
    // with a reason.
    bool CalcLoop(ViewInf* pVif, CCase* pCase);
    void DeleteResultAll() override { SetResultMesh(nullptr); }
    const CRepMesh* GetResultMesh() const { return m_pMesh.get(); }
    void SetResultMesh(std::shared_ptr<const CRepMesh> mesh);
    // -1 before a search.
    int GetTotalRepCount() const { return m_pMesh ? m_pMesh->GetTrialCount() : -1; }

    // The list

    // The trials that pass the filter. `rebuild` filters anew, in the order of the search; so does a changed filter.
    // The critical trial of each situation is listed whatever the limit on the factor: a verdict rests on it.
    TrialList* GetSerialRes(int rebuild);
    // By a CRepMeshPoint::Key. Trials without a factor come last in both directions. False, with the list as it was,
    // when the user cancelled.
    bool SortSerial(TrialList* list, int key, bool descending);
    // The least factor of the trials that count (CRepeateKey::Counts); kNoFactor when none does.
    double GetMinFs(int situation, const TrialList* list) const;
    // The trial of m_nMinFsIndex, or none.
    const CRepMeshPoint* GetCritical(int situation) const;
    // NO_VALUE while depth is not filtered.
    double GetLimitDepth() const { return m_Key.LimitsDepth() ? m_Key.m_dDepth : NO_VALUE; }
    const CRepMeshPoint* GetCurSelMeshPoint() const { return m_pCurSel; }
    void SetCurSelMeshPoint(const CRepMeshPoint* trial) { m_pCurSel = trial; }
    // The trials that share the centre of the selected one.
    std::span<const CRepMeshPoint> GetChildReps() const;

    // Drawing

    // The contour follows the key's situation: the earthquake, or the first of the others that has a factor.
    void RemakeContour();
    // The contour of any situation.
    void RemakeContour(int situation);
    int GetContourSituation() const { return m_nContourSituation; }
    // The settings, the contour, and on the screen the critical slip surface of the contour's situation.
    void Draw(ViewInf* pVif) const override;

private:
    void Filter();
    int FindCritical(int situation, const TrialList& list) const;

    int m_nRepSet = 0;
    std::tuple<CArcSetRadius, CArcSetDepth, CArcSetPass1, CArcSetPass2, CArcSetPass3> m_ArcSets;
    double m_dLeftLimit = NO_VALUE;
    double m_dRightLimit = NO_VALUE;
    CArcNotLine m_NotLine;
    CRepeateKey m_Key;

    std::shared_ptr<const CRepMesh> m_pMesh;
    TrialList m_Serial;
    CRepeateKey m_SerialKey; // the filter that the list has passed
    const CRepMeshPoint* m_pCurSel = nullptr;
    int m_nContourSituation = kCompleted;
    mutable std::shared_ptr<const CContour> m_pContour; // made when it is first drawn
};

// The circular-arc stage has no search but this one.
using CStg3Engine = CStg1RepEngine;
