// The rough cost of one plan of the comparison table, broken down by work category.
#pragma once

#include "core/model/Compare.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"

class CPriceUtiwakeDlg : public CDialog
{
public:
    explicit CPriceUtiwakeDlg(QWidget* parent = nullptr);

    void SetCompare(CCompare* pCompare) { m_pCompare = pCompare; }
    void SetEntry(int entry) { m_nEntry = entry; }

private:
    void OnShowWindow(bool show) override;

    CCompare* m_pCompare = nullptr;
    int m_nEntry = -1;
    CQ_Label m_labelPlan;
    CSpreadSheet m_grid;
};
