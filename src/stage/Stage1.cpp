#include "stage/Stage1.h"

#include "stage/StageManage.h"

int CStage1::DoCommand(int id)
{
    return RunCommand(this, id, {});
}

void CStage1::SetPrintDataNum(int index)
{
    CStageManage::SetPrintDataNum(index);
}
