// The constants that all cases of a design share.
#pragma once

#include "core/model/Ouryoku.h"

#include <array>

class CProperty
{
public:
    static constexpr FieldSpec kGanma = NumberField(1, 0, 99.9); // every unit weight, and the deduction
    static constexpr FieldSpec kLength = NumberField(3, 0, 99.999);
    static constexpr FieldSpec kFs = NumberField(1, 0, 5);
    static constexpr FieldSpec kKh = NumberField(2, 0, 999.99);
    static constexpr FieldSpec kWarimasi = NumberField(2, 0, 999.99);
    static constexpr FieldSpec kDelta = NumberField(3, 0, 99.999);
    static constexpr FieldSpec kG = NumberField(2, 0, 9.99);

    // Unit weights (ganma), kN/m³
    double m_dGanmaC = 23.0;                                  // concrete
    std::array<double, 3> m_dGanmaIgeta = {23.0, 18.0, 23.0}; // a crib (igeta) wall's cap, body and foundation
    double m_dGanmaW = 9.8;                                   // water
    double m_dGanmaDeduct = 9.0;                              // taken off soil below the groundwater line

    // What a new case's excavation starts with; see CDigShave
    double m_dB1 = 0.3;
    double m_dB2 = 1.0;
    double m_dH1 = 0.5;
    double m_dH2 = 1.0;
    double m_dH3 = 2.0;

    double m_dH5 = 5.0; // the highest excavated face that labour safety allows
    double m_dKh = 0.15;
    double m_dG = 9.8;

    // Required safety factors against sliding
    double m_dFsJouji = 1.5;    // normal
    double m_dFsJisin = 1.2;    // earthquake
    double m_dFsSyougeki = 1.0; // impact
    double m_dFsHoukai = 1.2;   // collapsed soil at rest

    // Increase (warimasi) factors of the allowable stresses
    double m_dWarimasiJisin = 1.5;
    double m_dWarimasiSyougeki = 1.5;
    double m_dWarimasiHoukai = 1.5;

    int m_nDeltaMode = 0; // wall friction: 0 is 2φ/3, and φ/2 under earthquake; 1 the two entered angles
    double m_dDelta = NO_VALUE;
    double m_dDeltaE = NO_VALUE;

    // The table from which a case picks its allowable stresses
    std::array<COuryoku, 10> m_Ouryoku = {COuryoku::OfStrength(18), COuryoku::OfStrength(21), COuryoku::OfStrength(24),
                                          COuryoku::OfStrength(27), COuryoku::OfStrength(30)};

    bool operator==(const CProperty&) const = default;
    void Init() { *this = {}; }
    void Copy(const CProperty* other) { *this = *other; }
};
