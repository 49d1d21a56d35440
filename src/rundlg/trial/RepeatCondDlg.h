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
    void changeEvent(QEvent* event) override;
    // The start of the height range and one end of each strengthening row are the active wall's own dimensions.
    // True when they, or the wall's kind, have changed since it was last called.
    bool TakeForm();
    // In the order of the tabs.
    std::array<CRepeatPage*, 4> Pages() { return {&m_pageMethod, &m_pageRange, &m_pageZoukyou, &m_pageFence}; }
    void OnOK() override;
    void OnKeepEdits() override;
    void OnStartCalc();

    CCase* m_pCase = nullptr;
    CStage1* m_pStage = nullptr;
    int m_nYohekiKind = -1; // of the active wall
    CRepeatMethodDlg m_pageMethod;
    CRepeatRangeDlg m_pageRange;
    CRepeatZoukyouDlg m_pageZoukyou;
    CRepeatFenceDlg m_pageFence;
    CTabCtrl m_tab;
    CCheckBox m_checkMovie{"動画ファイルを作成"};
};
