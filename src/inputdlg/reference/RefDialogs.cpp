/*
 * Fills each reference dialog with its table, notes and source, and leaves the picking of a value
 * to CRefDlg. A constructor describes its grid in a RefTable, whose columns and rows count from 1,
 * passes it through Table and hands the layout to SetContent. CRefHoukaiDlg departs from this: it
 * builds its rows from CDokaiData::kRows, switches off the picking of cells and reads the row of
 * the cursor on OK.
 */
#include "inputdlg/reference/RefDialogs.h"

#include "core/model/Impact.h"
#include "core/numbers/Format.h"

CRefCutKoubaiDlg::CRefCutKoubaiDlg(QWidget* parent) : CRefDlg("切土に対する標準のり面勾配", parent)
{
    // Only the gradient in column 4 can be taken. Of "1:0.3～1:0.8" ValueOf gives 0.3, the number
    // before the first "～", and "1:1.5～" gives 1.5.
    const RefTable table{.titleRows = 1,
                         .firstValueCol = 4,
                         .lastValueCol = 4,
                         .rows = {{"地山の土質", "<", "切土高", "勾配"},
                                  {"硬岩", "<", "", "1:0.3～1:0.8"},
                                  {"軟岩", "<", "", "1:0.5～1:1.2"},
                                  {"砂", "<", "", "1:1.5～"},
                                  {"砂質土", "密実なもの", "5m以下", "1:0.8～1:1.0"},
                                  {"^", "^", "5～10m", "1:1.0～1:1.2"},
                                  {"^", "密実でないもの", "5m以下", "1:1.0～1:1.2"},
                                  {"^", "^", "5～10m", "1:1.2～1:1.5"},
                                  {"砂利または岩塊混じり砂質土", "密実なもの", "5m以下", "1:0.8～1:1.0"},
                                  {"^", "^", "5～10m", "1:1.0～1:1.2"},
                                  {"^", "密実でないもの", "10m以下", "1:1.0～1:1.2"},
                                  {"^", "^", "10～15m", "1:1.2～1:1.5"},
                                  {"粘性土", "<", "10m以下", "1:0.8～1:1.2"},
                                  {"岩塊または玉石混じりの粘性土", "<", "5m以下", "1:1.0～1:1.2"},
                                  {"^", "^", "5～10m", "1:1.2～1:1.5"}}};
    SetContent(
        Row{Table(table),
            Column{
                Paragraph("・上表の標準勾配は地盤条件、切土条件等により適用できない場合があるので本文を参照すること。\n"
                          "・土質構成等により単一勾配としないときの切土高および勾配の考え方は下図のようにする。",
                          326),
                Picture("cut-height"),
                Paragraph("・シルトは粘性土に入れる。\n・左表以外の土質は別途考慮する。\n"
                          "・のり面の植生工を計画する場合には参表3-7も考慮する。\nP138の注意文より",
                          326)}},
        "道路土工-のり面工・斜面安定工指針　平成１１年３月\nP.138 表3-1 切土に対する標準のり面勾配");
}

CRefConcreteDlg::CRefConcreteDlg(QWidget* parent) : CRefDlg("コンクリートの単位体積重量", parent)
{
    // With no title row the first row already holds a value, 24.5; the quantity and its unit stand
    // in the heading above the grid.
    SetContent(Table({.heading = "単位体積重量 (kN/m{^3})",
                      .titleRows = 0,
                      .firstValueCol = 2,
                      .lastValueCol = 2,
                      .rows = {{"鉄筋コンクリート", "24.5"}, {"無筋コンクリート", "23.0"}}}),
               "道路土工-擁壁工指針　平成１１年３月\nP.26");
}

CRefKajuDlg::CRefKajuDlg(QWidget* parent) : CRefDlg("荷重(分布荷重)の参考", parent)
{
    // The remarks in column 3 lie beyond lastValueCol, so a click there takes nothing, though they
    // are drawn in the style of the values.
    SetContent(Column{Table({.titleRows = 1,
                             .firstValueCol = 2,
                             .lastValueCol = 2,
                             .rows = {{"荷重の種類", "分布荷重 (kN/m{^2})", "備考"},
                                      {"載荷重", "10.0", ""},
                                      {"雪荷重１", "1.0", "十分に圧縮された雪の上を車両が通行する場合"},
                                      {"雪荷重２", "3.5", "積雪だけが載る場合（積雪深 1m 当たり）"}}}),
                      Paragraph("雪の平均単位体積重量は地方や季節によって異なるが、多雪地域では一般に 3.5kN/m{^3} "
                                "とする。設計積雪深は、再現期間10年に相当する年最大積雪深とする。",
                                500),
                      Form{{Space(16), Item("SW = P・Zs").Span(2)},
                           {{}, "SW", "：雪荷重 (kN/m{^2})"},
                           {{}, "P", "：雪の平均単位体積重量 (kN/m{^3})"},
                           {{}, "Zs", "：設計積雪深 (m)"}}},
               "道路土工-擁壁工指針　平成１１年３月\nP.26,P36");
}

