#include "stage/Stage3.h"

#include "inputdlg/AnteiConditionDlg.h"

int CStage3::DoCommand(int id)
{
    return RunCommand(this, id, {{1, &CStage3::Command301}});
}

void CStage3::Command301()
{
    CAnteiConditionDlg dialog;
    dialog.SetCase(m_pCase);
    dialog.DoModal();
}
