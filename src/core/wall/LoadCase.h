// The numbers of the load cases.
#pragma once

inline constexpr int LOADCASE_USUAL = 0;          // normal
inline constexpr int LOADCASE_USUAL_TAISEKI = 1;  // normal, the pocket filled with deposit
inline constexpr int LOADCASE_JISIN = 2;          // earthquake
inline constexpr int LOADCASE_JISIN_TAISEKI = 3;  // earthquake with deposit
inline constexpr int LOADCASE_SYOUGEKI = 4;       // impact of the collapsing soil
inline constexpr int LOADCASE_HOUKAI_TAISEKI = 5; // the collapsed soil at rest
inline constexpr int LOADCASE_COUNT = 6;
inline constexpr int LOADCASE_HOUKAI_BUBUN = 6; // in figures only: the collapsed soil alone
inline constexpr int LOADCASE_KOTEI = 10;       // the wall on fill

// These take the seismic loads and settings; all others the normal ones.
constexpr bool IsJisinCase(int kase)
{
    return kase == LOADCASE_JISIN || kase == LOADCASE_JISIN_TAISEKI;
}

constexpr bool IsTaisekiCase(int kase)
{
    return kase == LOADCASE_USUAL_TAISEKI || kase == LOADCASE_JISIN_TAISEKI;
}

constexpr bool IsImpactCase(int kase)
{
    return kase == LOADCASE_SYOUGEKI || kase == LOADCASE_HOUKAI_TAISEKI;
}

class CProperty;

// The safety factor against sliding that a load case requires, and the factor on its allowable stresses.
double RequiredSlidingFs(const CProperty& constants, int kase);
double StressIncrease(const CProperty& constants, int kase);

// As dialogs and reports name them.
inline constexpr const char* kLoadCaseTitles[] = {"常時",           "常時(堆積時)", "地震時",
                                                  "地震時(堆積時)", "衝撃力作用時", "崩壊土砂堆積時"};
