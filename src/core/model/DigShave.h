// How the ground is dug for a wall, and how the slope behind it is cut back.
#pragma once

#include "platform/base/FieldSpec.h"

#include <array>

class CCase;
class CProperty;

class CDigShave
{
public:
    static constexpr FieldSpec kLength = NumberField(3, 0, 99.999); // b1, b2, b3, h1, h2, h3
    static constexpr FieldSpec kH4 = NumberField(3, 0.001, 99.999);
    static constexpr FieldSpec kGradient = NumberField(2, 0.01, 9.99); // n1, n2, n3
    static constexpr int kProtectionCount = 29;

    double m_dB1 = NO_VALUE; // working room beside the base
    bool m_bFixB2 = false;
    double m_dB2 = NO_VALUE;               // width of the pocket; an input only while it is fixed
    double m_dB3 = NO_VALUE;               // width of a berm
    double m_dN1 = NO_VALUE;               // the excavation rises at 1:n1
    double m_dH1 = NO_VALUE;               // embedment of the wall
    double m_dH2 = NO_VALUE;               // how far the wall stands out above the pocket floor
    bool m_bRework = false;                // the slope above is cut back in benches (simodosi)
    double m_dH3 = NO_VALUE;               // the 1:n1 face goes on this far above the pocket floor
    double m_dH4 = NO_VALUE;               // height of a bench
    double m_dN2 = NO_VALUE;               // gradient of the cut in the first stratum
    double m_dN3 = NO_VALUE;               // and in the second
    std::array<int, 3> m_nProtection = {}; // kind of slope protection on the 1:n1 face and in each stratum
    bool m_bMatiuke = false;               // a gravity wall is backfilled only to its embedment
    bool m_bDefaultsSet = false;           // ApplyDefaults has run

    bool operator==(const CDigShave&) const = default;
    // Takes b1, b2, h1, h2 and h3 from the constants, unless it has done so before.
    void ApplyDefaults(const CProperty& constants);
    // Takes the values and keeps its own case.
    void Copy(const CDigShave* other);
    // The case whose active wall the heights below are asked for.
    void SetCase(const CCase* pCase) { m_pCase = pCase; }

    // The pocket floor above the base of a wall of height H1; NO_VALUE while something is not entered.
    double GetPocketHeight(double H1) const;
    double GetPocketHeight(double H1, int wallNumber) const;
    // The crest above the pocket floor.
    double GetOutHeight(double H1) const;

private:
    const CCase* m_pCase = nullptr;
};
