#include "inputdlg/KentouModelDlg.h"

#include "common/HostMessages.h"
#include "core/numbers/Format.h"
#include "core/wall/LoadCase.h"

namespace {

struct Model {
    bool deposit;
    bool quake;
    bool impact;

    bool operator==(const Model&) const = default;
    bool Examines(int kase) const
    {
        return (deposit || !IsTaisekiCase(kase)) && (quake || !IsJisinCase(kase)) && (impact || !IsImpactCase(kase));
    }
};

// In the order of the radio buttons.
constexpr Model kModels[] = {{false, false, false}, {true, false, false}, {false, true, false},
                             {true, true, false},   {false, false, true}, {false, true, true}};

// By load case: the even ones make the upper block of the grid, the odd ones the lower.
constexpr struct {
    const char* title;
    const char* picture;
} kSituationsShown[LOADCASE_COUNT] = {{"常時", "state-normal"},         {"常時（堆積時）", "state-deposit"},
                                      {"地震時", "state-quake"},        {"地震時（堆積時）", "state-quake-deposit"},
                                      {"衝撃力作用時", "state-impact"}, {"崩壊土砂堆積時", "state-collapsed"}};

constexpr int kBlockRows = 5;
constexpr COLORREF kTitleColour = 0xBFFFFF;
constexpr COLORREF kCriteriaColour = 0xC1FFE0;
constexpr COLORREF kFaintText = 0xC0C0C0;

} // namespace

CKentouModelDlg::CKentouModelDlg(QWidget* parent)
    : CDialog("検討モデルの設定", parent), m_grid(std::vector(4, TextColumn("", 170)), 2 * kBlockRows)
{
    KeepStandardEnter();
    m_grid.HideTitles();
    m_grid.setFocusPolicy(Qt::NoFocus);
    m_grid.GetColumn(1).width = 0;
    for (int top : {1, 1 + kBlockRows}) {
        int row = top;
        for (const char* title : {"状態図", "", "滑動安全率", "転倒許容範囲", "許容応力度の 割増係数"})
            m_grid.At(1, row++) = {.text = title, .style = GridCell::kTitle};
        m_grid.Join(1, top, 1, 2);
        m_grid.SetRowHeight(top + 1, 120);
    }
    SetBody(Column{m_grid, Group{"検討モデル", Column(m_radioModel)}, OkCancel()});
}

void CKentouModelDlg::SetData(CCase* pCase, const CProperty* pProperty)
{
    m_pCase = pCase;
    m_pProperty = pProperty;
    const auto found = std::ranges::find(kModels, Model{pCase->m_bTaiseki, pCase->m_bJisin, pCase->IsCalcImpact()});
    m_radioModel.SetValue(found == std::end(kModels) ? -1 : int(found - kModels));
}

void CKentouModelDlg::OnEdited()
{
    const Model model = kModels[std::max(m_radioModel.GetValue(), 0)];
    for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
        const bool examined = model.Examines(kase);
        const bool normal = !IsJisinCase(kase) && !IsImpactCase(kase);
        int row = 1 + kase % 2 * kBlockRows;
        const auto add = [&](const QString& text, COLORREF back, GridCell::Style style = GridCell::kPlain) {
            m_grid.At(2 + kase / 2, row++) = {
                .text = text, .fore = examined ? kBlack : kFaintText, .back = examined ? back : kGrey, .style = style};
        };
        add(kSituationsShown[kase].title, kTitleColour);
        add(kSituationsShown[kase].picture, kWhite, GridCell::kPicture);
        add("Fs ≧ " + EnteredNum(RequiredSlidingFs(*m_pProperty, kase), 1), kCriteriaColour);
        add(normal ? "| e | ≦ B/6" : "| e | ≦ B/3", kCriteriaColour);
        add(normal ? "－" : EnteredNum(StressIncrease(*m_pProperty, kase), 1), kCriteriaColour);
    }
}

void CKentouModelDlg::OnOK()
{
    if (m_radioModel.GetValue() >= 0) {
        const Model& model = kModels[m_radioModel.GetValue()];
        m_pCase->m_bTaiseki = model.deposit;
        m_pCase->m_bJisin = model.quake;
        m_pCase->m_Impact.m_bImpact = model.impact;
    }
    SendCaseChanged();
    EndDialog(IDOK);
}
