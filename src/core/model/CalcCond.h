// How the earth pressure (doatu) is calculated. Pairs are [0] normal and [1] earthquake; angles are in degrees.
#pragma once

#include "platform/base/FieldSpec.h"

#include <QString>
#include <array>

class CCalcCond
{
public:
    enum { kCut, kFill };

    static constexpr FieldSpec kBeta = NumberField(0, 0, 89, 2);
    static constexpr FieldSpec kDelta = NumberField(3, 0, 89, 6);
    static constexpr FieldSpec kOmega = NumberField(0, 0, 89, 2);
    static constexpr FieldSpec kOmegaStep = NumberField(0, 1, 89, 2);
    static constexpr FieldSpec kHs = NumberField(1, 0, 99.9, 4);
    static constexpr FieldSpec kSoil = TextField(14);
    static constexpr FieldSpec kGamma = NumberField(1, 0, 999.9, 5);
    static constexpr FieldSpec kC = NumberField(1, 0, 999.9, 5);
    static constexpr FieldSpec kPhi = NumberField(1, 0, 89, 4);

    int m_nDoatuKind = kCut;
    std::array<int, 2> m_nNenchaku = {};                   // cohesion: 0 none, 1 C·l, 2 also the crack depth
    bool m_bTikasui = false;                               // groundwater is considered
    std::array<double, 2> m_dBeta = {NO_VALUE, NO_VALUE};  // gradient of the deposit
    int m_nCutMethod = 0;                                  // 0 two blocks, 1 three blocks
    std::array<double, 2> m_dDelta = {NO_VALUE, NO_VALUE}; // friction δ′ on the natural ground
    bool m_bFixAngle = false;                              // only the first trial angle is used
    double m_dOmegaFrom = 30;
    double m_dOmegaTo = 80;
    double m_dOmegaStep = 1;
    bool m_bStartAway = false; // the wedges start hs above the base
    double m_dHs = NO_VALUE;

    // The wedge soil
    QString m_strSoil;
    double m_dGamma = NO_VALUE;
    double m_dC = NO_VALUE;
    double m_dPhi = NO_VALUE;

    bool operator==(const CCalcCond&) const = default;
    void Copy(const CCalcCond* other) { *this = *other; }
};
