// The stress check (syousa) of one section of the stem or of the toe slab.
#pragma once

#include "core/model/DanmenCond.h"
#include "core/wall/Antei.h"
#include "core/wall/Form.h"

#include <memory>

class CDanmenSyousa
{
public:
    void SetTatekabe(bool stem) { m_bTatekabe = stem; }
    bool IsTatekabe() const { return m_bTatekabe; }
    void SetDanmenPos(DANMEN_POS position) { m_Pos = position; }
    int GetType() const { return m_Pos.nType; }
    double GetPos() const { return m_Pos.dPos; }

    // Cuts the piece off a gravity or leaning wall. False when the position does not lie in its stem or toe slab.
    bool CreateDanmenForm(int wallNumber, const CForm* pForm);
    // The piece. Of a stem, H1 is the height H′ above the section and B2 the width B; at the very underside of a head
    // it is the head alone, and B2 includes the overhang. Of a toe slab, H1 and H2 are its thickness and B2 the
    // length of the cantilever.
    CForm* GetDanForm() { return &m_Form; }
    const CForm* GetDanForm() const { return &m_Form; }
    // Where the section lies from the toe: the height of a stem section, the x of a toe section.
    double GetSepa() const { return m_dSepa; }
    // The width that carries the forces of a stem section: B2 of the piece, less the overhang at a head's underside.
    double GetWidth() const { return m_Form.m_dB2 - m_dOverhang; }

    // Whether the section has results for the load case.
    bool CheckCalcData(int kase) const { return GetDanAntei(kase)->IsJudged(); }
    // Never null: a result that was not calculated is an empty one.
    const CAntei* GetDanAntei(int kase) const;
    void SetDanAntei(int kase, const CAntei* pAntei);
    // The section was due in the load case, whether or not it could be computed.
    bool IsDue(int kase) const { return m_pAntei[kase] != nullptr; }

private:
    bool CutStem(const CForm& wall);
    bool CutToe(const CForm& wall);

    bool m_bTatekabe = true;
    DANMEN_POS m_Pos;
    CForm m_Form;
    double m_dSepa = NO_VALUE;
    double m_dOverhang = 0.0;
    std::array<std::shared_ptr<const CAntei>, LOADCASE_COUNT> m_pAntei;
};
