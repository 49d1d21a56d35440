// How a case notices that results no longer belong to its inputs, and lets them go.
#include "core/model/Inputs.h"

namespace {
template <typename Inputs>
bool IsStale(const std::shared_ptr<const Inputs>& stamp, const CCase& source)
{
    return stamp && *stamp != Inputs(source);
}
} // namespace

void CCase::StampSlipResults()
{
    m_pSlipStamp = std::make_shared<SlipInputs>(*this);
}

void CCase::StampSearchResults()
{
    m_pSearchStamp = std::make_shared<SearchInputs>(*this);
}

bool CCase::AreCandidatesCurrent() const
{
    return !IsStale(m_pWallStamp, *this);
}

bool CCase::AreSlopeResultsCurrent() const
{
    const bool searchStale = m_Stg1Engine.GetResultMesh() && IsStale(m_pSearchStamp, *this);
    return AreCandidatesCurrent() && !IsStale(m_pSlipStamp, *this) && !searchStale;
}

bool CCase::DropStaleResults()
{
    RefreshStrata();
    const bool dropping = !AreSlopeResultsCurrent();
    if (!AreCandidatesCurrent())
        DropCandidates();
    if (IsStale(m_pSlipStamp, *this))
        DropSlipResults();
    if (IsStale(m_pSearchStamp, *this))
        DropSearchResults();
    m_Stg1Engine.GetSerialRes(0); // the critical trials follow a changed filter
    SetPriceInfo();
    RefreshPocket();
    return dropping;
}

// The check is quick, so it is redone for the candidate that is examined now instead of being dropped.
void CCase::RefreshPocket()
{
    if (GetActiveShape(SHAPE_POCKET))
        UpdatePocketLine();
    if (HasValue(m_Pocket.m_dVp))
        m_Pocket.CalcVpocket(this, GetExam());
    m_Pocket.Judge();
}

void CCase::DropSlipResults()
{
    // A back-calculated strength is a result too. The two values that it came from stay, and give it anew.
    const bool solvedForC = m_nGyakuTarget == 0;
    if (m_pSlipStamp && m_nGyakuTarget != 2 && HasValues(GetVFs(0), solvedForC ? GetF(0) : GetC(0)))
        (solvedForC ? m_dC : m_dF)[0] = NO_VALUE;
    // A back-calculated strength is a result too, unless the user has typed over the values since.
    if (m_pSlipStamp && m_nGyakuTarget < 2 && m_pSlipStamp->backCalculation == SlipInputs(*this).backCalculation)
        (m_nGyakuTarget == 0 ? m_dC : m_dF)[0] = NO_VALUE;
    m_pSlipStamp.reset();
    m_SiteiRes = {};
    m_dVFs[1] = NO_VALUE;
}

void CCase::DropSearchResults()
{
    m_pSearchStamp.reset();
    m_Stg1Engine.DeleteResultAll();
    m_pRepSlideFace.reset();
}
