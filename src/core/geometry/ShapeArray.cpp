/*
 * Keeps an ordered, owning list of shapes and derives new sections from it. CreatePolygon turns
 * lines into strata, CreatePlanPolygon cuts strata to the dug ground and adds the works, and
 * CreateTopoFromStratum reads a ground line back from polygons. These three return new objects and
 * leave the array as it is.
 */
#include "core/geometry/ShapeArray.h"

#include "core/geometry/GroundLine.h"
#include "core/geometry/Polyline.h"

namespace {
// The line with whatever dips below `level` raised to it.
Points RaisedTo(Points line, double level)
{
    const auto upsideDown = [](Points points) {
        for (CDPoint& point : points)
            point.y = -point.y;
        return points;
    };
    // Heights 5 and 1 with level 2 become −5 and −1, are pressed to −5 and −2, and return as 5 and
    // 2.
    return upsideDown(PressedBelow(upsideDown(std::move(line)), {{0, -level}}));
}
} // namespace

CShapeArray::CShapeArray(const CShapeArray& other) : m_nActive(other.m_nActive)
{
    for (const auto& shape : other)
        Add(*shape);
}

CShape* CShapeArray::Add(std::unique_ptr<CShape> shape)
{
    return m_Shapes.emplace_back(std::move(shape)).get();
}

void CShapeArray::RemoveAt(int i)
{
    m_Shapes.erase(m_Shapes.begin() + i);
    // Keeps the same shape active when an earlier one goes. When the active one goes, its
    // predecessor takes over, or at index 0 its successor.
    if (m_nActive > 0 && m_nActive >= i)
        --m_nActive;
}

void CShapeArray::RemoveAll()
{
    m_Shapes.clear();
    m_nActive = 0;
}

bool CShapeArray::FindPolygon(CDPoint point)
{
    for (int i = 0; i < GetSize(); ++i) {
        if (PolygonContains(GetAt(i)->m_Points, point)) {
            m_nActive = i;
            return true;
        }
    }
    return false;
}

CShapeArray CShapeArray::CreatePolygon(double bottom) const
{
    CShapeArray strata;
    if (IsEmpty())
        return strata;
    Points upper = GetAt(0)->m_Points;
    for (int i = 0; i < GetSize(); ++i) {
        const Points boundary = i + 1 < GetSize() ? RaisedTo(GetAt(i + 1)->m_Points, bottom) : Points{{0, bottom}};
        // Pressing each boundary below the previous one keeps strata from overlapping. With the
        // ground at 10 and a line at 12, the line drops to 10 and stratum 0 is left empty.
        Points lower = PressedBelow(upper, boundary);
        strata.Add(CSpTisoPoly(PolygonBetween(upper, lower), CTisoProp::Initial(i)));
        upper = std::move(lower);
    }
    return strata;
}

CShapeArray CShapeArray::CreatePlanPolygon(const PlanShape& plan) const
{
    CShapeArray planned = *this;
    for (const auto& stratum : planned)
        stratum->m_Points = PolygonBelow(stratum->m_Points, plan.dugGround);
    for (const CSpTisoPoly& part : plan.parts)
        planned.Add(part);
    return planned;
}

std::unique_ptr<CSpGenkyoLine> CShapeArray::CreateTopoFromStratum() const
{
    std::vector<const Points*> polygons;
    for (const auto& shape : m_Shapes) {
        if (shape->IsClosed())
            polygons.push_back(&shape->m_Points);
    }
    return std::make_unique<CSpGenkyoLine>(UpperOutline(polygons));
}
