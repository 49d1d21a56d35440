// The five ways of laying out the trial arcs of the search, and the line that they may not cross.
#pragma once

#include "core/slope/RepMeshPoint.h"
#include "platform/base/FieldSpec.h"

#include <QString>

class ViewInf;

// Values from one to another by a pitch. Without an end and a pitch it is the one value.
struct SearchRange {
    double from = NO_VALUE;
    double to = NO_VALUE;
    double pitch = NO_VALUE;

    // Why it gives no values, as a sentence about `what`; empty when it does.
    QString Problem(const QString& what) const;
    // Of a range without a problem. A double, because a tiny pitch gives more than an int holds.
    double Count() const;
    double At(std::size_t i) const { return i == 0 ? from : from + double(i) * pitch; }
};

// The grid of trial centres.
class CCenterMesh
{
public:
    double m_dXStart = NO_VALUE, m_dXEnd = NO_VALUE, m_dXPitch = NO_VALUE;
    double m_dYStart = NO_VALUE, m_dYEnd = NO_VALUE, m_dYPitch = NO_VALUE;

    // Puts the smaller end of each range first.
    void Normalize();
    SearchRange XRange() const { return {m_dXStart, m_dXEnd, m_dXPitch}; }
    SearchRange YRange() const { return {m_dYStart, m_dYEnd, m_dYPitch}; }
};

class CArcSet
{
public:
    static constexpr FieldSpec kCoordinate = NumberField(4, -99999, 99999);
    static constexpr FieldSpec kLength = NumberField(4, 0, 99999); // a radius, a depth or a pitch

    virtual ~CArcSet() = default;

    // The mode, 0 to 4.
    virtual int WhatKind() const { return -1; }
    // What the view's clicks enter: 0 two corners of the grid of centres, 1 two points.
    virtual int WhatInput() const { return -1; }
    // Empties every value.
    virtual void InitData() {}
    virtual void Draw(ViewInf*) const {}
    virtual void OnLButtonDown(ViewInf*, CDPoint) {}
    virtual void OnMouseMove(ViewInf*, CDPoint) {}

    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }

protected:
    // Takes a click of a pair and says which it was, 0 or 1.
    int TakeClick(ViewInf* pVif, const CDPoint& point);
    // Moves the free end of the rubber band that follows the first click of a pair.
    void DragBand(ViewInf* pVif, const CDPoint& point);

private:
    QString m_strName;
    CDPoint m_ptAnchor;
    CDPoint m_ptMoving;
};

// Mode 0: every centre of the grid with every radius of a range.
class CArcSetRadius : public CArcSet, public CCenterMesh
{
public:
    double m_dRStart = NO_VALUE, m_dREnd = NO_VALUE, m_dRPitch = NO_VALUE;

    CArcSetRadius() { SetName("中心と半径"); }

    int WhatKind() const override { return 0; }
    int WhatInput() const override { return 0; }
    void InitData() override { *this = {}; }
    void Draw(ViewInf* pVif) const override;
    void OnLButtonDown(ViewInf* pVif, CDPoint point) override;
    void OnMouseMove(ViewInf* pVif, CDPoint point) override { DragBand(pVif, point); }
    // An empty set of the same mode.
    virtual std::unique_ptr<CArcSetRadius> NewChild() const { return std::make_unique<CArcSetRadius>(); }
    // The key of CRepMeshPoint that tells apart the trials of one centre.
    virtual int DesideKey() const { return CRepMeshPoint::kKeyRadius; }
    // No mode rejects a slip surface of its own; the limits of the search do.
    bool IsValidSlide(const CSpSuberiWork*) const { return true; }

    // Why the settings give no arcs; empty when they do.
    virtual QString Problem() const;
    bool IsEnough() const { return Problem().isEmpty(); }
    bool HasGrid() const { return WhatInput() == 0; }
    // The radii at a centre of the grid. `ground` is the existing ground line.
    virtual SearchRange Radii(const CDPoint& centre, const Points& ground) const;
    // Every value that decides the arcs.
    virtual std::vector<double> Values() const;

protected:
    QString MeshProblem() const;
    SearchRange RRange() const { return {m_dRStart, m_dREnd, m_dRPitch}; }
};

