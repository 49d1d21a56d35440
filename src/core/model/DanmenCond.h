// Where the sections (danmen) of a wall are checked for stress, and against what.
#pragma once

#include "core/model/Ouryoku.h"

#include <algorithm>
#include <array>

struct DANMEN_POS {
    static constexpr FieldSpec kPos = NumberField(3, 0, 99.999);

    int nType = 0;          // measured 0: up from the root or base, 1: down from the head or crest; 0 on the toe slab
    double dPos = NO_VALUE; // the distance; NO_VALUE: no check here

    bool operator==(const DANMEN_POS&) const = default;
    bool IsEntered() const { return HasValue(dPos); }
};

class CDanmenCond
{
public:
    std::array<DANMEN_POS, 3> m_Tatekabe; // on the stem
    std::array<DANMEN_POS, 2> m_Tumasaki; // on the toe slab
    COuryoku m_Ouryoku;

    bool operator==(const CDanmenCond&) const = default;
    void CrearTatekabe() { m_Tatekabe = {}; }
    void CrearTumasaki() { m_Tumasaki = {}; }
    // Whether any position is entered.
    bool TatekabeInputChk() const { return std::ranges::any_of(m_Tatekabe, &DANMEN_POS::IsEntered); }
    bool TumasakiInputChk() const { return std::ranges::any_of(m_Tumasaki, &DANMEN_POS::IsEntered); }
};
