// The modeless dialog in which the trial (repeated) calculation is set up and started.
#pragma once

#include "rundlg/trial/RepeatFenceDlg.h"
#include "rundlg/trial/RepeatMethodDlg.h"
#include "rundlg/trial/RepeatRangeDlg.h"
#include "rundlg/trial/RepeatZoukyouDlg.h"

class CStage1;

class CRepeatCondDlg : public CDialog
{
public:
    explicit CRepeatCondDlg(QWidget* parent = nullptr);

    void SetCase(CCase* pCase);
    void SetStage(CStage1* pStage) { m_pStage = pStage; }

private:
    void OnShowWindow(bool show) override;
    void OnOK() override;
    void OnStartCalc();

    CCase* m_pCase = nullptr;
    CStage1* m_pStage = nullptr;
    CRepeatMethodDlg m_pageMethod;
    CRepeatRangeDlg m_pageRange;
    CRepeatZoukyouDlg m_pageZoukyou;
    CRepeatFenceDlg m_pageFence;
    CTabCtrl m_tab;
    CCheckBox m_checkMovie{"動画ファイルを作成"};
};
