// What the chapters of the stability (antei) report print: one result, with the wall and the conditions behind it.
#pragma once

#include "core/model/Impact.h"
#include "core/wall/CalcRet.h"
#include "core/wall/Kotei.h"

struct AnteiCase {
    static constexpr int kWholeWall = -1;

    int kase;
    const CAntei& antei;
    const CForm& form; // at a check position, the piece above it
    const CProperty& constants;
    CCalcCond earth;
    CKajuCond loads;                // those that the load case was calculated with: no surcharges where they do not act
    const CCalcRet* pRet = nullptr; // none for the wall on fill
    const CImpact* pImpact = nullptr; // the conditions of the collapse as calculated; none for the wall on fill
    int pos = kWholeWall;             // else a check position of the stem

    // A load case of the whole wall of the examined candidate, which must exist.
    static AnteiCase Examined(const CCase& source, int kase);
    // The wall on fill: fill-type earth pressure without cohesion, and its one surcharge, behind the crest.
    static AnteiCase OnFill(const CKotei& kotei, const CProperty& constants);
    // The same load case for the stem above a check position.
    AnteiCase AtStem(int position) const;

    bool IsSeismic() const { return IsJisinCase(kase); }
    // The cohesion setting of the load case: 0 none, 1 C·l, 2 also the crack depth.
    int Cohesion() const { return earth.m_nNenchaku[IsSeismic() ? 1 : 0]; }
    int WallNumber() const { return form.GetYohekiNum(); }
};
