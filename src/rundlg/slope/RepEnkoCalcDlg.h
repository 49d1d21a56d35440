// The search over circular arcs: it starts the search, lists the trials that pass the filter with their factors in the
// five situations, shows for each situation the least factor against the planned one, shows the selected row's slip
// surface in the view, and sends the report to print or to Word. The list is drawn from the engine's own, so that
// hundreds of thousands of trials open, sort and filter at once.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CRepEnkoCalcDlg : public CDialog
{
public:
    explicit CRepEnkoCalcDlg(QWidget* parent = nullptr);

    void SetCase(CCase* pCase) { m_pCase = pCase; }
    void SetViewInf(ViewInf* pView) { m_pView = pView; }
    void SetRepEngine(CStg1RepEngine* pEngine) { m_pEngine = pEngine; }

    // What the buttons and the list's titles do.
    void OnStartCalc();
    void OnFilter();
    // After the engine's filter has changed.
    void ApplyFilter();
    // The list's column 1 to 8 by a click on its title: again on the same column turns the order round.
    void OnSortColumn(int col);
    // Whether the user has run the search or accepted a filter, and so chosen the search over the designated surface.
    bool HasChosenSearch() const { return m_bChosenSearch; }

private:
    void OnInitDialog() override;
    void OnDestroy() override;

    void ShowState();
    void DispCondition();
    void DispTitle();
    void DispSpreadData(int rebuild);
    void DispMinFs();
    GridCell CellAt(int col, int row) const;
    bool SortData();
    // The row of a trial in the list, or 0.
    int FindRow(int id) const;
    // The id of the trial in the active row; -1 for none.
    int ActiveId() const;
    void SelectRow(int row);
    // The trial's slip surface of a situation, or for one below 0 the first situation that has one.
    void ShowSlipFace(int index, int situation);
    void OnPrint(bool toWord);

    CCase* m_pCase = nullptr;
    ViewInf* m_pView = nullptr;
    CStg1RepEngine* m_pEngine = nullptr;
    const TrialList* m_pList = nullptr;
    int m_nSortCol = 0;
    bool m_bSortDesc = false;
    bool m_bChosenSearch = false;

    CQ_Label m_staticCond;
    CQ_Label m_labelGuide{"「計算開始」ボタンをクリックすると計算をはじめます。"};
    CQ_Label m_staticCount;
    CSpreadSheet m_gridMinFs;
    CQ_Label m_labelMinimum; // the filter that the minima were taken under
    CSpreadSheet m_gridResult;
    CButton m_btnPrint{"報告書印刷"};
    CButton m_btnWord{"WORD出力"};
};
