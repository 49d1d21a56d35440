// The slip surface (suberi) of one trial in one situation, kept small because a search holds millions.
#pragma once

#include "core/slope/SlipPath.h"

#include <memory>

class CSpSuberi;
class ViewInf;
struct SlidingMass;

class CSpSuberiWork
{
public:
    CSpSuberiWork() = default;
    CSpSuberiWork(const SlipCircle& circle, const SlidingMass& mass);

    static constexpr int WhatKind() { return 8; }
    bool IsEmpty() const { return m_circle.r <= 0.0; }
    // Whether an end lies above the centre and is closed by a vertical.
    bool IsOverhang() const { return m_leftCrack > 0.0f || m_rightCrack > 0.0f; }
    // The sections that have a strength of their own: the one arc.
    int GetStrengthSize() const { return IsEmpty() ? 0 : 1; }

    // As a shape, with no points when the trial has no factor. A strength type of -1 stands for the strata's.
    std::unique_ptr<CSpSuberi> TransSpSlide(int strengthType = -1) const;
    void Draw(ViewInf* pVif, int bBold = 0, int point1 = -1, int point2 = -1) const;

private:
    SlipCircle m_circle;
    // These only place the drawing: slices are cut from the circle. The ends are measured from the centre.
    float m_left = 0.0f, m_right = 0.0f;
    float m_leftCrack = 0.0f, m_rightCrack = 0.0f;
};
