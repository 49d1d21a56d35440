// Ground lines, with the polygons that lie below them and the labels of their vertices.
#pragma once

#include "core/geometry/ShapeArray.h"

#include <QStringList>

// The ground (tikei: terrain) of one situation of the works.
class CSpTikei : public ShapeOfKind<CSpTikei, SHAPE_TIKEI>
{
public:
    static constexpr FieldSpec kHataage = TextField(60);

    using ShapeOfKind::ShapeOfKind;

    // Top down. Empty for an existing ground line whose strata are not recognised.
    CShapeArray* GetPolyArray() { return &m_Polygons; }
    const CShapeArray* GetPolyArray() const { return &m_Polygons; }

    // The label (hataage) of vertex i; empty when it has none.
    QString GetHataage(int i) const { return m_Labels.value(i); }
    void SetHataage(int i, const QString& label);
    void SetLabels(const QStringList& labels) { m_Labels = labels; }

    void Reverse() override;

private:
    CShapeArray m_Polygons;
    QStringList m_Labels;
};

// The existing (genkyo) ground.
class CSpGenkyoLine : public ShapeOfKind<CSpGenkyoLine, SHAPE_GROUND, CSpTikei>
{
public:
    using ShapeOfKind::ShapeOfKind;

    // With its strata and the labels of its vertices.
    void DrawOn(Sketch& sketch, double lineWidth = 1) const override;
    void DrawHataage(Sketch& sketch) const;
};
