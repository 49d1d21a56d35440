// The page that chooses what the trial calculation varies.
#pragma once

#include "rundlg/trial/RepeatPage.h"

class CRepeatMethodDlg : public CRepeatPage
{
public:
    CRepeatMethodDlg();

private:
    void DoDataExchange(CDataExchange& dx) override { dx(m_radioMethod, Repeat().m_nMethod); }

    CRadioGroup m_radioMethod{"概略検討", "最適位置の検討(高さ固定)", "最適壁高の検討(位置固定)"};
};
