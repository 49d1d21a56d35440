/*
 * Prepares and checks the ranges from which trial walls are made. TakeForm fills in what the
 * current wall gives, at the end that FormEnd picks; CheckData then tests only what the chosen
 * method and kind of wall use. ReplaceRange and RoundRange change the X and Y ends in place.
 */
#include "core/model/Repeat.h"

#include "core/numbers/Rounding.h"
#include "core/wall/Form.h"

int CRepeat::FormEnd(int row, int wallKind)
{
    const bool falls =
        (row == kFrontGradient && wallKind == YOHEKI_FACING) || (row == kBackGradient && wallKind == YOHEKI_LEANING);
    return falls ? kTo : kFrom;
}

bool CRepeat::CanStrengthen(int row, int wallKind)
{
    if (row == kDepth)
        return wallKind == YOHEKI_CRIB;
    return row == kFrontGradient || wallKind == YOHEKI_GRAVITY || wallKind == YOHEKI_LEANING;
}

void CRepeat::TakeForm(const CForm& form)
{
    m_dHFrom = form.m_dH1;
    const double dimensions[] = {form.m_dN1, form.m_dN2, form.m_dB1, form.m_dW1};
    // The row indexes both arrays, so `dimensions` must keep the order of the Zoukyou enum. The
    // opposite end and the pitch stay as entered.
    for (int row = kFrontGradient; row <= kDepth; ++row)
        m_dZoukyou[row][FormEnd(row, form.GetActiveYohekiKind())] = dimensions[row];
}

bool CRepeat::CheckData(int wallKind) const
{
    // An empty pitch passes, but an entered one must be above 0.
    const auto isPitch = [](double pitch) { return !HasValue(pitch) || pitch > 0; };
    if (!HasValues(m_dXFrom, m_dHFrom) || !isPitch(m_dXPitch) || !isPitch(m_dYPitch) || !isPitch(m_dHPitch))
        return false;
    if (m_nMethod == kBestPosition && !HasValue(m_dYFrom))
        return false;
    if (m_nMethod == kBestHeight && m_bFixKiso && !HasValue(m_dKisoEL))
        return false;
    // The pitch of a row that this kind of wall lacks is not looked at, so a leftover there cannot
    // block the calculation.
    if (CanStrengthen(m_nZoukyou, wallKind) && !isPitch(m_dZoukyou[m_nZoukyou][kPitch]))
        return false;
    return !m_bFence || HasValues(m_dJumpH1, m_dFenceH);
}

void CRepeat::ReplaceRange(const CCase*)
{
    // With the position fixed the end of X is hidden, and must not take the place of the X that was entered.
    if (m_nMethod != kBestHeight && HasValues(m_dXFrom, m_dXTo) && m_dXTo < m_dXFrom)
        std::swap(m_dXFrom, m_dXTo);
    // A range entered as 2 to 5 becomes 5 to 2; with one end empty nothing moves.
    if (HasValues(m_dYFrom, m_dYTo) && m_dYTo > m_dYFrom)
        std::swap(m_dYFrom, m_dYTo);
}

void CRepeat::RoundRange()
{
    for (double* end : {&m_dXFrom, &m_dXTo, &m_dYFrom, &m_dYTo})
        *end = f8_45(*end, 0.001);
}
