// The calculators of the three formulas, and the driver that gives safety factors and back-calculated strengths.
#pragma once

#include "core/slope/SliceList.h"

class CCalcBase
{
public:
    virtual ~CCalcBase() = default;

    // Its SlopeFormula::Kind.
    virtual int WhatKind() const { return -1; }
    virtual QString WhatName() const { return {}; }
    // Fills the terms and totals of a list and answers its factor.
    double CalcCore(CSliceList& slices) const;
};

class CCalcFellenius : public CCalcBase
{
public:
    int WhatKind() const override { return SlopeFormula::kFellenius; }
    QString WhatName() const override { return "Fellenius法"; }
};

class CCalcFelleniusRevise : public CCalcBase
{
public:
    int WhatKind() const override { return SlopeFormula::kModifiedFellenius; }
    QString WhatName() const override { return "修正Fellenius法"; }
};

class CCalcFelleniusOld : public CCalcBase
{
public:
    int WhatKind() const override { return SlopeFormula::kFelleniusWidth; }
    QString WhatName() const override { return "Fellenius法（経験式）"; }
};

// Wherever a slice list is passed, none stands for the driver's own. CreateCalc comes first.
class CCalcDriver
{
public:
    // Takes the case and the calculator of its formula.
    void CreateCalc(const CCase* pCase);
    int WhatKind() const { return m_pCalc->WhatKind(); }
    QString WhatName() const { return m_pCalc->WhatName(); }

    // Slices the case's slip surface in a situation; -1 is the existing ground.
    CSliceList* CreateSliceList(int situation);
    // The same on a ground line, as CSliceList::CreateSlice2 does.
    CSliceList* CreateSliceList(const CShape* pGround, int = 0);
    CSliceList* GetSliceList() { return &m_slices; }
    // False when the slip surface of the driver's list runs through the wall (yoheki).
    bool CheckNotYouheki(const CShapeArray* = nullptr) const { return m_slices.GetFault() != SlipFault::kThroughWall; }

    // The factor of a list, and the restraint force for a planned factor. For the completed slope `fsQuake` and
    // `prQuake` are those of the same surface in the earthquake; elsewhere there are none. Any result may be left out.
    void KeisanFsPr(double* fs, double* fsQuake, double* pr, double* prQuake, double planned, double plannedQuake,
                    CSliceList* pList = nullptr, double* sumS = nullptr, double* sumT = nullptr, int = -1);

    // The one C, or tanφ, along the whole surface that gives a factor; NO_VALUE when it would be negative.
    double KeisanCFromTF(const CSliceList* pList, double tanPhi, double fs, int = 0) const;
    double KeisanTFFromC(const CSliceList* pList, double c, double fs, int = 0) const;
    // The ends of the line of all strengths that give a factor: C without friction, and tanφ without cohesion.
    void KeisanReverse(const CSliceList* pList, double* c0, double* tanPhi0, double fs, int = 0) const;

private:
    const CCase* m_pCase = nullptr;
    std::shared_ptr<const CCalcBase> m_pCalc = std::make_shared<CCalcBase>();
    CSliceList m_slices;
};
