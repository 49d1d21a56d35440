// Collects a drawing as a DXF file of release 12: metres, named layers, Japanese in code page 932.
#pragma once

#include "core/drawing/ViewInf.h"

#include <QByteArray>
#include <QStringList>

class DxfCanvas : public WorldCanvas
{
public:
    void SetLayer(const QString& name) override { m_layer = name; }
    // Fills are left out: a filled shape becomes its outline.
    void Path(const Points& points, bool closed, const CPen& pen, const CBrush& fill) override;
    void Text(const CDPoint& at, const QString& text, double height, const TextStyle& style) override;

    QByteArray Contents() const;

private:
    void BeginEntity(const char* type);

    QString m_layer = "0";
    QStringList m_layers{"0"};
    QPolygonF m_extent;
    QByteArray m_entities;
};
