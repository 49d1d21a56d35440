// The situations in which the stability of the slope is studied. They index CCase::m_bKentou and every result.
#pragma once

#include <QString>

inline constexpr int kExistingSlope = -1; // before the works; for a designated slip surface only
inline constexpr int kCompleted = 0;
inline constexpr int kExcavated = 1;
inline constexpr int kDeposited = 2;
inline constexpr int kEarthquake = 3;
inline constexpr int kCollapsed = 4;
inline constexpr int kSituations = 5;

// The situations stand on three grounds: 0 completed, 1 excavated, 2 with the deposit.
inline constexpr int kPlannedGrounds = 3;

constexpr int GroundOfSituation(int situation)
{
    return situation == kEarthquake ? kCompleted : situation == kCollapsed ? kDeposited : situation;
}

inline QString SituationName(int situation)
{
    constexpr const char* names[] = {"現況", "完成時", "仮設掘削時", "堆積時", "地震時", "崩壊土砂堆積時"};
    return names[situation + 1];
}
