#include "rundlg/trial/RepeatCondDlg.h"

#include "common/HostMessages.h"
#include "stage/Stage1.h"

#include <QEvent>

CRepeatCondDlg::CRepeatCondDlg(QWidget* parent) : CDialog("繰り返し条件設定", parent)
{
    m_tab.AddTab(m_pageMethod, "計算方法の選択");
    m_tab.AddTab(m_pageRange, "可動範囲条件");
    m_tab.AddTab(m_pageZoukyou, "擁壁の増強方法");
    m_tab.AddTab(m_pageFence, "防護柵設置条件");
    SetBody(Column{Item(m_tab).Grow(),
                   CloseButton({Button("トライアル計算開始", [this] { OnStartCalc(); }), m_checkMovie})});
    // Written at once, as the pages write theirs, so that a dialog made anew shows it again.
    m_checkMovie.onClick = [this] { m_pCase->m_bMakeMovie = m_checkMovie.GetValue(); };
}

void CRepeatCondDlg::SetCase(CCase* pCase)
{
    m_pCase = pCase;
    for (CRepeatPage* page : Pages())
        page->SetCase(pCase);
}

void CRepeatCondDlg::OnShowWindow(bool show)
{
    if (!show)
        return;
    TakeForm();
    m_pCase->m_Repeat.ReplaceRange(m_pCase);
    m_checkMovie.SetValue(m_pCase->m_bMakeMovie);
    m_checkMovie.setToolTip(m_pCase->GetMovieFileName().toHtmlEscaped());
}

void CRepeatCondDlg::changeEvent(QEvent* event)
{
    CDialog::changeEvent(event);
    // The user may come back from reshaping the wall while this dialog stood open.
    if (event->type() == QEvent::ActivationChange && IsWindow() && isVisible() && isActiveWindow() && TakeForm())
        Pages()[m_tab.GetCurSel()]->Reload();
}

bool CRepeatCondDlg::TakeForm()
{
    const CForm& form = *m_pCase->m_FormCond.GetActiveForm();
    const CRepeat before = m_pCase->m_Repeat;
    m_pCase->m_Repeat.TakeForm(form);
    const int kind = std::exchange(m_nYohekiKind, form.GetActiveYohekiKind());
    return m_pCase->m_Repeat != before || kind != m_nYohekiKind;
}

void CRepeatCondDlg::OnStartCalc()
{
    // The wall's shape may have been edited while this dialog stood open.
    CRepeat& repeat = m_pCase->m_Repeat;
    TakeForm();
    if (repeat.m_bFence)
        CRepeatFenceDlg::SnapHeights(repeat);
    if (!m_pCase->CheckTrialSection() || !m_pCase->CheckTrialConditions())
        return;

    m_pCase->SetPriceInfo();
    ShowWindow(SW_HIDE);
    SendRefresh();
    SendCaseChanged();
    repeat.ReplaceRange(m_pCase);
    repeat.RoundRange();
    // The calculation itself takes the copy of the impact conditions, and drops the slope results that
    // rested on the old candidates. One that is refused or cancelled leaves all that as it was.
    if (!m_pStage->SetCalcData())
        ShowWindow(SW_SHOW);
}

void CRepeatCondDlg::OnOK()
{
    OnKeepEdits();
    CDialog::OnOK();
}

void CRepeatCondDlg::OnKeepEdits()
{
    m_pCase->m_Repeat.ReplaceRange(m_pCase);
}
