/*
 * Edits the fence conditions of the trial calculation and keeps both heights on values from
 * CRepeat::kFenceHeights. Load snaps the heights first, then fills the lists and enables what the
 * choices call for. SnapHeights is static so that CRepeatCondDlg can apply the same rule before a
 * calculation starts.
 */
#include "rundlg/trial/RepeatFenceDlg.h"

#include "core/numbers/Format.h"
#include "inputdlg/explain/ExplanDlg.h"

namespace {

// The fences higher than this one; the highest when there is none.
std::vector<double> HeightsAbove(double height)
{
    const auto& all = CRepeat::kFenceHeights;
    // Needs ascending heights. Stepping back to the last entry keeps the result from being empty,
    // which Snap's front() relies on: with 1, 2 and 3, a height of 2 gives 3, and 3 gives 3 again.
    return {std::min(std::ranges::upper_bound(all, height), all.end() - 1), all.end()};
}

void Snap(double& height, const std::vector<double>& offered)
{
    if (std::ranges::find(offered, height) == offered.end())
        height = offered.front();
}

void Offer(CComboBox& list, const std::vector<double>& heights, double chosen)
{
    QStringList texts;
    for (double height : heights)
        texts << AdjPtNum(height, 2);
    list.SetItems(texts);
    list.setCurrentText(AdjPtNum(chosen, 2));
}

} // namespace

CRepeatFenceDlg::CRepeatFenceDlg()
{
    const Form fence{{"落石の跳躍量 h1=", m_editJump, "(m)"},
                     {"落石防護柵高 h =", m_comboHeight, "(m)"},
                     {Item(m_checkHalf).Span(2), ExplainButton<CExplanRakusekiDlg>()}};
    SetBody(Column{Group{"落石防護柵初期条件",
                         Row{Column{m_checkFence, Panel{m_panelFence, fence}}, Stretch(), Picture("trial_fence")}},
                   Group{m_groupRange, Row{"h=", m_labelHeight, "(m)～", m_comboHeightTo, "(m)"}}});
}

// The lower height is settled first, because the heights offered for the upper one start above it.
void CRepeatFenceDlg::SnapHeights(CRepeat& repeat)
{
    Snap(repeat.m_dFenceH, HeightsAbove(0));
    if (repeat.m_nMethod == CRepeat::kBestHeight)
        Snap(repeat.m_dFenceHTo, HeightsAbove(repeat.m_dFenceH));
}

void CRepeatFenceDlg::DoDataExchange(CDataExchange& dx)
{
    CRepeat& repeat = Repeat();
    dx(m_checkFence, repeat.m_bFence);
    dx(m_checkHalf, repeat.m_bFenceHalf);
    dx(m_editJump, repeat.m_dJumpH1);
    if (dx.save) {
        repeat.m_dFenceH = m_comboHeight.currentText().toDouble();
        // The upper height belongs to the best-height method; under the others its stored value is
        // left alone.
        if (repeat.m_nMethod == CRepeat::kBestHeight)
            repeat.m_dFenceHTo = m_comboHeightTo.currentText().toDouble();
    } else {
        Offer(m_comboHeight, HeightsAbove(0), repeat.m_dFenceH);
        Offer(m_comboHeightTo, HeightsAbove(repeat.m_dFenceH), repeat.m_dFenceHTo);
        m_labelHeight.SetCaption(m_comboHeight.currentText());
    }
}

void CRepeatFenceDlg::Load()
{
    SnapHeights(Repeat());
    UpdateData(false);
    m_panelFence.setEnabled(Repeat().m_bFence);
    m_comboHeightTo.setEnabled(Repeat().m_bFence);
    m_groupRange.setVisible(Repeat().m_nMethod == CRepeat::kBestHeight);
}
