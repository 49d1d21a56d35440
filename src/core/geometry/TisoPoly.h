// A polygon of one material: a stratum, or a part that the works add to the section.
#pragma once

#include "core/geometry/Shape.h"
#include "core/geometry/TisoProp.h"

// What the polygon is made of (sou kubun: the class of a layer).
enum SouKubun {
    SOU_NATURAL = 0,
    SOU_WALL = 2,
    SOU_BACKFILL = 3,       // behind the wall
    SOU_FRONT_BACKFILL = 4, // the trench in front of it
    SOU_DEPOSIT = 5,
    SOU_COLLAPSED = 6,
};

class CSpTisoPoly : public ShapeOfKind<CSpTisoPoly, SHAPE_STRATUM>
{
public:
    CSpTisoPoly() = default;
    CSpTisoPoly(Points outline, CTisoProp prop, int kubun = SOU_NATURAL)
        : ShapeOfKind(std::move(outline)), m_Prop(std::move(prop)), m_nSouKubun(kubun)
    {
    }

    bool IsClosed() const override { return true; }
    void DrawOn(Sketch& sketch, double lineWidth = 1) const override;

    CTisoProp* GetPropPtr() { return &m_Prop; }
    const CTisoProp* GetPropPtr() const { return &m_Prop; }
    // 0 the stratum's name, 1 the soil's.
    QString GetPropString(int which) const { return which == 0 ? m_Prop.m_strName : m_Prop.m_strDositu; }
    QColor GetPropColor() const { return m_Prop.m_Color; }
    int GetSouKubun() const { return m_nSouKubun; }

    // Whether strata are drawn with their names.
    static void SetShowTisoName(bool show);
    static bool IsShowTisoName();

private:
    CTisoProp m_Prop;
    int m_nSouKubun = SOU_NATURAL;
};
