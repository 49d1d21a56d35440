// The loads (kaju) of the normal or of the seismic condition. A load acts only when it has a name.
#pragma once

#include "platform/base/FieldSpec.h"
#include "platform/graphics/Color.h"

#include <QString>
#include <array>

class CShape;
class Sketch;
class ViewInf;

// A surcharge on the ground.
struct TOP_KAJU {
    static constexpr FieldSpec kX = NumberField(3, -999.999, 999.999);
    static constexpr FieldSpec kQ = NumberField(1, 0, 999.9);

    QString m_strName;
    double m_dXStart = NO_VALUE;
    double m_dXEnd = NO_VALUE;
    double m_dQ = NO_VALUE; // kN/m²

    bool operator==(const TOP_KAJU&) const = default;
    bool IsNamed() const { return !m_strName.isEmpty(); }
    bool IsComplete() const { return HasValues(m_dXStart, m_dXEnd, m_dQ); }
};

// A line load on the wall.
struct OTHER_KAJU {
    static constexpr FieldSpec kDivisor = NumberField(0, 0, 99);
    static constexpr FieldSpec kForce = NumberField(3, -999.999, 999.999);

    QString m_strName;
    int m_nMode = 0; // it acts at 1/n of 0: the crest's width, 1: the wall's height
    double m_dWidthDiv = NO_VALUE;
    double m_dHeightDiv = NO_VALUE;
    double m_dPoH = NO_VALUE; // kN/m, toward the front; an empty component is none
    double m_dPoV = NO_VALUE; // kN/m, downward

    bool operator==(const OTHER_KAJU&) const = default;
    bool IsNamed() const { return !m_strName.isEmpty(); }
    double GetDivisor() const { return m_nMode == 0 ? m_dWidthDiv : m_dHeightDiv; }
    bool IsComplete() const { return HasValue(GetDivisor()) && (HasValue(m_dPoH) || HasValue(m_dPoV)); }
};

class CKajuCond
{
public:
    static constexpr int kCount = 5;

    std::array<TOP_KAJU, kCount> m_TopKaju;
    std::array<OTHER_KAJU, kCount> m_OtherKaju;

    bool operator==(const CKajuCond&) const = default;
    void Copy(const CKajuCond* other) { *this = *other; }

    // The name of the first named load that lacks a value; empty when there is none.
    QString FindIncomplete() const;
    // Every named load has its values.
    bool CheckData() const { return FindIncomplete().isEmpty(); }

    // The surcharges, as rows of arrows that stand on the ground. `size` sets the length of the arrows (5 is usual),
    // and q, when it has a value, is shown in place of each load's own.
    void Draw(ViewInf* pVif, const CShape* pGround, COLORREF colour, int size, double q = NO_VALUE) const;
    // Returns how far above the ground the arrows reach.
    double DrawOn(Sketch& sketch, const CShape& ground, COLORREF colour, int size, const QString& prefix = {},
                  double q = NO_VALUE) const;
};
