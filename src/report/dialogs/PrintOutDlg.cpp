/*
 * Shows one check box for each printable chapter and sends the request to preview, print or write
 * Word. The flags themselves live in the case: a click writes there at once, and GetCaseData
 * copies them back into the boxes. Each time the dialog is shown with a case, the flags of
 * chapters that are not available are cleared first and the boxes are filled after that. A request
 * goes out only if PreparePrintProc accepts the selection.
 */
#include "report/dialogs/PrintOutDlg.h"

#include "common/HostMessages.h"
#include "report/PrintChoices.h"

namespace {

// The captions of the boxes, by flag.
constexpr struct {
    PrintFlag flag;
    const char* caption;
} kCaptions[] = {
    {PRNCHK_REPORT, "報告書"},
    {PRNCHK_ANTEI_MAIN, "総括表印刷"},
    {PRNCHK_USUAL, "常時"},
    {PRNCHK_USUAL_TAISEKI, "常時(堆積時)"},
    {PRNCHK_JISIN, "地震時"},
    {PRNCHK_JISIN_TAISEKI, "地震時(堆積時)"},
    {PRNCHK_SYOUGEKI, "衝撃力＋崩壊土砂堆積"},
    {PRNCHK_HIKAKU, "比較表"},
    {PRNCHK_TRIAL, "トライアル結果一覧表"},
    {PRNCHK_SYOSAI, "詳細情報(工事費内訳)"},
    {PRNCHK_AREA, "土圧面積計算一覧表"},
    {PRNCHK_POCKET, "ポケット量の照査"},
    {PRNCHK_GAITEKI, "報告書"},
    {PRNCHK_SLOPE_GENKYO, "現況(詳細データ)"},
    {PRNCHK_SLOPE_KANSEI, "完成時(詳細データ)"},
    {PRNCHK_SLOPE_KUSSAKU, "仮設掘削時(詳細データ)"},
    {PRNCHK_SLOPE_TAISEKI, "堆積時(詳細データ)"},
    {PRNCHK_SLOPE_JISIN, "地震時(詳細データ)"},
    {PRNCHK_SLOPE_HOUKAI, "崩壊土砂堆積(詳細データ)"},
};

// These lists fix both the order of the boxes in a frame and what its common button changes. The
// report and the comparison table are in none of them, so they are switched only by their own
// boxes. A flag added here also needs an entry in kCaptions.
const std::vector<PrintFlag> kAntei = {PRNCHK_ANTEI_MAIN, PRNCHK_USUAL,         PRNCHK_USUAL_TAISEKI,
                                       PRNCHK_JISIN,      PRNCHK_JISIN_TAISEKI, PRNCHK_SYOUGEKI};
const std::vector<PrintFlag> kOther = {PRNCHK_TRIAL, PRNCHK_SYOSAI, PRNCHK_AREA, PRNCHK_POCKET};
const std::vector<PrintFlag> kSuberi = {PRNCHK_GAITEKI,       PRNCHK_SLOPE_GENKYO,  PRNCHK_SLOPE_KANSEI,
                                        PRNCHK_SLOPE_KUSSAKU, PRNCHK_SLOPE_TAISEKI, PRNCHK_SLOPE_JISIN,
                                        PRNCHK_SLOPE_HOUKAI};

} // namespace