// Mode 1: the range is that of the depth below the point of the existing ground nearest to the centre.
class CArcSetDepth : public CArcSetRadius
{
public:
    CArcSetDepth() { SetName("中心と深度"); }

    int WhatKind() const override { return 1; }
    void InitData() override { *this = {}; }
    std::unique_ptr<CArcSetRadius> NewChild() const override { return std::make_unique<CArcSetDepth>(); }
    int DesideKey() const override { return CRepMeshPoint::kKeyDepth; }
    QString Problem() const override;
    SearchRange Radii(const CDPoint& centre, const Points& ground) const override;
};

// Mode 2: for every centre the arc through one point.
class CArcSetPass1 : public CArcSetRadius
{
public:
    CDPoint m_ptPass;

    CArcSetPass1() { SetName("中心と通過点"); }

    int WhatKind() const override { return 2; }
    void InitData() override { *this = {}; }
    void Draw(ViewInf* pVif) const override;
    std::unique_ptr<CArcSetRadius> NewChild() const override { return std::make_unique<CArcSetPass1>(); }
    QString Problem() const override;
    SearchRange Radii(const CDPoint& centre, const Points& ground) const override;
    std::vector<double> Values() const override;
};

// Mode 3: for every radius the arc through two points. It has no grid.
class CArcSetPass2 : public CArcSetPass1
{
public:
    CDPoint m_ptPass2;
    double m_dPassRStart = NO_VALUE, m_dPassREnd = NO_VALUE, m_dPassRPitch = NO_VALUE;

    CArcSetPass2() { SetName("通過点と半径"); }

    int WhatKind() const override { return 3; }
    int WhatInput() const override { return 1; }
    void InitData() override { *this = {}; }
    void Draw(ViewInf* pVif) const override;
    void OnLButtonDown(ViewInf* pVif, CDPoint point) override;
    std::unique_ptr<CArcSetRadius> NewChild() const override { return std::make_unique<CArcSetPass2>(); }
    QString Problem() const override;
    // Those of the range that reach from one point to the other.
    SearchRange Radii(const CDPoint& centre, const Points& ground) const override;
    std::vector<double> Values() const override;

    // The centre above the two points.
    CDPoint CentreFor(double radius) const;
};

// Mode 4: for every centre the arcs through a range between the two points, their radii m_dRPitch apart.
class CArcSetPass3 : public CArcSetPass2
{
public:
    static constexpr FieldSpec kRPitch = NumberField(3, 0, 999.999, 7);

    CArcSetPass3() { SetName("中心と通過範囲"); }

    int WhatKind() const override { return 4; }
    int WhatInput() const override { return 0; }
    void InitData() override { *this = {}; }
    void Draw(ViewInf* pVif) const override;
    void OnLButtonDown(ViewInf* pVif, CDPoint point) override { CArcSetRadius::OnLButtonDown(pVif, point); }
    std::unique_ptr<CArcSetRadius> NewChild() const override { return std::make_unique<CArcSetPass3>(); }
    QString Problem() const override;
    SearchRange Radii(const CDPoint& centre, const Points& ground) const override;
};

// The no-pass line (futuuka sen).
class CArcNotLine : public CArcSet
{
public:
    CDPoint m_ptStart;
    CDPoint m_ptEnd;

    CArcNotLine() { SetName("不通過線"); }

    bool IsSet() const { return m_ptStart.IsSet() && m_ptEnd.IsSet(); }
    int WhatInput() const override { return 1; }
    void InitData() override { *this = {}; }
    void Draw(ViewInf* pVif) const override;
    void OnLButtonDown(ViewInf* pVif, CDPoint point) override;
    void OnMouseMove(ViewInf* pVif, CDPoint point) override { DragBand(pVif, point); }
};
