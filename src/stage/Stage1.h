// Stage 1: the conditions of the calculation, the trial calculation and its candidates.
#pragma once

#include "stage/StageBase.h"

#include <memory>

class CImpactDlg;
class CKyoudoArray;
class CRepeatCondDlg;

class CStage1 : public CStageBase
{
public:
    static inline int m_bImpactDlgShow = 0; // the impact dialog is open, also while it hides for a pick

    CStage1();
    ~CStage1() override;

    int GetStageNum() const override { return 1; }
    int DoCommand(int id) override;
    void ClearDlg() override;

    void Command101(); // repeat conditions
    void Command105(); // candidate list
    void Command109(); // wall shape
    void Command110(); // excavation
    void Command111(); // earth pressure
    void Command112(); // additional loads on the wall
    void Command113(); // impact and collapsed soil
    void Command114(); // stress check

    // Runs the trial calculation and shows its candidates. False when it was refused or cancelled.
    bool SetCalcData();

    void SetKyoudoArray(CKyoudoArray* pArray) { m_pKyoudoArray = pArray; }
    // The candidate whose detail or stress lists the next print request is about.
    void SetPrintDataNum(int index);

private:
    CKyoudoArray* m_pKyoudoArray = nullptr;
    std::unique_ptr<CRepeatCondDlg> m_pRepeatCondDlg;
    std::unique_ptr<CImpactDlg> m_pImpactDlg;
};