// The order matters: the boxes are made first, because the frames and the layout look them up
// through BoxOf. The handlers read m_pCase when they run, so SetCase may follow the construction.
CPrintOutDlg::CPrintOutDlg(QWidget* parent) : CDialog("印刷設定", parent)
{
    KeepStandardEnter();
    for (const auto& [flag, caption] : kCaptions) {
        // Each box is allocated separately, so its address stays the same while the vector grows.
        // The click handler and the Together lists both keep that address.
        Box& box = *m_boxes.emplace_back(std::make_unique<Box>(flag, caption));
        box.check.onClick = [this, &box] { m_pCase->SetPrnChk(box.flag, box.check.GetValue()); };
    }
    for (auto [together, flags] : {std::pair(&m_togetherAntei, &kAntei), std::pair(&m_togetherOther, &kOther),
                                   std::pair(&m_togetherSuberi, &kSuberi)}) {
        for (PrintFlag flag : *flags)
            together->boxes.push_back(&BoxOf(flag));
    }
    m_btnTogetherAntei.onClick = [this] { OnTogether(m_togetherAntei); };
    m_btnTogetherOther.onClick = [this] { OnTogether(m_togetherOther); };
    m_btnTogetherSuberi.onClick = [this] { OnTogether(m_togetherSuberi); };

    CButton* preview = new CButton("印刷プレビュー", [this] { Request(ID_FILE_PRINT_PREVIEW, false); });
    CButton* print = new CButton("印刷", [this] { Request(ID_HOST_PRINT, false); });
    // Word output uses the same host command as printing; only the flag passed along tells the two
    // apart.
    CButton* word = new CButton("WORD出力", [this] { Request(ID_HOST_PRINT, true); });
    SetBody(Column{
        Row{Column{Group{"報告書印刷", Boxes({PRNCHK_REPORT})},
                   Group{"安定計算書印刷", Column{Boxes(kAntei), Item(m_btnTogetherAntei).Align(Qt::AlignRight)}},
                   Group{"比較表", Boxes({PRNCHK_HIKAKU})}, Stretch()},
            Column{Group{"その他印刷", Column{Boxes(kOther), Item(m_btnTogetherOther).Align(Qt::AlignRight)}},
                   Group{"外的安定照査内訳", Column{Boxes(kSuberi), Item(m_btnTogetherSuberi).Align(Qt::AlignRight)}},
                   Stretch()}},
        CloseButton({preview, print, word})});
}

// The result of the search is dereferenced directly, so the flag must be one that has a caption.
CPrintOutDlg::Box& CPrintOutDlg::BoxOf(PrintFlag flag)
{
    return **std::ranges::find(m_boxes, flag, [](const auto& box) { return box->flag; });
}

Item CPrintOutDlg::Boxes(const std::vector<PrintFlag>& flags)
{
    std::vector<Item> items;
    for (PrintFlag flag : flags)
        items.emplace_back(BoxOf(flag).check);
    return Column(items);
}

void CPrintOutDlg::OnShowWindow(bool show)
{
    if (!show || !m_pCase)
        return;
    // After each showing the first press of a common button selects, whatever the last press did
    // before.
    for (Together* together : {&m_togetherAntei, &m_togetherOther, &m_togetherSuberi})
        together->clearsNext = false;
    // DispControl comes first because it may clear flags in the case; the boxes would otherwise
    // show ticks that no longer hold.
    DispControl();
    GetCaseData();
}

// A box is offered when its chapter has something to print; the flags of the others are cleared.
void CPrintOutDlg::DispControl()
{
    ClearUnavailableChapters(*m_pCase);
    const PrintFlags available = AvailableChapters(*m_pCase);
    for (const auto& box : m_boxes)
        box->check.setEnabled(available[box->flag]);
    // These two buttons depend on there being a calculated candidate, not on the single chapters.
    // The third follows the availability of its frame's first chapter.
    const bool anyCandidate = m_pCase->GetCalcRetCount() > 0;
    m_btnTogetherAntei.setEnabled(anyCandidate);
    m_btnTogetherOther.setEnabled(anyCandidate);
    m_btnTogetherSuberi.setEnabled(available[PRNCHK_GAITEKI]);
}

void CPrintOutDlg::GetCaseData()
{
    for (const auto& box : m_boxes)
        box->check.SetValue(m_pCase->GetPrnChk(box->flag));
}

// Selects every box of the frame that can be chosen, or clears them all; the next press does the other.
void CPrintOutDlg::OnTogether(Together& together)
{
    const bool select = !together.clearsNext;
    for (Box* box : together.boxes) {
        // Selecting passes over disabled boxes, but clearing reaches them too. With six boxes of
        // which two are disabled, the first press sets four flags and the second clears all six.
        if (box->check.isEnabled() || !select)
            m_pCase->SetPrnChk(box->flag, select);
    }
    together.clearsNext = select;
    GetCaseData();
}

bool CPrintOutDlg::PreparePrintProc()
{
    return PrepareSelectedPrint(*m_pCase);
}

void CPrintOutDlg::Request(int command, bool toWord)
{
    if (!PreparePrintProc())
        return;
    // Written on every accepted request and before the command is sent, so that a Word request
    // does not carry over to a later print or preview.
    m_pCase->m_bPrnWord = toWord;
    SendHostCommand(command);
}
