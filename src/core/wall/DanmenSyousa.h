// The stress check (syousa) of one section of the stem or of the toe slab.
#pragma once

#include "core/model/DanmenCond.h"
#include "core/wall/Antei.h"
#include "core/wall/Form.h"

#include <functional>
#include <memory>
#include <optional>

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
    bool CheckCalcData(int kase) const { return GetHantei(kase).value_or(HANTEI_NONE) != HANTEI_NONE; }
    // Never null: a result that was not calculated is an empty one.
    const CAntei* GetDanAntei(int kase) const;
    void SetDanAntei(int kase, const CAntei* pAntei);
    // The verdict of its stresses; none when the section was not due in the load case.
    std::optional<int> GetHantei(int kase) const { return m_nHantei[kase]; }
    // σ1, σ2 and τ of the result, which the file keeps for every candidate; these never calculate.
    const std::array<double, 3>& GetStresses(int kase) const { return m_dStresses[kase]; }

    // Section results would be two thirds of a long list's memory, and few are ever looked at. So a trial keeps only
    // their verdicts, and GetDanAntei calculates a result again when it is first asked for, on the caller's thread.
    using Recalculate = std::function<CAntei(const CDanmenSyousa& section, int kase)>;
    void KeepVerdictsOnly(std::shared_ptr<const Recalculate> recalculate);
    // The verdicts and stresses of results calculated before, as a file kept them; KeepVerdictsOnly then says how to
    // calculate the rest.
    void KeepFigures(const std::array<std::optional<int>, LOADCASE_COUNT>& verdicts,
                     const std::array<std::array<double, 3>, LOADCASE_COUNT>& stresses);

private:
    bool CutStem(const CForm& wall);
    bool CutToe(const CForm& wall);

    bool m_bTatekabe = true;
    DANMEN_POS m_Pos;
    CForm m_Form;
    double m_dSepa = NO_VALUE;
    double m_dOverhang = 0.0;
    std::array<std::optional<int>, LOADCASE_COUNT> m_nHantei;
    std::array<std::array<double, 3>, LOADCASE_COUNT> m_dStresses{};
    std::shared_ptr<const Recalculate> m_pRecalculate;
    mutable std::array<std::shared_ptr<const CAntei>, LOADCASE_COUNT> m_pAntei;
};
