// The list of the candidates of a trial calculation. The user sorts it, looks at a candidate in the view, ticks one
// for checking and adopts some for the comparison table.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CStage1;

class CRepCalcDlg : public CDialog
{
public:
    explicit CRepCalcDlg(QWidget* parent = nullptr);

    void SetCase(CCase* pCase) { m_pCase = pCase; }
    void SetStage(CStage1* pStage) { m_pStage = pStage; }

private:
    void OnInitDialog() override;
    void OnDestroy() override;

    // The index in the case of the candidate in a row; -1 for none.
    int IndexAt(int row) const { return row >= 1 && row <= int(m_listed.size()) ? m_listed[row - 1] : -1; }
    GridCell CellAt(int col, int row) const;
    void FillList();
    void Select(int row);

    void OnClick(int col, int row);
    void OnSort(int col);
    void OnAdopt(CCalcRet& candidate);
    void OnExamine(CCalcRet& candidate);
    void OnDispSetting();
    void OnDetail();

    CCase* m_pCase = nullptr;
    CStage1* m_pStage = nullptr;
    std::vector<int> m_listed; // the candidates that the filters let through
    // Sorting moves the candidates' indices, not the candidates themselves.
    const CCalcRet* m_pExamAtOpening = nullptr;
    bool m_bAscending = false;

    CSpreadSheet m_grid;
    CQ_Label m_labelAdopted;
    CQ_Label m_labelListed;
    CQ_Label m_labelReason{"", kRed};
    CButton m_btnDetail{"詳細情報"};
    CButton m_btnPrint{"一覧印刷"};
    CButton m_btnWord{"WORD出力"};
};
