/*
 * Builds one page for each studied load case of the chosen candidate and hands the same candidate
 * to the print dialog. The pages belong to m_pPage while the tab control shows them, and both are
 * emptied and filled together.
 */
#include "rundlg/stress/OuryokuSyousaListDlg.h"

#include "core/model/Case.h"
#include "core/wall/CalcRet.h"
#include "rundlg/stress/PrintOuryokuDlg.h"
#include "stage/Stage1.h"
#include "stage/StageManage.h"

COuryokuSyousaListDlg::COuryokuSyousaListDlg(QWidget* parent) : CDialog("応力度照査結果一覧表", parent)
{
    KeepStandardEnter();
    SetBody(Column{Item(m_Tab).Grow(), CloseButton({Button("印刷", [this] { OnPrint(false); }),
                                                    Button("WORD出力", [this] { OnPrint(true); })})});
}

void COuryokuSyousaListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Tabs go before the pages they show, here and in OnDestroy, since clearing m_pPage destroys
    // the pages.
    m_Tab.clear();
    m_pPage.clear();
    const CCalcRet* pRet = m_pCase->GetCalcRet(m_nIndex);
    if (!pRet)
        return;
    // The load cases that the candidate was calculated in, which are those that the design model studied then.
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        if (!pRet->IsStudied(kase))
            continue;
        auto& page = m_pPage.emplace_back(std::make_unique<COuryokuSyousaPageDlg>());
        // The page needs all three settings before it is shown, because it fills its grids at that
        // moment.
        page->SetCase(m_pCase);
        page->SetCalcRet(pRet);
        page->SetKase(kase);
        m_Tab.AddTab(*page, kLoadCaseTitles[kase]);
    }
    m_Tab.SetCurSel(0);
}

void COuryokuSyousaListDlg::OnDestroy()
{
    m_Tab.clear();
    m_pPage.clear();
}

void COuryokuSyousaListDlg::OnPrint(bool toWord)
{
    CCalcRet* pRet = m_pCase->GetCalcRet(m_nIndex);
    if (!pRet)
        return;
    if (m_pStage)
        m_pStage->SetPrintDataNum(m_nIndex);
    else
        CStageManage::SetPrintDataNum(m_nIndex);
    // Set before the print dialog opens, so that the choice of Word or printer is already in the
    // case.
    m_pCase->m_bPrnWord = toWord;
    CPrintOuryokuDlg dialog;
    dialog.SetCase(m_pCase);
    dialog.SetCalcRet(pRet);
    dialog.DoModal();
}
