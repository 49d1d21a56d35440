// A polyline or polygon of the section, and the kinds of it.
#pragma once

#include "core/geometry/Point.h"
#include "platform/base/FieldSpec.h"

#include <QString>
#include <memory>

class Sketch;
class ViewInf;

// What WhatKind answers; 0 to 6 are also the indices of a case's shape arrays.
enum ShapeKind {
    SHAPE_NONE = -1,
    SHAPE_GROUND, // the existing ground line
    SHAPE_TIKEI,  // a planned ground line
    SHAPE_WATER,  // the groundwater line
    SHAPE_SLIP,   // the designated slip surface
    SHAPE_POCKET, // the unstable soil of the pocket check
    SHAPE_LOAD,
    SHAPE_CRACK,
    SHAPE_STRATUM, // the polygon of a stratum
    SHAPE_SLIP_WORK,
};

// Why a line of that many vertices cannot be taken; empty when it can.
QString TooManyPoints(std::size_t count);

class CShape
{
public:
    static constexpr FieldSpec kCoordinate = NumberField(3, -9999.999, 9999.999, 9);
    // More vertices than a survey of a section ever gives; below it a line costs its calculations in proportion.
    static constexpr int kMostPoints = 5000;

    Points m_Points;

    CShape() = default;
    explicit CShape(Points points) : m_Points(std::move(points)) {}
    CShape(const CShape&) = default;
    CShape(CShape&&) = default;
    CShape& operator=(const CShape&) = default;
    CShape& operator=(CShape&&) = default;
    virtual ~CShape() = default;

    virtual int WhatKind() const { return SHAPE_NONE; }
    virtual std::unique_ptr<CShape> Copy() const { return std::make_unique<CShape>(*this); }
    // Whether an edge leads from the last vertex back to the first.
    virtual bool IsClosed() const { return false; }

    const QString& GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }

    int GetSize() const { return int(m_Points.size()); }
    void SetSize(int size) { m_Points.resize(size); }
    const CDPoint& GetAt(int i) const { return m_Points[i]; }
    void SetAt(int i, CDPoint point) { m_Points[i] = point; }
    void SetAtGrow(int i, CDPoint point);
    void Add(double x, double y) { m_Points.emplace_back(x, y); }
    void Add(CDPoint point) { m_Points.push_back(point); }
    bool IsEmptyShape() const { return m_Points.empty(); }
    // Whether both have the same vertices.
    bool CompareCoord(const CShape& other) const { return m_Points == other.m_Points; }

    // The extreme coordinates; NO_VALUE without vertices.
    double Left() const;
    double Right() const;
    double Bottom() const;
    double Top() const;

    // The height at x, the highest where there are several; NO_VALUE beyond the ends.
    virtual double GetY(double x) const;
    // The leftmost x at which the line has the height y; NO_VALUE when there is none.
    double GetX(double y) const;
    // The nearest point of the outline, its distance and the index of the vertex before it. Not set (IsSet) when the
    // shape is empty or the point is not set.
    CDPoint GetOnlineNear(CDPoint point, double& distance, int& index) const;
    CDPoint GetOnlineNear(CDPoint point) const;
    // The nearest vertex, likewise.
    CDPoint FindNearPoint(CDPoint point, double& distance, int& index) const;
    // Where the ray from `from` at `radians` first meets the outline, further away than `beyond` and than a
    // millimetre; not set when it never does.
    CDPoint GetCrossPoint(CDPoint from, double radians, double beyond = 0.0) const;

    // The slope rises to the right: the right end is at least as high as the left.
    bool IsRightUpper() const;
    // The line turns back in x somewhere. A vertical step is no overhang.
    bool IsOverhang() const;
    virtual void Reverse();
    // Reverses a line that was entered from the right.
    void LeftToRight();

    // With bBold its lines are heavier. The vertices point1 and point2 are marked; −1 stands for none.
    virtual void Draw(ViewInf* pVif, int bBold = 0, int point1 = -1, int point2 = -1) const;
    // The same as part of a sketch, so that the labels of several shapes keep out of each other's way.
    virtual void DrawOn(Sketch& sketch, double lineWidth = 1) const;

private:
    int EdgeCount() const { return IsClosed() ? GetSize() : GetSize() - 1; }
    const CDPoint& EdgeEnd(int i) const { return m_Points[(i + 1) % GetSize()]; }

    QString m_strName;
};

// Why the points cannot be a line of the section across it (the ground, the groundwater, a stratum line); empty when
// they can. One point would be read as a level line by the slope and as no line by the wall, and a line that turns
// back in x has no single height, which neither can take. The entry and the design file refuse with it alike.
// `turn`, when given, receives the index of the point at which the line turns back.
QString SectionLineProblem(const Points& points, int* turn = nullptr);
// Likewise of the outline of a body of soil, which must enclose an area without crossing itself.
QString OutlineProblem(const Points& points);

// Gives a kind of shape its WhatKind and its Copy.
template <typename Self, int Kind, typename Base = CShape>
class ShapeOfKind : public Base
{
public:
    using Base::Base;

    int WhatKind() const override { return Kind; }
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

// The groundwater line (suii: water level).
class CSpSuiiLine : public ShapeOfKind<CSpSuiiLine, SHAPE_WATER>
{
public:
    using ShapeOfKind::ShapeOfKind;

    void DrawOn(Sketch& sketch, double lineWidth = 1) const override;
};

// The boundary between two strata (tiso). A case keeps these apart from its groundwater line, whose kind they share.
class CSpTisoLine : public ShapeOfKind<CSpTisoLine, SHAPE_WATER>
{
public:
    using ShapeOfKind::ShapeOfKind;
};
