/*
 * Holds the trials of a search in one raw block aligned to huge pages, and maps a trial's index
 * back to its centre.
 */
#include "core/slope/RepMesh.h"

#include <new>
#include <type_traits>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

static_assert(std::is_trivially_destructible_v<CRepMeshPoint>, "trials are released without being destroyed");

constexpr std::size_t kHugePage = 2 << 20;

int drawEnko = 0;

// In small pages, being handed the memory takes as long as the calculation, and more threads do not shorten it.
CRepMeshPoint* Allocate(std::size_t trials)
{
    const std::size_t bytes = trials * sizeof(CRepMeshPoint);
    // The alignment here and the one in Release must stay equal, as an aligned delete requires.
    void* memory = ::operator new(bytes, std::align_val_t(kHugePage));
#ifdef MADV_HUGEPAGE
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    return static_cast<CRepMeshPoint*>(memory);
}

} // namespace

// m_firstTrials must be declared before m_trials, whose size is read from its last entry.
CRepMesh::CRepMesh(const CCenterMesh& grid, std::vector<int> firstTrials)
    : m_grid(grid), m_nColumns(int(grid.XRange().Count())), m_nRows(int(grid.YRange().Count())),
      m_firstTrials(std::move(firstTrials)), m_trials(Allocate(GetTrialCount()))
{
}

void CRepMesh::Release::operator()(CRepMeshPoint* trials) const
{
    ::operator delete(trials, std::align_val_t(kHugePage));
}

int CRepMesh::CentreOfTrial(int id) const
{
    // Centres without trials are skipped: with first trials 0, 3, 3, 7, trial 3 finds the 7 at
    // index 3 and gives centre 2.
    return int(std::ranges::upper_bound(m_firstTrials, id) - m_firstTrials.begin()) - 1;
}

void CRepMesh::SetDrawEnko(int draw)
{
    drawEnko = draw;
}

int CRepMesh::IsDrawEnko()
{
    return drawEnko;
}
