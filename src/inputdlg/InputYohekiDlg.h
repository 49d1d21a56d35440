// The wall (yoheki) shape dialog: which wall is designed, and its dimensions. It edits a copy of all the forms.
#pragma once

#include "inputdlg/YohekiKindDlg.h"
#include "inputdlg/YohekiSizeDlg.h"

class CCase;

class CInputYohekiDlg : public CDialog
{
public:
    // Which walls are offered.
    enum Mode {
        kAnyWall,
        kOnFill,     // no facing, and no leaning wall with a head
        kUnderImpact // no facing and no crib wall
    };
    static Mode ModeFor(const CCase& site);

    explicit CInputYohekiDlg(QWidget* parent = nullptr);
    void SetFormCond(CFormCond* pFormCond) { m_pFormCond = pFormCond; }
    void SetMode(int mode) { m_kindPage.SetMode(mode); }

private:
    void OnInitDialog() override { m_Work = *m_pFormCond; }
    void OnOK() override;

    CFormCond* m_pFormCond = nullptr;
    CFormCond m_Work;
    CTabCtrl m_tab;
    CYohekiKindDlg m_kindPage{m_Work};
    CYohekiSizeDlg m_sizePage{m_Work};
};
