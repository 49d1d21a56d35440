// The conditions of a collapse of the slope: its impact on the wall and the soil that comes to rest behind it.
#pragma once

#include "core/geometry/Point.h"
#include "platform/base/FieldSpec.h"

#include <QString>
#include <array>

class CImpact
{
public:
    static constexpr FieldSpec kCoordinate = NumberField(3, -999.999, 999.999, 8);
    static constexpr FieldSpec kBeta = NumberField(0, 0, 89, 2);
    static constexpr FieldSpec kV = NumberField(1, 0.1, 999.9, 5);
    static constexpr FieldSpec kW = NumberField(1, 0.1, 99.9, 4);
    static constexpr FieldSpec kHsm = NumberField(1, 0.1, 9.9, 3);
    static constexpr FieldSpec kRhoM = NumberField(1, 0.1, 9.9, 3);
    static constexpr FieldSpec kSigma = NumberField(1, 0.1, 9.9, 3);
    static constexpr FieldSpec kConc = NumberField(2, 0.01, 9.99, 4);
    static constexpr FieldSpec kFb = NumberField(3, 0.001, 1, 5);
    static constexpr FieldSpec kAlpha = NumberField(1, 0.1, 1, 3);
    static constexpr FieldSpec kDeltaD = NumberField(3, 0, 89, 6);
    static constexpr FieldSpec kOmega = NumberField(0, 0, 89, 2);
    static constexpr FieldSpec kOmegaStep = NumberField(0, 1, 89, 2);
    static constexpr FieldSpec kSoil = TextField(20);
    static constexpr FieldSpec kGamma = NumberField(1, 0, 99.9, 4);
    static constexpr FieldSpec kPhi = NumberField(1, 0, 89, 4);

    bool m_bImpact = false;    // the impact is studied
    bool m_bJoujiKaju = false; // the normal surcharges act during and after it

    // The slope and the volume that collapses
    CDPoint m_ptTop;
    bool m_bSetBottom = false;
    CDPoint m_ptBottom;
    bool m_bFlatZero = false;  // the ground between the bottom and the wall is taken as level
    double m_dBeta = NO_VALUE; // gradient of the deposit
    int m_nVWMethod = 0;       // V and W: 0 from CDokaiData, 1 as entered
    int m_nUnder5m = 0;        // a slope under 5 m: 0 does not collapse, 1 takes the values of 5 m
    double m_dV = NO_VALUE;    // m³
    double m_dW = NO_VALUE;    // width, m

    // The moving debris
    double m_dHsm = 1.0;   // height of the flow
    double m_dRhoM = 1.8;  // density, t/m³
    double m_dSigma = 2.6; // specific gravity
    double m_dConc = 0.5;  // concentration by volume
    double m_dFb = 0.025;  // fluid resistance
    double m_dAlpha = 0.5; // mitigation α′ of the force by the wall

    // The deposit
    double m_dDeltaD = NO_VALUE; // friction δd′ on the natural ground
    bool m_bFixAngle = false;
    double m_dOmegaFrom = 30;
    double m_dOmegaTo = 80;
    double m_dOmegaStep = 1;
    QString m_strSoil;
    double m_dGamma = NO_VALUE;
    double m_dPhi = NO_VALUE;

    bool operator==(const CImpact&) const = default;
};

// The volume and width of a collapse (dokai: soil mass) by the height of the slope, from national statistics.
class CDokaiData
{
public:
    struct Row {
        double heightFrom; // m
        double volume;     // m³
        double width;      // m
    };

    static constexpr std::array<Row, 8> kRows = {{{5, 41.9, 13.8},
                                                  {10, 78.9, 17.1},
                                                  {15, 101.2, 18.6},
                                                  {20, 150.0, 21.2},
                                                  {25, 214.3, 23.9},
                                                  {30, 238.3, 24.8},
                                                  {40, 371.4, 28.8},
                                                  {50, 500.0, 31.8}}};

    // A slope under 5 m takes the first row.
    static constexpr Row ForHeight(double height)
    {
        Row found = kRows[0];
        for (const Row& row : kRows) {
            if (height >= row.heightFrom)
                found = row;
        }
        return found;
    }
};
