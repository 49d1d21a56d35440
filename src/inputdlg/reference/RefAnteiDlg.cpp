/*
 * Builds the reference pages on slope stability: the formulas for the normal case and for an
 * earthquake, and the planned safety factors. Both formula pages come from Formulas, whose quake
 * flag adds the seismic terms, the symbol k_h and another picture. CRefAnteiDlg puts the three
 * pages into tabs. All of it is fixed text and drawing, and nothing is calculated.
 */
#include "inputdlg/reference/RefAnteiDlg.h"

#include "inputdlg/Fraction.h"

namespace {

// The three formulas differ only in the water's force U; see ForcesOn.
Item Formulas(bool quake, const QString& felleniusSource)
{
    const QString roadSource = "(出典)「道路土工 ～のり面工・斜面安定工指針～」";
    // Only the water term and the source vary between calls. With b = l·cosα the terms differ
    // clearly on steep slices: for l = 2 and α = 60°, b is 1, and U is 2u, 0.5u and 1u in the
    // order shown.
    const auto formula = [quake](const QString& name, const QString& water, const QString& source) {
        // The horizontal force k_h·W lifts the slice off its base by its sinα part and pushes it
        // down the slope by its cosα part. For W = 100, α = 30° and k_h = 0.2 the normal force
        // falls by 10 from 86.6, and the driving force grows from 50 to 67.3.
        const QString normal = "W･cosα − " + water + (quake ? " − k{_h}･W･sinα" : "");
        const Item fraction =
            Fraction("Σ{ c･l + ( " + normal + " )･tanφ }", quake ? "Σ( W･sinα + k{_h}･W･cosα )" : "ΣW･sinα");
        return Group{name, Column{Row{Space(12), "Fs =", fraction}, Item(source).Align(Qt::AlignRight)}};
    };
    std::vector<std::vector<Item>> symbols = {{"Fs", "：安全率"},
                                              {"W", "：スライスの重量（上載荷重を含む） (kN/m)"},
                                              {"c", "：すべり面の粘着力 (kN/m{^2})"},
                                              {"φ", "：すべり面のせん断抵抗角 (°)"},
                                              {"l", "：スライスのすべり面の長さ (m)"},
                                              {"b", "：スライスの幅 (m)"},
                                              {"α", "：すべり面の傾斜角 (°)"},
                                              {"u", "：間隙水圧 γ{_w}･h{_w} (kN/m{^2})"}};
    // Listed only when the formulas contain it.
    if (quake)
        symbols.push_back({"k{_h}", "：設計水平震度"});
    return Column{Row{Column{formula("Fellenius法（U = u･l）", "u･l", felleniusSource),
                             formula("修正Fellenius法", "u･b･cosα", roadSource),
                             formula("Fellenius法（U = u･b）", "u･b", roadSource)}
                          .Grow(),
                      Column{Picture(quake ? "slice-quake" : "slice-normal"), Form(symbols)}},
                  "※ tanφ に掛かる ( ) 内が負になるときの扱いは、「計算条件の詳細設定」で選択します。"};
}

} // namespace

CRefAnteiJoujiDlg::CRefAnteiJoujiDlg()
{
    SetBody(Formulas(false, "(出典)「地すべり工学 ～理論と実践～」"));
}

CRefAnteiJisinDlg::CRefAnteiJisinDlg()
{
    SetBody(Formulas(true, "(出典)「切土法面の調査・設計から施工まで」"));
}

// The factors 1.20, 1.05 and 1.10 are part of the text, so they do not follow a change of values
// elsewhere in the program.
CRefAnteiAnzenrituDlg::CRefAnteiAnzenrituDlg()
{
    const auto note = [](const QString& text) { return Row{Space(18), Paragraph(text, 620)}; };
    SetBody(Group{"計画安全率について",
                  Column{"・永久（長期） ： Fsp ≧ 1.20",
                         note("完成後も永久に残るのり面や、埋戻し後も地表に残る掘削のり面など、"
                              "長期にわたって安定を保つ必要がある斜面には 1.20 を用います。"),
                         Space(12), "・仮設（短期） ： Fsp ≧ 1.05、1.10",
                         note("工事の間だけ存在する掘削のり面に用います。掘削の途中で、最下段の補強材を設置する前の"
                              "段階では 1.05、設置してから埋め戻すまでの存置期間は 1.10 とします。")}});
}

CRefAnteiDlg::CRefAnteiDlg(QWidget* parent) : CDialog("参考", parent)
{
    // The tabs appear in the order of these calls.
    m_tab.AddTab(m_pageJouji, "安定計算式 （常時）");
    m_tab.AddTab(m_pageJisin, "安定計算式 （地震時）");
    m_tab.AddTab(m_pageAnzenritu, "計画安全率");
    KeepStandardEnter();
    SetBody(Column{m_tab, CloseButton()});
}
