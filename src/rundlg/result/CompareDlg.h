// The comparison table of plans: which of the adopted candidates of all cases it prints and in which order, the plan
// that is finally adopted, the title, and each plan's name and comment. It edits the table and the candidates live.
#pragma once

#include "core/model/Compare.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

#include <QPlainTextEdit>

class CCalcRet;

class CCompareDlg : public CDialog
{
public:
    explicit CCompareDlg(QWidget* parent = nullptr);

    void SetCompare(CCompare* pCompare) { m_pCompare = pCompare; }

    void DispData();
    void EditControl();
    void DispCompNum();

private:
    void OnInitDialog() override;
    void OnShowWindow(bool show) override;

    // For an entry in use; none for an entry whose case or candidate is gone.
    CCalcRet* Plan(int entry) const;
    void OnTick(int entry, bool ticked);
    void OnOrder(int entry);
    void OnChoose(int entry);
    void OnEdit(int entry);
    void OnBreakdown();

    CCompare* m_pCompare = nullptr;
    int m_nChosen = -1; // the entry of the finally adopted plan
    CQ_Edit m_editTitle{CCompare::kTitle};
    CSpreadSheet m_grid;
    CButton m_btnPrint{"印刷"};
    CButton m_btnWord{"WORD出力"};
    CButton m_btnBreakdown{"工事費内訳"};
};

// The name and the comment of one plan.
class CCompareEditDlg : public CDialog
{
public:
    explicit CCompareEditDlg(QWidget* parent = nullptr);

    void SetCompare(CCompare* pCompare) { m_pCompare = pCompare; }
    void SetIndex(int entry) { m_nIndex = entry; }

private:
    void OnShowWindow(bool show) override;
    void OnOK() override;

    CCompare* m_pCompare = nullptr;
    int m_nIndex = -1;
    CCalcRet* m_pPlan = nullptr;
    CQ_Edit m_editMethod{TextField(30)};
    QPlainTextEdit* m_editComment;
    QString m_accepted; // the comment as long as it may be
};
