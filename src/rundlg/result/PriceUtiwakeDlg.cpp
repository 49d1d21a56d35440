/*
 * Shows one plan's cost by category, looked up from its table entry at each showing, so SetCompare
 * and SetEntry have to come first.
 */
#include "rundlg/result/PriceUtiwakeDlg.h"

#include "common/HostApp.h"
#include "core/wall/CalcRet.h"
#include "rundlg/result/CostRows.h"

CPriceUtiwakeDlg::CPriceUtiwakeDlg(QWidget* parent) : CDialog("概算工事費(内訳表)表示", parent), m_grid(CostColumns())
{
    m_grid.SetVisibleRows(16);
    SetBody(Column{m_labelPlan, Item(m_grid).Grow(), CloseButton()});
    KeepStandardEnter();
}

void CPriceUtiwakeDlg::OnShowWindow(bool show)
{
    const COMP_DATA& entry = m_pCompare->m_Comp.at(m_nEntry);
    const CCalcRet* pRet = HostApp().GetDesign().GetCandidate(entry);
    // If the candidate is gone the dialog stays empty. The test also ensures that the case fetched
    // next exists.
    if (!show || !pRet)
        return;
    const CCase& source = *HostApp().GetCaseArray()->GetCase(entry.nCaseNo);
    m_labelPlan.SetPlainText(source.GetName() + "　" + pRet->m_strMethod + "　(10.0m当り)");
    FillCostGrid(m_grid, *pRet, source.m_RepeatCalc.m_bFence, source.m_bMarume1000 ? " 千円丸め " : "",
                 CostListing::kEveryCategory);
}
