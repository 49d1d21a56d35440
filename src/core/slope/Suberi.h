// A slip surface (suberi) as a shape: the designated one, which the user enters, or one that a calculation has made.
#pragma once

#include "core/geometry/Shape.h"
#include "core/slope/SlidingMass.h"

// The circle of a section of a slip surface.
struct CArc {
    CDPoint m_ptCenter;
    double m_dRadius = NO_VALUE;
};

class CSpSuberi : public ShapeOfKind<CSpSuberi, SHAPE_SLIP>
{
public:
    // Of the section from a point to the next.
    enum Style { kStraight, kArcOfTwoSections, kArc };
    // kEntered: one strength along the whole surface, as typed, with no factor to solve it from.
    enum Strength { kSolvedC, kSolvedPhi, kStrata, kEntered };

    // An entered surface: a point whose flag is set begins an arc through the next two.
    using ShapeOfKind::ShapeOfKind;
    // A made one: left to right, with one point at each end of a piece, and its cracks apart from the points.
    CSpSuberi(SlipPath path, const SlidingMass& mass, int strength);
    // A trial of the search, which stands for the whole lower half of its circle on whatever ground it is sliced.
    static CSpSuberi OfTrial(const SlipCircle& circle, const SlidingMass& mass, int strength);

    // Whether it comes from the search: it has the strata's strength whatever the designated surface has.
    bool IsTrial() const { return m_bTrial; }
    int GetStyle(int i) const;
    int GetStrengthType(int i) const { return i < int(m_strength.size()) ? m_strength[i] : kStrata; }
    void SetStrengthSize(int size) { m_strength.resize(size, kStrata); }
    double GetY(double x) const override;

    // What is to be sliced; none for points that turn back.
    std::optional<SlipPath> Path() const;
    // The line as it is drawn.
    Points Outline() const;
    // The circle of the first arc; not set without one.
    CArc FirstArc() const;
    // Why an entered surface bounds no mass under a ground line, for the user; empty when it does.
    QString Problem(const Points& ground) const;
    // Moves its two ends vertically on to a ground line, as entry by mouse needs.
    void SnapEndsTo(const Points& ground);

    void DrawOn(Sketch& sketch, double lineWidth = 1) const override;

    // Whether the auxiliary slip surfaces are labelled A, B and C.
    static int GetShowABC();

private:
    SlipPath m_path; // empty for an entered surface
    bool m_bTrial = false;
    double m_dLeftCrack = 0.0;
    double m_dRightCrack = 0.0;
    std::vector<int> m_strength;
};