CRefKeisuDlg::CRefKeisuDlg(QWidget* parent) : CRefDlg("基礎底面と地盤との間の摩擦係数と付着力", parent)
{
    // A click on either value column takes both values of the row. "考慮しない" holds no digit and is
    // read as 0, so a second field receives 0 rather than keeping what it holds.
    const RefTable table{.titleRows = 1,
                         .firstValueCol = 3,
                         .lastValueCol = 4,
                         .rows = {{"せん断面の条件", "支持地盤の種類", "摩擦係数 μ", "付着力 C{_B}"},
                                  {"岩または礫とコンクリート", "岩盤", "0.7", "考慮しない"},
                                  {"^", "礫層", "0.6", "考慮しない"},
                                  {"土と基礎のコンクリートの間に\n割り栗石を敷く場合", "砂質土", "0.6", "考慮しない"},
                                  {"^", "粘性土", "0.5", "考慮しない"}},
                         .pair = true};
    SetContent(Column{Table(table), Paragraph("土質試験を行うことが困難な場合は上表の値を用いてもよい。"
                                              "土のせん断定数は、地震時でも常時と同じであると考えてよい。",
                                              460)},
               "道路土工-擁壁工指針　平成１１年３月\nP.21 表1-7 基礎底面と地盤との間の摩擦係数と付着力");
}

CRefPerWeightDlg::CRefPerWeightDlg(QWidget* parent) : CRefDlg("土の単位体積重量", parent)
{
    const RefTable natural{.heading = "単位体積重量 (kN/m{^3})",
                           .titleRows = 1,
                           .firstValueCol = 3,
                           .lastValueCol = 4,
                           .rows = {{"地盤", "土質", "緩いもの", "密なもの"},
                                    {"自然地盤", "砂および砂礫", "18", "20"},
                                    {"^", "砂質土", "17", "19"},
                                    {"^", "粘性土", "14", "18"}}};
    const RefTable fill{
        .titleRows = 0,
        .firstValueCol = 3,
        .lastValueCol = 3,
        .rows = {{"盛土", "砂および砂礫", "20"}, {"^", "砂質土", "19"}, {"^", "粘性土(ただしW{_L}<50%)", "18"}}};
    // Table appends to m_grids when it is called, and a braced list is evaluated from left to
    // right, so natural becomes m_grids[0] and fill m_grids[1]. The widths set below rely on this
    // order.
    SetContent(Column{Table(natural), Table(fill),
                      "高さ8m以下の擁壁で土質試験を行うことが困難な場合は、\n"
                      "土質試験によらないで上表の値を用いてもよい。\n(P19 より)"},
               "道路土工-擁壁工指針　平成１１年３月\nP.20 表1-5 土の単位体積重量");
    // The two read as one table.
    m_grids[0]->GetColumn(2).width = m_grids[1]->GetColumn(2).width = 180;
    // One value column here stands under two in the upper grid, so it gets the width of both, 90 +
    // 90.
    m_grids[1]->GetColumn(3).width = 180;
}

CRefResistDlg::CRefResistDlg(QWidget* parent) : CRefDlg("裏込め土のせん断定数", parent)
{
    // The "-" is read as 0, so taking the row of "砂質土" gives 30 and 0.
    SetContent(Column{Table({.titleRows = 1,
                             .firstValueCol = 2,
                             .lastValueCol = 3,
                             .rows = {{"裏込め土の種類", "せん断抵抗角 φ(°)", "粘着力 C (kN/m{^2})"},
                                      {"礫質土", "35", "-"},
                                      {"砂質土", "30", "-"},
                                      {"粘性土(ただしW{_L}<50%)", "25", "-"}},
                             .pair = true}),
                      "高さ8m以下の擁壁で土質試験を行うことが困難な場合は、\n"
                      "経験的に推定した上表の値を用いてもよい。\n(P19 より)"},
               "道路土工-擁壁工指針　平成１１年３月\nP.19 表1-4 裏込め土のせん断定数");
}

