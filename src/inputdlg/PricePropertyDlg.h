// How the subtotals of the rough cost are shown. However the dialog is closed, the choice holds.
#pragma once

#include "platform/widgets/Dialog.h"

class CPrice;

class CPricePropertyDlg : public CDialog
{
public:
    explicit CPricePropertyDlg(QWidget* parent = nullptr);
    void SetData(CPrice* pPrice) { m_pPrice = pPrice; }

private:
    void DoDataExchange(CDataExchange& dx) override;
    void OnDestroy() override { UpdateData(true); }

    CPrice* m_pPrice = nullptr;
    CRadioGroup m_subtotals{"小計を 千円 で丸めて表示する （切り捨て）", "小計を 円 で表示する （丸めなし）"};
};
