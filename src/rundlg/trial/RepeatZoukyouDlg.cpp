/*
 * Lets the user pick one of four dimensions to grow and edit its range and pitch, which are kept
 * in the repeat conditions of the case. Load copies the stored values to the controls and then
 * opens only the chosen row, so it runs again after a new choice or an accepted wall shape. Edits
 * reach the case field by field as the focus leaves them, once the range is known to be in order.
 */
#include "rundlg/trial/RepeatZoukyouDlg.h"

#include "inputdlg/InputYohekiDlg.h"

// Both ends of a range share one entry of kZoukyouEnd; only the pitch has its own.
CRepeatZoukyouDlg::RangeFields::RangeFields(int row)
    : std::array<CQ_Edit, 3>{CQ_Edit(CRepeat::kZoukyouEnd[row]), CQ_Edit(CRepeat::kZoukyouEnd[row]),
                             CQ_Edit(CRepeat::kZoukyouPitch[row])}
{
}

CRepeatZoukyouDlg::CRepeatZoukyouDlg()
{
    SetBody(
        Group{"安定計算が”OUT”だった場合の検討条件",
              Column{Choice(CRepeat::kFrontGradient, "N1 = 1:", "増分ピッチ N1=", ""),
                     Choice(CRepeat::kBackGradient, "N2 = 1:", "増分ピッチ N2=", ""),
                     Choice(CRepeat::kCrestWidth, "B1 =", "増分ピッチ B1=", "(m)"),
                     Choice(CRepeat::kDepth, "W1 =", "増分ピッチ W1=", "(m)"),
                     Row{Warning(kOptionalNote), Stretch(), Button("擁壁形状の確認", [this] { OnConfirmForm(); })}}});
    m_radioZoukyou.onClick = [this] { OnChoose(); };
}

Item CRepeatZoukyouDlg::Choice(int row, const QString& symbol, const QString& pitch, const QString& unit)
{
    RangeFields& fields = m_edit[row];
    // Row and field are captured by value because the handlers run long after this loop has ended.
    for (int field = CRepeat::kFrom; field <= CRepeat::kPitch; ++field)
        fields[field].onKillFocus = [this, row, field] { OnKillFocus(row, field); };
    const auto sized = [](const QString& caption, int width, Qt::Alignment alignment) {
        auto* label = new CQ_Label(caption);
        label->setMinimumWidth(width);
        label->setAlignment(alignment | Qt::AlignVCenter);
        return label;
    };
    // The minimum widths line the four rows up; a gradient's empty unit still takes its 24.
    return Column{m_radioZoukyou[row],
                  Row{sized(symbol, 84, Qt::AlignRight), fields[CRepeat::kFrom], "～", fields[CRepeat::kTo],
                      sized(unit, 24, Qt::AlignLeft), sized(pitch, 130, Qt::AlignRight), fields[CRepeat::kPitch], unit},
                  Space(14)};
}

void CRepeatZoukyouDlg::DoDataExchange(CDataExchange& dx)
{
    dx(m_radioZoukyou, Repeat().m_nZoukyou);
    for (int row = 0; row < m_radioZoukyou.GetCount(); ++row) {
        for (int field = CRepeat::kFrom; field <= CRepeat::kPitch; ++field)
            dx(m_edit[row][field], Repeat().m_dZoukyou[row][field]);
    }
}

void CRepeatZoukyouDlg::Load()
{
    const int kind = m_pCase->m_FormCond.GetActiveForm()->GetActiveYohekiKind();
    // A reference into the case: the fallback to the front gradient is stored, not merely shown.
    // It has to precede UpdateData, which sends the choice to the radio buttons.
    int& chosen = Repeat().m_nZoukyou;
    if (!CRepeat::CanStrengthen(chosen, kind))
        chosen = CRepeat::kFrontGradient;
    UpdateData(false);
    for (int row = 0; row < m_radioZoukyou.GetCount(); ++row) {
        m_radioZoukyou[row].setEnabled(CRepeat::CanStrengthen(row, kind));
        // Even in the chosen row the end that FormEnd names for this wall kind stays locked.
        for (int field = CRepeat::kFrom; field <= CRepeat::kPitch; ++field)
            m_edit[row][field].SetEnable(row == chosen && field != CRepeat::FormEnd(row, kind));
    }
    // Reports a range that is already reversed when it is loaded, before any edit.
    CheckOrder(chosen);
}

void CRepeatZoukyouDlg::OnChoose()
{
    // Stored first, since Load takes the choice from the case and would otherwise bring the old
    // one back.
    Repeat().m_nZoukyou = m_radioZoukyou.GetValue();
    Load();
}

void CRepeatZoukyouDlg::OnKillFocus(int row, int field)
{
    CQ_Edit& edit = m_edit[row][field];
    // A pitch has no order to keep. With a range of 0.3 to 0.5, entering 0.6 as its start is
    // refused and the case keeps 0.3.
    if (field == CRepeat::kPitch || CheckOrder(row))
        Repeat().m_dZoukyou[row][field] = edit.GetValue();
    else
        edit.Refuse();
}

bool CRepeatZoukyouDlg::CheckOrder(int row)
{
    CQ_Edit& from = m_edit[row][CRepeat::kFrom];
    CQ_Edit& to = m_edit[row][CRepeat::kTo];
    // A range with a blank end passes, and so does one whose ends are equal.
    if (!HasValues(from.GetValue(), to.GetValue()) || from.GetValue() <= to.GetValue())
        return true;
    AfxMessageBox(kReversedRange);
    (to.isEnabled() ? to : from).setFocus();
    return false;
}

void CRepeatZoukyouDlg::OnConfirmForm()
{
    CInputYohekiDlg dialog;
    dialog.SetFormCond(&m_pCase->m_FormCond);
    dialog.SetMode(CInputYohekiDlg::ModeFor(*m_pCase));
    if (dialog.DoModal() == IDOK) {
        // The accepted shape may be of another kind, so Load follows to work out again which rows
        // are open.
        Repeat().TakeForm(*m_pCase->m_FormCond.GetActiveForm());
        Load();
    }
}
