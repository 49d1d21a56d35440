// The constants of one stratum (tiso).
#pragma once

#include "platform/base/FieldSpec.h"

#include <QColor>
#include <QString>

class CTisoProp
{
public:
    static constexpr FieldSpec kName = TextField();
    static constexpr FieldSpec kDositu = TextField(14);
    static constexpr FieldSpec kGanma = NumberField(1, 0, 99.9, 4);
    static constexpr FieldSpec kC = NumberField(1, 0, 99.9, 4);
    static constexpr FieldSpec kFai = NumberField(1, 0, 89, 4);
    static constexpr FieldSpec kMu = NumberField(2, 0, 0.99, 4);
    static constexpr FieldSpec kCB = NumberField(1, 0, 99.9, 4);
    static constexpr FieldSpec kQa = IntField(0, 9999, 4);
    static constexpr int kCostClassCount = 5;

    QString m_strName;
    QString m_strDositu; // the name of the soil
    QColor m_Color = Qt::white;
    double m_dGanma = NO_VALUE; // unit weight γt, kN/m³
    double m_dC = NO_VALUE;     // cohesion, kN/m²
    double m_dFai = NO_VALUE;   // angle of shear resistance φ
    double m_dMu = NO_VALUE;    // friction μ under the base of a wall
    double m_dCB = NO_VALUE;    // adhesion under the base of a wall, kN/m²
    double m_dQa = NO_VALUE;    // allowable bearing capacity, kN/m²
    int m_nCostClass = 0;       // of its excavation: sandy, gravelly, clayey, soft rock, hard rock
    bool m_bFutuuka = false;    // no slip surface may pass through it

    // What a newly recognised stratum starts with: a name and a colour by its place from the top.
    static CTisoProp Initial(int index);

    bool operator==(const CTisoProp&) const = default;
    void Copy(const CTisoProp* other) { *this = *other; }
    // True when they differ.
    bool Compare(const CTisoProp* other) const { return *this != *other; }
    bool IsEmpty() const { return m_strName.isEmpty(); }
};
