// The piece of a wall that a section cuts off.
#include "core/wall/DanmenSyousa.h"

#include "core/wall/Profile.h"

bool CDanmenSyousa::CreateDanmenForm(int wallNumber, const CForm* pForm)
{
    // Cleared first, so that a refused position leaves an empty piece and not the one from an
    // earlier call.
    m_Form = CForm();
    m_dSepa = NO_VALUE;
    m_dOverhang = 0.0;

    // Works on a copy, because the wall number is changed to the one asked for.
    CForm wall = *pForm;
    wall.SetYohekiNum(wallNumber);
    if (!m_Pos.IsEntered() || m_Pos.dPos < 0.0 || wall.GetActiveYohekiKind() > YOHEKI_LEANING || !wall.IsValid())
        return false;
    return m_bTatekabe ? CutStem(wall) : CutToe(wall);
}

bool CDanmenSyousa::CutStem(const CForm& wall)
{
    const double underside = wall.m_dH1 - wall.HeadHeight();
    // Type 0 measures up from the slab, any other type down from the head's underside. With H1 =
    // 5, a slab of 0.5 and a head of 1, a position of 1 lies at 1.5 or at 3.
    const double height = m_Pos.nType == 0 ? wall.SlabHeight() + m_Pos.dPos : underside - m_Pos.dPos;
    const double above = wall.m_dH1 - height;
    if (height < wall.SlabHeight() - kTiny || above <= kTiny)
        return false;

    // The head alone is a gravity wall with a vertical back.
    const bool joint = wall.IsToubu() && m_Pos.nType != 0 && m_Pos.dPos == 0.0;
    const bool headAlone = joint || (wall.IsToubu() && height > underside + kTiny);
    const int kind = headAlone ? YOHEKI_GRAVITY : wall.GetActiveYohekiKind();
    m_Form = CForm(CForm::GetActiveYohekiNum(kind, wall.IsToubu() ? 2 : 0));
    m_Form.m_dH1 = above;
    m_Form.m_dB1 = wall.m_dB1;
    m_Form.m_dN1 = wall.m_dN1;
    m_Form.m_dN2 = headAlone ? 0.0 : wall.m_dN2;
    if (m_Form.IsToubu()) {
        // Keeps the head from being higher than the piece when the section lies within kTiny above
        // the underside.
        m_Form.m_dH2 = std::min(above, wall.HeadHeight());
        m_Form.m_dB3 = wall.HeadOverhang();
    }
    m_dSepa = height;
    m_dOverhang = joint ? wall.HeadOverhang() : 0.0;
    return m_Form.CountBack();
}

bool CDanmenSyousa::CutToe(const CForm& wall)
{
    if (!wall.IsTumasaki() || m_Pos.dPos >= wall.m_dB3 - kTiny)
        return false;
    // The position counts from the stem outwards: B3 = 1.2 and a position of 0.4 leave a
    // cantilever of 0.8.
    m_dSepa = wall.m_dB3 - m_Pos.dPos;
    m_Form.m_dH1 = m_Form.m_dH2 = wall.m_dH2;
    m_Form.m_dB1 = m_Form.m_dB2 = m_dSepa;
    m_Form.m_dN1 = m_Form.m_dN2 = 0.0;
    return true;
}

const CAntei* CDanmenSyousa::GetDanAntei(int kase) const
{
    static const CAntei kEmpty;
    // Calculates only where a verdict exists without its result, so KeepVerdictsOnly must have
    // supplied the function by then. The returned pointer lasts until the results are next set or
    // dropped.
    if (m_nHantei[kase] && !m_pAntei[kase])
        m_pAntei[kase] = std::make_shared<const CAntei>((*m_pRecalculate)(*this, kase));
    return m_pAntei[kase] ? m_pAntei[kase].get() : &kEmpty;
}

void CDanmenSyousa::SetDanAntei(int kase, const CAntei* pAntei)
{
    m_pAntei[kase] = pAntei ? std::make_shared<const CAntei>(*pAntei) : nullptr;
    // A null result clears the verdict as well, which marks the section as not due.
    m_nHantei[kase] = pAntei ? std::optional(pAntei->m_nJudge) : std::nullopt;
    m_dStresses[kase] = pAntei ? std::array{pAntei->m_dSigma1, pAntei->m_dSigma2, pAntei->m_dTau}
                               : std::array{NO_VALUE, NO_VALUE, NO_VALUE};
}

void CDanmenSyousa::KeepFigures(const std::array<std::optional<int>, LOADCASE_COUNT>& verdicts,
                                const std::array<std::array<double, 3>, LOADCASE_COUNT>& stresses)
{
    m_nHantei = verdicts;
    m_dStresses = stresses;
    m_pAntei = {};
}

void CDanmenSyousa::KeepVerdictsOnly(std::shared_ptr<const Recalculate> recalculate)
{
    m_pRecalculate = std::move(recalculate);
    // Only the full results go; verdicts and stresses stay readable without calculating.
    m_pAntei = {};
}
