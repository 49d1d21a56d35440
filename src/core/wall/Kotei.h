// The wall on fill: a wall that stands apart from the cases and holds a fill of simple shape.
#pragma once

#include "core/wall/Antei.h"
#include "core/wall/Form.h"
#include "core/wall/Held.h"

class CKotei
{
public:
    static constexpr FieldSpec kLength = NumberField(2, 0, 999.99, 6); // H0 and BB
    static constexpr FieldSpec kKoubai = NumberField(2, 0, 9.99, 4);
    static constexpr FieldSpec kAct = NumberField(3, 0, 999.999, 7);
    static constexpr FieldSpec kBunp = NumberField(1, 0, 999.9, 5);
    static constexpr FieldSpec kWedge = NumberField(0, 0, 89, 2); // both ends and the step
    static constexpr FieldSpec kSupport = IntField(0, 9999, 4);
    static constexpr FieldSpec kKeisu = NumberField(2, 0, 0.99, 4);
    static constexpr FieldSpec kPerWeight = NumberField(1, 0, 999.9, 5);
    static constexpr FieldSpec kResist = NumberField(1, 0, 89, 4);

    CFormCond m_FormCond;
    double m_dH0 = NO_VALUE;       // the fill rises this high above the crest
    double m_dBB = NO_VALUE;       // after running level this far from the back of the crest
    double m_dKoubai = NO_VALUE;   // at 1:N
    double m_dActStart = NO_VALUE; // the surcharge, from the back of the crest; an empty end is an open one
    double m_dActEnd = NO_VALUE;
    double m_dBunp = NO_VALUE; // its intensity q
    double m_dWedgeStart = 30; // the trial angles ω
    double m_dWedgeEnd = 80;
    double m_dAngle = 1;
    double m_dSupport = NO_VALUE;   // allowable bearing capacity qa
    double m_dKeisu = NO_VALUE;     // friction μ under the base
    double m_dPerWeight = NO_VALUE; // γt of the fill
    double m_dResist = NO_VALUE;    // φ of the fill

    Held<CAntei> m_pAntei;

    // The constants of the design that holds it.
    void SetProperty(const CProperty* pConstants) { m_pProperty = pConstants; }
    // What to enter or correct before it can be calculated, in Japanese; empty when nothing.
    QString Problem() const;
    // Calculates without a word, since it is called after every change. False leaves an empty result.
    bool CalcAntei();
    bool IsCalculated() const { return m_pAntei->IsJudged(); }
    // The surface of the fill from the back of the crest, measured from the toe. It runs on level beyond its end.
    Points FillSurface() const;

private:
    const CProperty* m_pProperty = nullptr;
};
