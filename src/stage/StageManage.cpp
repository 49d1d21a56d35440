/*
 * Creates the four stages, gives them the same case and selects the current one.
 */
#include "stage/StageManage.h"

#include "core/model/Case.h"
#include "stage/Stage0.h"
#include "stage/Stage1.h"
#include "stage/Stage2.h"
#include "stage/Stage3.h"

CStageManage::CStageManage()
    : m_pStage{std::make_unique<CStage0>(), std::make_unique<CStage1>(), std::make_unique<CStage2>(),
               std::make_unique<CStage3>()}
{
}

void CStageManage::SetCasePtr(CCase* pCase)
{
    for (const auto& stage : m_pStage)
        stage->SetCasePtr(pCase);
    m_pCase = pCase;
}

void CStageManage::SetKyoudoArray(CKyoudoArray* pArray)
{
    // The cast relies on the constructor's order, in which index 1 is the CStage1.
    static_cast<CStage1&>(*m_pStage[1]).SetKyoudoArray(pArray);
}

void CStageManage::ClearDlg()
{
    for (const auto& stage : m_pStage)
        stage->ClearDlg();
}

void CStageManage::SetComid(int stage, int id)
{
    // Out-of-range stages are clamped, 7 to 3 and -1 to 0, so Stage() has a valid index. The case
    // hears only of real changes.
    const int old = std::exchange(m_nStage, std::clamp(stage, 0, int(m_pStage.size()) - 1));
    m_nComid = id;
    if (m_pCase && old != m_nStage)
        m_pCase->OnStageChanged(old, m_nStage);
}