CRefSupportDlg::CRefSupportDlg(QWidget* parent) : CRefDlg("地盤の許容支持力度", parent)
{
    // The title takes two rows, and its left cell is a block of two by two: the "<" beside it
    // widens it and the "^" below it makes it taller. Values start at row 3.
    SetContent(Column{Table({.titleRows = 2,
                             .firstValueCol = 3,
                             .lastValueCol = 3,
                             .rows = {{"支持地盤の種類", "<", "許容支持力度"},
                                      {"^", "^", "qa (kN/m{^2})"},
                                      {"岩盤", "亀裂の少ない均一な硬岩", "1000"},
                                      {"^", "亀裂の多い硬岩", "600"},
                                      {"^", "軟岩・土丹", "300"},
                                      {"礫層", "密なもの", "600"},
                                      {"^", "密でないもの", "300"},
                                      {"砂質地盤", "密なもの", "300"},
                                      {"^", "密でないもの", "200"},
                                      {"粘性土地盤", "非常に堅いもの", "200"},
                                      {"^", "堅いもの", "100"}}}),
                      "高さ8m以下の擁壁で、現地の試験を行うことが困難な場合\nには上表を使用してもよい。\n(P20 より)"},
               "道路土工-擁壁工指針　平成１１年３月\nP.21 表1-6 支持地盤の種類と許容支持力度(常時値)");
}

CRefHoukaiDlg::CRefHoukaiDlg(QWidget* parent) : CRefDlg("崩壊土砂量の参考", parent)
{
    const auto& classes = CDokaiData::kRows;
    RefTable table{
        .titleRows = 1, .firstValueCol = 2, .lastValueCol = 3, .rows = {{"斜面高(m)", "崩壊土量(m{^3})", "崩壊幅(m)"}}};
    // A class ends where the next begins, so kRows must ascend in height; the last has no upper
    // limit. Classes from 10 and 15 would read "10≦H＜15" and "15≦H". OnOK relies on the rows
    // keeping the order of kRows.
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const QString below = i + 1 < classes.size() ? "＜" + AdjPtNum(classes[i + 1].heightFrom, 0) : QString();
        table.rows.push_back({AdjPtNum(classes[i].heightFrom, 0) + "≦H" + below, AdjPtNum(classes[i].volume, 1),
                              AdjPtNum(classes[i].width, 1)});
    }
    m_comboSource.SetItems({"（財）砂防フロンティア整備推進機構"});
    m_hint.SetCaption("");
    SetContent(Table(table), "土砂災害防止に関する基礎調査の手引き\n　（急傾斜地の崩壊編） 平成13年6月　P.3");

    CSpreadSheet& grid = *m_grids[0];
    // A row is chosen here, not a cell. Without onClick neither the mouse nor Space and Enter
    // reach Take, and without onLeaveCell the cursor is no longer held to the value cells.
    grid.onClick = {};
    grid.onLeaveCell = {};
    grid.SetRowMode(true);
    // The cursor starts on the title row, so OK without a choice is refused in OnOK instead of
    // taking the first class.
    grid.SetActiveCell(1, 1);
}

void CRefHoukaiDlg::OnInitDialog()
{
    CRefDlg::OnInitDialog();
    // SetTarget can be called only once the dialog is constructed, so the buttons are settled here
    // and not in the constructor.
    m_btnOK.setVisible(m_bTarget);
    m_btnCancel.setText(m_bTarget ? "ｷｬﾝｾﾙ" : "閉じる");
}

void CRefHoukaiDlg::OnOK()
{
    // Without a target OK counts as cancel, and both values stay at NO_VALUE.
    if (!m_bTarget)
        return OnCancel();
    const int row = m_grids[0]->GetActiveRow();
    if (row < 2) {
        AfxMessageBox("代入する値の行を選択してください。");
        return;
    }
    // Row 2 shows kRows[0], hence the 2. The numbers come from the class itself, not from the
    // formatted text of the cells.
    m_dValue = CDokaiData::kRows[row - 2].volume;
    m_dValue2 = CDokaiData::kRows[row - 2].width;
    EndDialog(IDOK);
}
