/*
 * Edits the additional loads of a case for the normal and the seismic state side by side. SetCase
 * has to come before the dialog opens, since OnInitDialog copies from the case and gives each
 * panel a pointer into m_Work.
 */
#include "inputdlg/AddKajuDlg.h"

#include "core/model/Case.h"

CAddKajuDlg::CAddKajuDlg(QWidget* parent) : CDialog("擁壁にかかる追加荷重", parent)
{
    SetBody(Column{Row{Group{"常時", m_panels[0]}.Grow(), Group{m_groupQuake, m_panels[1]}.Grow()}, NameReminder(),
                   Row{Picture("wall-loads"),
                       Paragraph("■ 作用位置\n"
                                 "天端幅の 1／0 は天端の前端、1／1 は後端です。\n"
                                 "壁高の 1／0 は底面、1／1 は天端の高さです。\n\n"
                                 "■ 符号\n"
                                 "鉛直成分は下向き、水平成分は前面へ向かう向きを正とします。\n"
                                 "壁高で位置を指定した荷重は、水平成分をマイナスで入力すると擁壁の前面に作用します。\n"
                                 "天端幅で位置を指定した荷重は、鉛直成分をマイナスで入力すると擁壁の底面に作用します。",
                                 310)
                           .Align(Qt::AlignTop)},
                   OkCancel()});
}

void CAddKajuDlg::OnInitDialog()
{
    m_Work = m_pCase->m_KajuCond;
    for (int side = 0; side < 2; ++side)
        m_panels[side].SetCondition(&m_Work[side]);
    // Without an earthquake the group is only disabled; its loads stay in m_Work and OK writes
    // them back unchanged.
    m_groupQuake.setEnabled(m_pCase->m_bJisin);
}

void CAddKajuDlg::OnOK()
{
    m_pCase->m_KajuCond = m_Work;
    EndDialog(IDOK);
}
