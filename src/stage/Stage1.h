// Stage 1: the conditions of the calculation, the trial calculation and its candidates.
#pragma once

#include "stage/StageBase.h"

class CKyoudoArray;

class CStage1 : public CStageBase
{
public:
    int GetStageNum() const override { return 1; }
    int DoCommand(int id) override;

    void SetKyoudoArray(CKyoudoArray* pArray) { m_pKyoudoArray = pArray; }
    // The candidate whose detail or stress lists the next print request is about.
    void SetPrintDataNum(int index);

private:
    CKyoudoArray* m_pKyoudoArray = nullptr;
};
