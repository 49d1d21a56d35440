// Shapes in order, one of them active. The array owns them, and a copy of it has shapes of its own.
#pragma once

#include "core/geometry/TisoPoly.h"

class CSpGenkyoLine;

// What the works do to the section.
struct PlanShape {
    Points dugGround;               // the ground line, left to right, with the trench and the cut open
    std::vector<CSpTisoPoly> parts; // what is then put on it: wall, backfill, deposit
};

class CShapeArray
{
public:
    CShapeArray() = default;
    CShapeArray(const CShapeArray& other);
    CShapeArray(CShapeArray&&) = default;
    CShapeArray& operator=(const CShapeArray& other) { return *this = CShapeArray(other); }
    CShapeArray& operator=(CShapeArray&&) = default;

    int GetSize() const { return int(m_Shapes.size()); }
    bool IsEmpty() const { return m_Shapes.empty(); }
    // None for an index outside the array.
    CShape* GetAt(int i) const { return i >= 0 && i < GetSize() ? m_Shapes[i].get() : nullptr; }
    // None too when that shape is no stratum polygon.
    CSpTisoPoly* GetTisoPoly(int i) const { return dynamic_cast<CSpTisoPoly*>(GetAt(i)); }
    auto begin() const { return m_Shapes.begin(); }
    auto end() const { return m_Shapes.end(); }

    CShape* Add(std::unique_ptr<CShape> shape);
    CShape* Add(const CShape& shape) { return Add(shape.Copy()); }
    void RemoveAt(int i);
    void RemoveAll();

    int GetActiveShapeId() const { return m_nActive; }
    void SetActiveShapeId(int i) { m_nActive = i; }
    CShape* GetActiveShape() const { return GetAt(m_nActive); }
    // Makes the polygon that contains the point active. False, with no change, when none does.
    bool FindPolygon(CDPoint point);

    // The strata, top down and with their initial constants, of an array that holds a ground line and then any stratum
    // lines from the top. They reach down to `bottom`. A stratum that the lines leave no room for has no vertices.
    CShapeArray CreatePolygon(double bottom) const;
    // Of an array of strata: the same strata at the same indices, cut down to the dug ground, then the plan's parts.
    CShapeArray CreatePlanPolygon(const PlanShape& plan) const;
    // Of an array of polygons: the ground line that they show from above.
    std::unique_ptr<CSpGenkyoLine> CreateTopoFromStratum() const;

    // The arguments are those of CShape::Draw; the vertices are marked on the active shape.
    void Draw(ViewInf* pVif, int bBold = 0, int point1 = -1, int point2 = -1) const;
    void DrawOn(Sketch& sketch, double lineWidth = 1) const;

private:
    std::vector<std::unique_ptr<CShape>> m_Shapes;
    int m_nActive = 0;
};
