/*
 * Holds the trials of the last search as a mesh and, over it, a list of pointers to those that
 * pass the filter, with the index of each situation's critical trial. SetResultMesh drops the
 * selection, filters and then picks the contour's situation, in that order, because the pick asks
 * for the critical trials. Sorting reorders the pointers alone and finds the indices again. The
 * pointers lead into the mesh, so the list and the selection are good only as long as it is held.
 */
#include "core/slope/Stg1RepEngine.h"

#include "core/model/Progress.h"
#include "core/slope/Contour.h"

const CArcSetRadius* CStg1RepEngine::GetArcSet(int mode) const
{
    // The mode is the set's position in the tuple, so it must lie from 0 to kModes - 1, and the
    // tuple's order fixes what a stored mode means.
    return std::apply([mode](const auto&... sets) { return std::array<const CArcSetRadius*, kModes>{&sets...}[mode]; },
                      m_ArcSets);
}

void CStg1RepEngine::GetFutuukaSen(CDPoint* start, CDPoint* end) const
{
    *start = m_NotLine.m_ptStart;
    *end = m_NotLine.m_ptEnd;
}

void CStg1RepEngine::SetFutuukaSen(CDPoint start, CDPoint end)
{
    m_NotLine.m_ptStart = start;
    m_NotLine.m_ptEnd = end;
}

std::vector<double> CStg1RepEngine::Inputs() const
{
    // Only the chosen set contributes, so edits to the other modes leave the result as it is.
    std::vector<double> values = GetArcSet(m_nRepSet)->Values();
    values.insert(values.end(), {double(m_nRepSet), m_dLeftLimit, m_dRightLimit, m_NotLine.m_ptStart.x,
                                 m_NotLine.m_ptStart.y, m_NotLine.m_ptEnd.x, m_NotLine.m_ptEnd.y});
    return values;
}

void CStg1RepEngine::SetResultMesh(std::shared_ptr<const CRepMesh> mesh)
{
    m_pMesh = std::move(mesh);
    // The selection points into the mesh just given up.
    m_pCurSel = nullptr;
    Filter();
    RemakeContour();
}

void CStg1RepEngine::Filter()
{
    const std::span<const CRepMeshPoint> trials = m_pMesh ? m_pMesh->Trials() : std::span<const CRepMeshPoint>();
    const CRepeateKey key = m_SerialKey = m_Key;
    const bool listsAll = !key.LimitsFs() && !key.LimitsDepth() && !key.m_bOverhang;
    const double limit = key.LimitsFs() ? key.m_dFs : NO_VALUE_POS;
    CriticalTrials critical = m_pMesh && listsAll ? m_pMesh->m_Critical : CriticalTrials{};
    m_Serial.clear();
    m_Serial.reserve(trials.size());
    for (const CRepMeshPoint& trial : trials) {
        bool listed = listsAll;
        // One situation below the limit is enough: with a limit of 1.2, factors of 1.3 and 1.1
        // list the trial through the second. Both are offered as critical, since the limit does
        // not bind there.
        for (int situation = 0; situation < kSituations && !listsAll; ++situation) {
            if (key.Counts(trial, situation)) {
                listed = listed || trial.m_dFs[situation] < limit;
                critical.Offer(&trial, situation);
            }
        }
        if (listed)
            m_Serial.push_back(&trial);
    }

    // The trials lie in one array and are listed in its order, so the list is sorted by address
    // and can be searched by halving.
    const auto placeOf = [this](const CRepMeshPoint* trial) { return std::ranges::lower_bound(m_Serial, trial); };
    for (const CRepMeshPoint* trial : critical) {
        if (trial && !std::ranges::binary_search(m_Serial, trial))
            m_Serial.insert(placeOf(trial), trial);
    }
    // Indices are taken after the last insertion, as each one shifts the trials behind it.
    for (int situation = 0; situation < kSituations; ++situation)
        m_nMinFsIndex[situation] = critical[situation] ? int(placeOf(critical[situation]) - m_Serial.begin()) : -1;
    m_pContour = nullptr;
}

TrialList* CStg1RepEngine::GetSerialRes(int rebuild)
{
    // Copied before the comparison, so that a change of situation alone does not filter anew and
    // undo a sort.
    m_SerialKey.m_nSituation = m_Key.m_nSituation; // no part of the filter
    if (rebuild || m_SerialKey != m_Key)
        Filter();
    return &m_Serial;
}

bool CStg1RepEngine::SortSerial(TrialList* list, int key, bool descending)
{
    // The keys are gathered first: comparing the trials where they lie would miss the cache every time. Two million
    // take a good part of a second, so a worker sorts them while the window goes on drawing the list as it was.
    std::vector<std::pair<double, const CRepMeshPoint*>> rows;
    const bool sorted = RunApart("並べ替え", [&] {
        rows.reserve(list->size());
        for (const CRepMeshPoint* trial : *list) {
            const double value = trial->GetKeyValue(key);
            const bool missing = key >= CRepMeshPoint::kKeyFs && value == kNoFactor;
            // Descending order sorts negated values upward: 1.1 and 1.4 become -1.4 and -1.1.
            // Missing factors get the same large value either way, and equal values fall back on
            // the order of the search.
            rows.emplace_back(missing ? NO_VALUE_POS : descending ? -value : value, trial);
        }
        if (!WorkCancelled())
            std::ranges::sort(rows);
    });
    if (!sorted)
        return false;
    std::ranges::transform(rows, list->begin(), [](const auto& row) { return row.second; });
    if (list == &m_Serial) {
        for (int situation = 0; situation < kSituations; ++situation) {
            if (m_nMinFsIndex[situation] >= 0)
                m_nMinFsIndex[situation] = FindCritical(situation, m_Serial);
        }
    }
    return true;
}

int CStg1RepEngine::FindCritical(int situation, const TrialList& list) const
{
    int found = -1;
    for (int i = 0; i < int(list.size()); ++i) {
        if (m_Key.Counts(*list[i], situation) && list[i]->Displaces(found < 0 ? nullptr : list[found], situation))
            found = i;
    }
    return found;
}

double CStg1RepEngine::GetMinFs(int situation, const TrialList* list) const
{
    // Judges the given list under the current key, because m_nMinFsIndex fits m_Serial alone.
    const int found = FindCritical(situation, *list);
    return found < 0 ? kNoFactor : (*list)[found]->m_dFs[situation];
}

const CRepMeshPoint* CStg1RepEngine::GetCritical(int situation) const
{
    return situation < 0 || m_nMinFsIndex[situation] < 0 ? nullptr : m_Serial[m_nMinFsIndex[situation]];
}

std::span<const CRepMeshPoint> CStg1RepEngine::GetChildReps() const
{
    if (!m_pMesh || !m_pCurSel)
        return {};
    const int centre = m_pMesh->CentreOfTrial(m_pCurSel->m_nId);
    return {m_pMesh->GetChild(centre, 0), std::size_t(m_pMesh->GetChildSize(centre))};
}

void CStg1RepEngine::RemakeContour()
{
    // The order is the priority. A key situation other than 0, or no critical trial among these
    // four, leads to the earthquake.
    for (const int situation : {kCompleted, kExcavated, kDeposited, kCollapsed}) {
        if (m_Key.m_nSituation == 0 && GetCritical(situation))
            return RemakeContour(situation);
    }
    RemakeContour(kEarthquake);
}

void CStg1RepEngine::RemakeContour(int situation)
{
    // An unchanged situation keeps the contour already made.
    if (std::exchange(m_nContourSituation, situation) != situation)
        m_pContour = nullptr;
}
