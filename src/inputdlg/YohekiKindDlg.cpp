/*
 * Lets the user choose a kind of wall and one of its patterns, and makes the matching form the
 * active one. Both radio groups lead to Choose, which stores the choice in the shared CFormCond
 * and then calls ShowChoice. ShowChoice reads everything back from the active form, so the buttons
 * follow the model.
 */
#include "inputdlg/YohekiKindDlg.h"

#include "core/drawing/WallFigure.h"
#include "inputdlg/InputYohekiDlg.h"

CYohekiKindDlg::CYohekiKindDlg(CFormCond& forms) : m_forms(forms)
{
    std::vector<Item> patterns;
    for (int i = 0; i < kPatterns; ++i) {
        patterns.push_back(PictureChoice(m_pattern, i, m_pictures[i]));
        // Hidden pictures keep their space, so the page does not change its layout when a kind has
        // fewer than four patterns.
        QSizePolicy keepsItsRoom = m_pictures[i].sizePolicy();
        keepsItsRoom.setRetainSizeWhenHidden(true);
        m_pictures[i].setSizePolicy(keepsItsRoom);
    }
    SetBody(Column{Group{"擁壁種の選択", Column(m_kind)}, Group{"パターン選択", Row(patterns)}});

    // A new kind returns to the pattern last stored for it, whereas a new pattern keeps the kind.
    m_kind.onClick = [this] { Choose(m_kind.GetValue(), m_forms.GetYohekiPattern(m_kind.GetValue())); };
    m_pattern.onClick = [this] { Choose(m_kind.GetValue(), m_pattern.GetValue()); };
}

void CYohekiKindDlg::OnShowWindow(bool show)
{
    if (show)
        ShowChoice();
}

void CYohekiKindDlg::Choose(int kind, int pattern)
{
    // A stored pattern may not be on offer in this mode: pattern 2 of a leaning wall becomes 0
    // under kOnFill, which offers only 0 and 1.
    if (pattern >= OfferedPatterns(kind))
        pattern = 0;
    m_forms.SetYohekiPattern(kind, pattern);
    // Must precede GetActiveForm, so that CountBack works on the form just chosen.
    m_forms.SetActiveYohekiNum(CForm::GetActiveYohekiNum(kind, pattern));
    m_forms.GetActiveForm()->CountBack(kind, pattern);
    ShowChoice();
}

int CYohekiKindDlg::OfferedPatterns(int kind) const
{
    return kind == YOHEKI_LEANING && m_nMode == CInputYohekiDlg::kOnFill ? 2 : CForm::GetPatternCount(kind);
}

void CYohekiKindDlg::ShowChoice()
{
    const int kind = m_forms.GetActiveForm()->GetActiveYohekiKind();
    m_kind.SetValue(kind);
    m_pattern.SetValue(m_forms.GetActiveForm()->GetActiveYohekiPattern());
    for (int i = 0; i < kPatterns; ++i) {
        m_pattern[i].setVisible(i < OfferedPatterns(kind));
        m_pictures[i].setVisible(i < OfferedPatterns(kind));
        m_pictures[i].SetDrawer([form = TypicalForm(CForm::GetActiveYohekiNum(kind, i))](CDC& dc, const CRect& rect) {
            DrawWall(dc, rect, form, {.dimensions = WallFigure::kNone});
        });
    }
    m_kind[YOHEKI_FACING].setEnabled(m_nMode == CInputYohekiDlg::kAnyWall);
    m_kind[YOHEKI_CRIB].setEnabled(m_nMode != CInputYohekiDlg::kUnderImpact);
}
