// The allowable stresses (ouryoku) of plain concrete, in N/mm².
#pragma once

#include "platform/base/FieldSpec.h"

class COuryoku
{
public:
    static constexpr FieldSpec kStress = NumberField(4, 0, 999.9999);

    double m_dSigmaCk = NO_VALUE;  // design strength
    double m_dSigmaCa = NO_VALUE;  // bending compression
    double m_dSigmaCat = NO_VALUE; // bending tension
    double m_dTauCa = NO_VALUE;    // shear

    // σca = σck/4 up to 5.5, σcat = σck/80 up to 0.3, τca = σck/100 + 0.15.
    static constexpr COuryoku OfStrength(double strength)
    {
        return {strength, strength < 22 ? strength / 4 : 5.5, strength < 24 ? strength / 80 : 0.3,
                (strength + 15) / 100};
    }

    bool operator==(const COuryoku&) const = default;
    void InitData() { *this = {}; }
};
