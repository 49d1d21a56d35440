// Keeping a result of the whole wall, or the figures of it and the way to calculate it again.
#include "core/wall/WallResult.h"

StabilityFigures StabilityFigures::Of(const CAntei& result)
{
    // Filled by position, so the order must match the members of StabilityFigures; two doubles
    // swapped would still compile.
    return {result.m_nJudge,    result.m_dOmega,     result.m_dDoatuP,    result.m_Goukei.dV,
            result.m_Goukei.dH, result.m_Goukei.dVX, result.m_Goukei.dHY, result.m_dE,
            result.m_dFsKatudo, result.m_dQ1,        result.m_dQ2};
}

WallResult& WallResult::operator=(CAntei result)
{
    // A new object, so copies that shared the old result keep it.
    m_pResult = std::make_shared<CAntei>(std::move(result));
    m_pRecalculate = nullptr;
    m_bFigures = false;
    return *this;
}

const CAntei& WallResult::operator*() const
{
    static const CAntei kEmpty;
    // Calculated on first access and then held, so later reads cost nothing. Copies made before
    // that each calculate their own.
    if (!m_pResult && m_bFigures && m_pRecalculate)
        m_pResult = std::make_shared<CAntei>((*m_pRecalculate)(m_kase));
    return m_pResult ? *m_pResult : kEmpty;
}

CAntei& WallResult::operator*()
{
    // The const overload recalculates if need be; without as_const this would call itself forever.
    const CAntei& result = std::as_const(*this).operator*();
    // Copies the result while others share it, so that a change through the returned reference
    // stays here.
    if (!m_pResult || m_pResult.use_count() > 1)
        m_pResult = std::make_shared<CAntei>(result);
    // The caller may now alter the result, so the old figures and recalculation no longer describe
    // it.
    m_pRecalculate = nullptr;
    m_bFigures = false;
    return *m_pResult;
}

StabilityFigures WallResult::Figures() const
{
    if (m_pResult)
        return StabilityFigures::Of(*m_pResult);
    return m_bFigures ? m_figures : StabilityFigures::Of(CAntei());
}

void WallResult::KeepFiguresOnly(int kase, std::shared_ptr<const Recalculate> recalculate)
{
    // Figures already kept stay when no result is held, so after KeepFigures this only adds the
    // recalculation. With neither, HasResult stays false.
    if (m_pResult)
        m_figures = StabilityFigures::Of(*m_pResult);
    else if (!m_bFigures)
        return;
    m_bFigures = true;
    m_kase = kase;
    m_pRecalculate = std::move(recalculate);
    m_pResult = nullptr;
}

void WallResult::KeepFigures(const StabilityFigures& figures)
{
    m_figures = figures;
    m_bFigures = true;
    m_pRecalculate = nullptr;
    m_pResult = nullptr;
}
