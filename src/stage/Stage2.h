// Stage 2: the check of the pocket volume behind the examined candidate.
#pragma once

#include "stage/StageBase.h"

#include <memory>

class CPocketSyousaDlg;

class CStage2 : public CStageBase
{
public:
    CStage2();
    ~CStage2() override;

    int GetStageNum() const override { return 2; }
    int OnUseDragScroll() const override { return 0; }
    int DoCommand(int id) override;
    void ClearDlg() override;

    void Command201(); // the pocket-volume check

private:
    std::unique_ptr<CPocketSyousaDlg> m_pPocketSyousaDlg;
};
