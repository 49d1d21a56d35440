/*
 * Builds the pages of constants from a list of fields, each paired with a function that finds its
 * constant. Field adds a pair while a constructor lays out the page, and the common exchange walks
 * the list in both directions, so a new constant needs only one call to Field. Showing a page
 * loads its fields, and an edit stores them. m_pProperty must be set before either happens.
 */
#include "inputdlg/PropertyPages.h"

#include "inputdlg/Fraction.h"
#include "inputdlg/reference/RefDialogs.h"

namespace {

// Captions of one width line up the fields of different groups.
Item Caption(const char* caption)
{
    auto* label = new CQ_Label(caption);
    // The width is 16 full-width characters in the label's own font, so it grows with the font.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("あ") * 16);
    return label;
}

} // namespace

// The constant is looked up at each exchange and not bound here, because the pages are built
// before SetData supplies the object. A plain pointer to a member serves as the function too,
// which is how most callers use it.
CQ_Edit* CPropertyPageDlg::Field(std::function<double&(CProperty&)> constant, const FieldSpec& spec)
{
    return m_fields.emplace_back(new CQ_Edit(spec), std::move(constant)).first;
}

void CPropertyPageDlg::DoDataExchange(CDataExchange& dx)
{
    for (const auto& [edit, constant] : m_fields)
        dx(*edit, constant(*m_pProperty));
}

void CPropertyPageDlg::OnShowWindow(bool show)
{
    // A constant may have changed while the page was hidden, through a reset to the initial values
    // for example.
    if (show)
        DispData();
}

CPropertyGanmaDlg::CPropertyGanmaDlg()
{
    const char* unit = "(kN/m{^3})";
    // Array elements have no pointer to member, so a lambda finds them. It holds part by value
    // because it outlives this constructor, and it must return a reference, or edits would have no
    // constant to go to.
    const auto crib = [this](int part) {
        return Field([part](CProperty& all) -> double& { return all.m_dGanmaIgeta[part]; }, CProperty::kGanma);
    };
    CQ_Edit* concrete = Field(&CProperty::m_dGanmaC, CProperty::kGanma);
    SetBody(
        Column{Group{"コンクリート", Row{"γ=", concrete, unit, RefButton<CRefConcreteDlg>(*concrete)}},
               Group{"井桁擁壁",
                     Form{{"天端部γ1=", crib(0), unit}, {"本体部γ2=", crib(1), unit}, {"基礎部γ3=", crib(2), unit}}},
               Group{"水の単位体積重量", Row{"γw=", Field(&CProperty::m_dGanmaW, CProperty::kGanma), unit}},
               Group{"地下水位以下における土の単位体積重量",
                     Column{Row{"土の単位体積重量から", Field(&CProperty::m_dGanmaDeduct, CProperty::kGanma), unit,
                                "を差し引いた値とする"},
                            "※この値は土圧算出時に使用します"}}});
}

CPropertyKyoyouDlg::CPropertyKyoyouDlg()
{
    using Cells = std::vector<Item>;
    // Each helper gives one row of a form, caption first. The same caption and range serve every
    // situation; only the constant behind the field differs.
    const auto sliding = [this](double CProperty::*factor) {
        return Cells{Caption("滑動に対する安全率       Fs="), Field(factor, CProperty::kFs)};
    };
    const auto increase = [this](double CProperty::*factor) {
        return Cells{Caption("許容応力度の割増し係数    ="), Field(factor, CProperty::kWarimasi)};
    };
    const Cells kh{Caption("設計水平震度                kh="), Field(&CProperty::m_dKh, CProperty::kKh)};
    SetBody(Column{
        Group{"常時、常時（堆積時）",
              Column{Row(sliding(&CProperty::m_dFsJouji)), "※許容支持力度は土質定数の設定で入力"}},
        Group{"地震時、地震時（堆積時）",
              Form(std::vector{kh, sliding(&CProperty::m_dFsJisin), increase(&CProperty::m_dWarimasiJisin)})},
        Group{"衝撃力と崩壊土砂の検討",
              Form(std::vector{Cells{Item("・衝撃力作用時").Span(2)}, sliding(&CProperty::m_dFsSyougeki),
                               increase(&CProperty::m_dWarimasiSyougeki), Cells{Item("・崩壊土砂堆積時").Span(2)},
                               sliding(&CProperty::m_dFsHoukai), increase(&CProperty::m_dWarimasiHoukai)})}});
}

CPropertyOtherDlg::CPropertyOtherDlg()
{
    // These two fields share a panel so that they can be enabled or greyed together.
    const Item entered = Row{"常時：δ=",       Field(&CProperty::m_dDelta, CProperty::kDelta),  "(°)", Space(8),
                             "地震時:δ{_E} =", Field(&CProperty::m_dDeltaE, CProperty::kDelta), "(°)"};
    SetBody(Column{
        Group{"壁面摩擦角", Column{Row{m_radioDelta[0], Fraction("2", "3"), "φ", Space(24),
                                       "地震時:δ{_E} =", Fraction("1", "2"), "φ"},
                                   m_radioDelta[1], Row{Space(20), Panel{m_enteredDelta, entered}}}},
        Group{"労働安全衛生基準", Column{Row{"掘削制限高さ  h5=", Field(&CProperty::m_dH5, CProperty::kLength), "(m)"},
                                         Picture("dig-limit"), "※n1で切土した勾配の制限高さを設定します。"}},
        Group{"移動の力に関する設定", Row{"重力加速度　g =", Field(&CProperty::m_dG, CProperty::kG), "(m/s{^2})"}}});
}

void CPropertyOtherDlg::DoDataExchange(CDataExchange& dx)
{
    CPropertyPageDlg::DoDataExchange(dx);
    dx(m_radioDelta, m_pProperty->m_nDeltaMode);
    // The mode has been exchanged just above, so a click on a radio button switches the panel at
    // once. With the fixed fractions, mode 0, the entered angles are greyed but kept.
    m_enteredDelta.setEnabled(m_pProperty->m_nDeltaMode == 1);
}

CPropertyDigDlg::CPropertyDigDlg(bool limits)
{
    const auto length = [this](const char* caption, double CProperty::*constant) {
        return std::vector<Item>{Item(caption).Align(Qt::AlignRight), Field(constant, CProperty::kLength), "(m)"};
    };
    std::vector initial{length("掘削余裕幅b1=", &CProperty::m_dB1), length("ポケット幅b2=", &CProperty::m_dB2),
                        length("擁壁根入れ深さh1=", &CProperty::m_dH1), length("擁壁突出高さh2=", &CProperty::m_dH2)};
    // Kept apart from the list because its place depends on limits: beside h5 in the second group,
    // or as the last of the initial values, where h5 is left out.
    const auto rework = length("仕戻し制限高さh3=", &CProperty::m_dH3);
    if (limits) {
        // This h5 is the same constant that CPropertyOtherDlg edits.
        SetBody(Column{Group{"初期値", Form(initial)},
                       Group{"制限高さ", Form(std::vector{rework, length("掘削制限高さh5=", &CProperty::m_dH5)})}});
    } else {
        // It is then the body of a dialog of its own.
        initial.push_back(rework);
        Group{"初期値", Form(initial)}.FillWidget(*this, 0);
        KeepStandardEnter();
    }
}
