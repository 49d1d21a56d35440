// Lines of equal safety factor over the grid of centres. Each centre stands for the least factor of its arcs.
#pragma once

#include "core/geometry/Shape.h"
#include "core/slope/RepMesh.h"
#include "core/slope/RepeateKey.h"

class CContour : public CShape
{
public:
    struct Level {
        double fs = 0.0;
        int first = 0; // its points in m_Points, of which each pair is a segment
        int end = 0;
    };

    CContour() = default;
    CContour(const CRepMesh& mesh, const CRepeateKey& key, int situation);

    // Ascending.
    const std::vector<Level>& Levels() const { return m_levels; }
    void DrawOn(Sketch& sketch, double lineWidth = 1) const override;

private:
    std::vector<Level> m_levels;
};
