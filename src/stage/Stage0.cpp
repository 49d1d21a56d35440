#include "stage/Stage0.h"

#include "common/HostMessages.h"
#include "core/model/Case.h"
#include "inputdlg/GenbaDlg.h"

int CStage0::DoCommand(int id)
{
    return RunCommand(this, id, {{2, &CStage0::Command002}, {7, &CStage0::Command007}});
}

void CStage0::Command002()
{
    CGenbaDlg dialog;
    dialog.SetCase(m_pCase);
    if (dialog.DoModal() == IDOK) {
        SendRefresh();
        SendToHost(WM_AREA_CHANGED);
    }
}

void CStage0::Command007()
{
    const bool recognised = m_pCase->CreateTisoPolyProc();
    m_pCase->SetCoordModified1(false);
    // The constants of the strata come next, as if the user had chosen that command.
    if (recognised)
        SendHostCommand(int(SendToHost(WM_GET_STAGE_COMMAND, 0, 8)));
}
