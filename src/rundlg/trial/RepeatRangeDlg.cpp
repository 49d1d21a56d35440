/*
 * Edits the ranges of position and height that the trial calculation runs through. The groups are
 * built once in the constructor, and Load shows those that the method in the case calls for: X and
 * height for the rough one, X and Y for the best position, a fixed point and height for the best
 * height. An edit passes through DoDataExchange into the case, and Load then shows the case again.
 */
#include "rundlg/trial/RepeatRangeDlg.h"

#include "common/DialogPictures.h"

CRepeatRangeDlg::CRepeatRangeDlg()
{
    SetBody(Column{Group{m_groupPosition, Row{Item(m_picturePosition).Align(Qt::AlignTop), Space(12),
                                              Column{PositionX(), Panel{m_panelY, PositionY()}}}},
                   Group{m_groupHeight, Row{m_pictureHeight, Space(12), Height()}},
                   Group{m_groupFixedPoint, Row{m_pictureFixedPoint, Space(12), FixedPoint()}}});
    // The wall's own height is entered with its shape.
    m_editHFrom.SetEnable(false);
    m_editFixedH.SetEnable(false);
    m_editHTo.onKillFocus = [this] { OnKillFocusHeightTo(); };
}

Item CRepeatRangeDlg::PositionX()
{
    return Form{{{}, Button("マウスによる範囲指定", [this] { OnPick(kPickX); })},
                {"X座標の範囲", Row{m_editXFrom, "(m) ～", m_editXTo, "(m)"}},
                {"X軸の増加ピッチ", Row{m_editXPitch, "(m)"}},
                {Warning(kOptionalNote).Span(2)},
                {Warning("ただし、X座標は必ず入力してください。").Span(2)}};
}

Item CRepeatRangeDlg::PositionY()
{
    return Form{{{}, Button("マウスによる範囲指定", [this] { OnPick(kPickY); })},
                {"Y座標の範囲", Row{m_editYFrom, "(m) ～", m_editYTo, "(m)"}},
                {"Y軸の減少ピッチ", Row{m_editYPitch, "(m)"}},
                {Warning(kOptionalNote).Span(2)},
                {Warning("ただし、Y座標の一点目は必ず入力してください。").Span(2)},
                {"擁壁高", Row{m_editFixedH, "(m)"}}};
}

Item CRepeatRangeDlg::Height()
{
    return Form{{"擁壁高の範囲", Row{m_editHFrom, "(m) ～", m_editHTo, "(m)"}},
                {"擁壁高の増加ピッチ", Row{m_editHPitch, "(m)"}},
                {Warning(kOptionalNote).Span(2)}};
}

Item CRepeatRangeDlg::FixedPoint()
{
    return Form{{"擁壁固定位置", Row(m_radioFixPos)},
                {"X座標", Row{m_editFixedX, "(m)"}},
                {Warning("※X座標は必ず入力してください。").Span(2)},
                {Item(m_checkFixKiso).Span(2)},
                {"基礎標高", Row{m_editKisoEL, "(m)"}}};
}

void CRepeatRangeDlg::DoDataExchange(CDataExchange& dx)
{
    CRepeat& repeat = Repeat();
    // The start of X has two fields, one in the position group and one in the fixed point group.
    // Only the field of the current method is bound, so the hidden one cannot overwrite the value.
    dx(repeat.m_nMethod == CRepeat::kBestHeight ? m_editFixedX : m_editXFrom, repeat.m_dXFrom);
    dx(m_editXTo, repeat.m_dXTo);
    dx(m_editXPitch, repeat.m_dXPitch);
    dx(m_editYFrom, repeat.m_dYFrom);
    dx(m_editYTo, repeat.m_dYTo);
    dx(m_editYPitch, repeat.m_dYPitch);
    // The wall's height is shared in the same way between the position group and the height range.
    dx(repeat.m_nMethod == CRepeat::kBestPosition ? m_editFixedH : m_editHFrom, repeat.m_dHFrom);
    dx(m_editHTo, repeat.m_dHTo);
    dx(m_editHPitch, repeat.m_dHPitch);
    dx(m_radioFixPos, repeat.m_nFixPos);
    dx(m_checkFixKiso, repeat.m_bFixKiso);
    dx(m_editKisoEL, repeat.m_dKisoEL);
}

void CRepeatRangeDlg::Load()
{
    CRepeat& repeat = Repeat();
    // Done before the exchange, so that the fields show the range as this call leaves it.
    repeat.ReplaceRange(m_pCase);
    UpdateData(false);

    const bool byPosition = repeat.m_nMethod == CRepeat::kBestPosition;
    const bool byHeight = repeat.m_nMethod == CRepeat::kBestHeight;
    m_groupPosition.setVisible(!byHeight);
    m_panelY.setVisible(byPosition);
    m_groupHeight.setVisible(!byPosition);
    // The best-height method already shows the fixed point picture, so this one gives way.
    m_pictureHeight.setVisible(!byHeight);
    m_groupFixedPoint.setVisible(byHeight);
    m_editKisoEL.SetEnable(repeat.m_bFixKiso);

    DrawDlgBitmap(m_picturePosition, byPosition ? "trial_range_xy" : "trial_range_x");
    m_picturePosition.FitToPicture();
    DrawDlgBitmap(m_pictureFixedPoint,
                  QString(repeat.m_nFixPos == CRepeat::kFixToe ? "trial_fix_toe" : "trial_fix_crest") +
                      (repeat.m_bFixKiso ? "_level" : ""));
}

void CRepeatRangeDlg::OnKillFocusHeightTo()
{
    // The value stays in the case; the start button refuses it.
    if (HasValues(Repeat().m_dHFrom, Repeat().m_dHTo) && Repeat().m_dHTo < Repeat().m_dHFrom) {
        AfxMessageBox(kReversedRange);
        m_editHTo.setFocus();
    }
}

void CRepeatRangeDlg::OnPick(PickAxis axis)
{
    CRepeat& repeat = Repeat();
    // The page is no dialog itself, so the window that holds it is passed. The cast requires that
    // window to be a CDialog, as CRepeatCondDlg is.
    PickRange(*static_cast<CDialog*>(window()), m_pCase->GetActiveShape(SHAPE_GROUND), axis,
              axis == kPickX ? repeat.m_dXFrom : repeat.m_dYFrom, axis == kPickX ? repeat.m_dXTo : repeat.m_dYTo);
}
