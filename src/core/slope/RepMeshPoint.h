// The result of one slip surface in the five situations: a trial of the search, or the designated slip surface.
#pragma once

#include "core/slope/SafetyFactor.h"
#include "core/slope/Situation.h"
#include "core/slope/SuberiWork.h"

class CRepMeshPoint
{
public:
    // What GetKeyValue and CStg1RepEngine::SortSerial select. The factor of situation k is kKeyFs + k.
    enum Key { kKeyDepth = 10, kKeyId, kKeyX, kKeyY, kKeyRadius, kKeyFs };

    int m_nId = -1; // its place in the order of the search
    double m_dCenterX = NO_VALUE;
    double m_dCenterY = NO_VALUE;
    double m_dRadius = NO_VALUE;
    // Unrounded, so show it rounded down. kNoFactor (0) where there is none, kNoResistance (-1) where nothing holds.
    std::array<double, kSituations> m_dFs{};
    std::array<double, kSituations> m_dSumS{};
    std::array<double, kSituations> m_dSumT{}; // Σ(T + Te)
    std::array<double, kSituations> m_dDepth{};
    std::array<CSpSuberiWork, kSituations> m_SuberiWork; // of a trial only

    void Store(int situation, const SliceForces& totals, double depth)
    {
        m_dFs[situation] = totals.Factor();
        m_dSumS[situation] = totals.s;
        m_dSumT[situation] = totals.Driving();
        m_dDepth[situation] = depth;
    }
    bool HasFactor(int situation) const { return m_dFs[situation] != kNoFactor; }
    // Whether it takes the place of the critical trial so far, if any: the lesser factor, then the deeper, then itself.
    bool Displaces(const CRepMeshPoint* critical, int situation) const
    {
        if (!critical || m_dFs[situation] != critical->m_dFs[situation])
            return !critical || m_dFs[situation] < critical->m_dFs[situation];
        return m_dDepth[situation] >= critical->m_dDepth[situation];
    }
    double GetDepth(int situation) const { return m_dDepth[situation]; }
    double GetKeyValue(int key, int situation = 0) const;
    // The restraint force that a planned factor calls for; NO_VALUE without a factor.
    double GetPr(int situation, double planned, bool inDenominator) const
    {
        return HasFactor(situation) ? RestraintForce(m_dSumS[situation], m_dSumT[situation], planned, inDenominator)
                                    : NO_VALUE;
    }
};

static_assert(sizeof(CRepMeshPoint) <= 400, "a search holds up to two million trials");

inline double CRepMeshPoint::GetKeyValue(int key, int situation) const
{
    switch (key) {
    case kKeyDepth:
        return m_dDepth[situation];
    case kKeyId:
        return m_nId;
    case kKeyX:
        return m_dCenterX;
    case kKeyY:
        return m_dCenterY;
    case kKeyRadius:
        return m_dRadius;
    default:
        return key >= kKeyFs && key < kKeyFs + kSituations ? m_dFs[key - kKeyFs] : NO_VALUE;
    }
}
