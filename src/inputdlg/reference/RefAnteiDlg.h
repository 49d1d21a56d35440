// The formulas of the slope's safety factor, and the customary planned factors. It changes nothing.
#pragma once

#include "platform/widgets/Dialog.h"

// Under normal conditions (jouji).
struct CRefAnteiJoujiDlg : CPage {
    CRefAnteiJoujiDlg();
};

// Under earthquake (jisin).
struct CRefAnteiJisinDlg : CPage {
    CRefAnteiJisinDlg();
};

// The planned safety factor (anzenritu).
struct CRefAnteiAnzenrituDlg : CPage {
    CRefAnteiAnzenrituDlg();
};

class CRefAnteiDlg : public CDialog
{
public:
    explicit CRefAnteiDlg(QWidget* parent = nullptr);

private:
    CTabCtrl m_tab;
    CRefAnteiJoujiDlg m_pageJouji;
    CRefAnteiJisinDlg m_pageJisin;
    CRefAnteiAnzenrituDlg m_pageAnzenritu;
};
