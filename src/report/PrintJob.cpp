// The print job: which chapters a request selects, and their order.
#include "core/model/Case.h"
#include "core/slope/Situation.h"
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

    chapter(selected(PRNCHK_REPORT), &CStageManage::SetInsatuReport);
    chapter(selected(PRNCHK_ANTEI_MAIN), &CStageManage::SetInsatuAntei_Main);
    for (int kase = 0; kase < std::ssize(kLoadCaseFlags); ++kase)
        chapter(selected(kLoadCaseFlags[kase]), &CStageManage::SetInsatuAntei_Detail, kase);

    // The comparison table

    chapter(selected(PRNCHK_HIKAKU) || mode == PRNMODE_HIKAKU, &CStageManage::SetInsatuHikaku);
    chapter(selected(PRNCHK_TRIAL) || mode == PRNMODE_TRIAL, &CStageManage::SetInsatuTrial);

    // The detail, stresses and areas of one candidate

    const auto withScripts = [&](CStageManage*, auto write, auto... arguments) {
        m_pInsAll->SetSoejiFlag(1);
        std::invoke(write, this, arguments...);
        m_pInsAll->SetSoejiFlag(0);
    };
    if (mode == PRNMODE_SYOSAI) {
        chapter(true, withScripts, &CStageManage::SetInsatuSyosai, 0);
    } else if (mode == PRNMODE_OURYOKU) {
        chapter(m_pCase->GetPrnChk(PRNCHK_OURYOKU), withScripts, &CStageManage::SetInsatuSyosaiOuryoku, 0);
        // The stem's areas follow the stresses of the same candidate.
        chapter(m_pCase->GetPrnChk(PRNCHK_OURYOKU_AREA), withScripts, &CStageManage::SetInsatuAreaOuryoku);
    } else if (selected(PRNCHK_SYOSAI)) {
        chapter(true, withScripts, [&](CStageManage*) {
            SetInsatuSyosai(1);
            // Its stresses begin on a page of their own.
            m_bFirstSyou = false;
            SetInsatuSyosaiOuryoku(1);
        });
    }
    chapter(selected(PRNCHK_AREA), &CStageManage::SetInsatuArea);
    chapter(selected(PRNCHK_POCKET) || mode == PRNMODE_POCKET, &CStageManage::SetInsatuPocket);

    // The wall on fill, when it is asked for alone
    chapter(mode == PRNMODE_KOTEI, &CStageManage::SetInsatuAntei_Kotei);

    // The slope

    const bool slope = mode == PRNMODE_SELECT || mode == PRNMODE_SITEISUBERI || mode == PRNMODE_REPENKO;
    chapter(slope && (mode != PRNMODE_SELECT || m_pCase->GetPrnChk(PRNCHK_GAITEKI)), &CStageManage::SetInsatuGaiteki);
    // The details of the states share one count of headings.
    bool detailBegun = false;
    for (int state = kExistingSlope; state < kSituations; ++state) {
        if (!slope || !m_pCase->GetPrnChk(kSlopeStateFlags[state + 1]))
            continue;
        if (!std::exchange(detailBegun, true))
            InitSyou();
        if (!m_bFirstSyou)
            m_pInsAll->SetReturn();
        SetInsatuSlopeDetail(state);
        m_bFirstSyou = false;
    }

    // The wall on fill after all that the case asked for
    chapter(thenKotei && mode != PRNMODE_KOTEI, &CStageManage::SetInsatuAntei_Kotei);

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
