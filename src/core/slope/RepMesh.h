// The trials of one search, centre by centre. Once complete it never changes, so copies of a case share it.
#pragma once

#include "core/slope/ArcSet.h"

#include <span>

// For each situation its critical trial, or none.
struct CriticalTrials : std::array<const CRepMeshPoint*, kSituations> {
    void Offer(const CRepMeshPoint* trial, int situation)
    {
        if (trial && trial->HasFactor(situation) && trial->Displaces((*this)[situation], situation))
            (*this)[situation] = trial;
    }
};

class CRepMesh
{
public:
    // Of all trials. The threads of the search note them as they go, which saves one thread reading every trial again.
    CriticalTrials m_Critical{};

    // `firstTrials` has, for each centre in the order x, y, the index of its first trial, and then their number.
    // The trials are left for Create, so that the threads of the search are the first to touch their memory.
    CRepMesh(const CCenterMesh& grid, std::vector<int> firstTrials);

    // Whether every trial has been created and computed.
    bool IsParfect() const { return m_bParfect; }
    void SetParfect(bool complete) { m_bParfect = complete; }
    CRepMeshPoint& Create(int id) { return *new (m_trials.get() + id) CRepMeshPoint{id}; }

    int GetTrialCount() const { return m_firstTrials.back(); }
    std::span<const CRepMeshPoint> Trials() const { return {m_trials.get(), std::size_t(GetTrialCount())}; }

    // Arcs through two points have no grid and count as the trials of one centre.
    int Columns() const { return m_nColumns; }
    int Rows() const { return m_nRows; }
    CDPoint Centre(int centre) const
    {
        return {m_grid.XRange().At(centre / m_nRows), m_grid.YRange().At(centre % m_nRows)};
    }
    int CentreOfTrial(int id) const;
    int FirstTrial(int centre) const { return m_firstTrials[centre]; }
    // The trials that share a centre.
    int GetChildSize(int centre) const { return FirstTrial(centre + 1) - FirstTrial(centre); }
    const CRepMeshPoint* GetChild(int centre, int i) const { return m_trials.get() + FirstTrial(centre) + i; }

    // Whether the view draws the trial arcs of the selected centre.
    static void SetDrawEnko(int draw);
    static int IsDrawEnko();

private:
    struct Release {
        void operator()(CRepMeshPoint* trials) const;
    };

    CCenterMesh m_grid;
    int m_nColumns;
    int m_nRows;
    std::vector<int> m_firstTrials;
    std::unique_ptr<CRepMeshPoint, Release> m_trials;
    bool m_bParfect = false;
};
