// The order of the pages on the stability of the slope.
#include "core/model/Case.h"
#include "print/InsAll3.h"
#include "stage/StageManage.h"

// Prints the slope pages by calling the section printers in a fixed order, with a SetReturn on the
// shared m_pInsAll between sections. The result and the final section follow each other without
// one.
void CStageManage::SetInsatuGaiteki()
{
    SetInsatuGaiteki_Main();
    m_pInsAll->SetReturn();
    SetInsatuGaiteki_1_Condition();
    m_pInsAll->SetReturn();
    SetInsatuGaiteki_2_Fs();
    m_pInsAll->SetReturn();
    SetInsatuGaiteki_3_Result();
    SetInsatuGaiteki_4_Final();
}

void CStageManage::SetInsatuSlopeDetail(int nState)
{
    SetInsatuDetail_1_Result(nState);
    m_pInsAll->SetReturn();
    // The SetReturn sits inside the branch, so a case without repeated calculation does not get
    // two in a row.
    if (m_pCase->IsRepeatCase()) {
        SetInsatuDetail_2_CalcRepeat(nState);
        m_pInsAll->SetReturn();
    }
    SetInsatuDetail_3_SliceList(nState);
    m_pInsAll->SetReturn();
    SetInsatuDetail_4_SliceTotal(nState);
    m_pInsAll->SetReturn();
    SetInsatuDetail_5_SliceName();
    m_pInsAll->SetReturn();
    SetInsatuDetail_6_SliceDetailTotal(nState);
}
