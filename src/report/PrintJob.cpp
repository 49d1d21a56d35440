// The print job: which chapters a request selects, and their order.
#include "core/model/Case.h"
#include "print/InsAll3.h"
#include "report/PrintModes.h"
#include "report/Sheet.h"

void CStageManage::SetInsatu(CInsAll3* pInsAll, bool thenKotei)
{
    m_pInsAll = pInsAll;
    m_bFirstSyou = true;
    InitInsatu();
    m_pInsAll->SetStart(&m_PrnData, m_strPrnPath);

    const int mode = m_pCase->m_nPrnMode;
    const auto selected = [&](PrintFlag flag) { return mode == PRNMODE_SELECT && m_pCase->GetPrnChk(flag); };
    const auto chapter = [&](bool wanted, auto write, auto... arguments) {
        if (!wanted)
            return;
        InitSyou();
        if (!m_bFirstSyou)
            m_pInsAll->SetReturn();
        std::invoke(write, this, arguments...);
        m_bFirstSyou = false;
    };

    // The design report

    for (int kase = 0; kase < std::ssize(kLoadCaseFlags); ++kase)
        chapter(selected(kLoadCaseFlags[kase]), &CStageManage::SetInsatuAntei_Detail, kase);

    // The comparison table

    chapter(selected(PRNCHK_TRIAL) || mode == PRNMODE_TRIAL, &CStageManage::SetInsatuTrial);

    // The detail, stresses and areas of one candidate

    chapter(selected(PRNCHK_POCKET) || mode == PRNMODE_POCKET, &CStageManage::SetInsatuPocket);

    // The wall on fill
    chapter(mode == PRNMODE_KOTEI || thenKotei, &CStageManage::SetInsatuAntei_Kotei);

    // The slope

    m_pInsAll->SetEnd();
}

void CStageManage::InitInsatu()
{
    m_strPrnPath = TemplateFolder();
    InitSyou();
}

void CStageManage::InitSyou()
{
    if (m_pInsAll)
        m_pInsAll->m_nSyouCount.fill(0);
}

bool CStageManage::IsPrintToWord() const
{
    return m_pCase && m_pCase->m_bPrnWord;
}

void CStageManage::KaiPage(int n)
{
    if (n == 0)
        m_pInsAll->SetSpace(600, 0);
    m_pInsAll->SetReturn();
}

void CStageManage::PrintGyokan(int n)
{
    Sheet(*this, "Gyokan.qfm").Emit(n);
}
