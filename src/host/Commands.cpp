/*
 * Defines the table of commands and the helpers that fill it. StageCommand makes entries that the
 * stage module carries out, ShapeCommand those that open the shape editor, and Modal the action of
 * entries that run a dialog on a part of the design. MainWindow::Run prepares dialogs and stage by
 * an entry's company and group before it calls the entry's run, while MainWindow::OnCommand finds
 * entries by id. The entries keep nothing of the design: their functions look at the window, the
 * design or the case when they are called.
 */
#include "host/Commands.h"

#include "host/MainWindow.h"
#include "inputdlg/PriceDlg.h"
#include "inputdlg/PricePropertyDlg.h"
#include "inputdlg/PropertyDlg.h"
#include "inputdlg/RefOuryokuDlg.h"
#include "inputdlg/SliceConditionDlg.h"
#include "report/dialogs/PrintOutDlg.h"
#include "rundlg/fill/CalcKoteiDlg.h"
#include "rundlg/result/CompareDlg.h"
#include "stage/Stage0.h"

namespace {

using Done = bool (*)(const CCase&);

// The number serves both the action and the id: kTrial with 9 gives 40000 + 100 * 1 + 9 = 40109.
// It must stay below 100, or ids of two stages would meet: kBasics with 109 would be 40109 too.
Command StageCommand(CommandGroup stage, int number, const QString& caption, const QString& hint, Done done = nullptr)
{
    // The stage is not captured. RunStageCommand gives the number to whichever stage is current,
    // so this relies on MainWindow::Run having switched to the entry's group first.
    const auto run = [number](MainWindow& window) { window.RunStageCommand(number); };
    // The values go by position, so they must follow the order of the fields in Command.
    return {stage, caption, hint, run, Command::kWithDialogs, StageCommandId(stage, number), done};
}

// The kind is a template argument because Command::done is a plain function pointer and could not
// carry it along.
template <int Kind>
bool HasShape(const CCase& c)
{
    // Strata are looked up in m_TisoLines, the other kinds among the shape points; either way,
    // empty means that the step is still to be done.
    return Kind == SHAPE_STRATUM ? !c.m_TisoLines.IsEmpty() : !c.GetShapePoints(Kind).empty();
}

template <int Kind>
Command ShapeCommand(const QString& hint)
{
    const auto run = [](MainWindow& window) { window.EnterShape(Kind); };
    // The company stays at kAlone, so Run closes the modeless dialogs before the editor opens. The
    // id stays 0, so WM_COMMAND does not reach the entry.
    return {.group = kBasics, .caption = ShapeName(Kind) + "の入力", .hint = hint, .run = run, .done = HasShape<Kind>};
}

// Runs a dialog on a part of the design: Modal(&CPriceDlg::SetData, &CDesign::m_Price).
template <typename Dialog, typename Part>
auto Modal(void (Dialog::*give)(Part*), Part CDesign::*part)
{
    // The member pointers are copied into the closure, which outlives this call in the static
    // table. The address of the part is taken at each run and not here, since another design may
    // have been opened in between.
    return [=](MainWindow&) {
        Dialog dialog;
        (dialog.*give)(&(HostApp().GetDesign().*part));
        // Run calls this with m_running raised, so Settle discards no results while the dialog is
        // open; the Settle after the command deals with what it changed.
        dialog.DoModal();
    };
}

} // namespace

QString GroupName(int group)
{
    // The group is the index, from kBasics at 0 to kView at 8, so the names must keep the order of
    // CommandGroup. A group added there needs its name at the same place here.
    constexpr const char* names[] = {"基本条件設定", "擁壁の計算", "ポケット量", "斜面の安定", "出力",
                                     "ファイル",     "ケース",     "設定",       "表示"};
    return names[group];
}

// The table is built at the first call and is constant from then on, so the entry that OnCommand
// hands to Run stays valid while it runs. Entries that name their fields may leave some out but
// must keep the order of the struct. Those without names fill it from the front: group, caption,
// hint and run alone leave the company at kAlone. Where done is null the entry has no test of
// completion, so it must be checked before it is called.
const std::vector<Command>& Commands()
{
    // clang-format off
    static const std::vector<Command> commands{
        StageCommand(kBasics, 2, "現場の設定", "現場名、ケース名と座標軸の範囲を入力します。",
                     [](const CCase& c) { return c.m_Vif.HasArea(); }),
        ShapeCommand<SHAPE_GROUND>("現況の地表面を、マウスまたは座標表で入力します。"),
        ShapeCommand<SHAPE_STRATUM>("地層の境界を入力します。地層が1つのときは不要です。"),
        ShapeCommand<SHAPE_WATER>("地下水位を入力します。地下水がないときは不要です。"),
        StageCommand(kBasics, 7, "地層認識", "地形線と地層線から地層を作り、続けて土質定数を入力します。",
                     [](const CCase& c) { return c.IsTisoNinsiki(); }),
        StageCommand(kBasics, 8, "土質定数設定", "地層の土質定数を入力します。図の地層をダブルクリックしても開きます。"),
        StageCommand(kBasics, 3, "検討モデルの設定", "堆積時、地震時、衝撃力を検討するかどうかを選びます。"),
        StageCommand(kBasics, 9, "上載荷重の設定", "地表面に載る荷重を入力します。"),

        StageCommand(kTrial, 9, "擁壁形状入力", "擁壁の種類を選び、寸法を入力します。"),
        StageCommand(kTrial, 10, "掘削条件設定", "掘削の幅と勾配、根入れ、ポケットの寸法を入力します。"),
        StageCommand(kTrial, 11, "土圧算出条件", "土圧の求め方と裏込め土の定数を入力します。"),
        StageCommand(kTrial, 12, "擁壁にかかる追加荷重", "擁壁に直接かかる荷重を入力します。"),
        StageCommand(kTrial, 13, "衝撃力と崩壊土砂量の設定", "崩壊する斜面と移動土砂の定数を入力します。衝撃力を検討するときに使います。"),
        StageCommand(kTrial, 14, "応力度照査設定", "応力度を照査する位置と許容応力度を入力します。"),
        StageCommand(kTrial, 1, "繰り返し計算", "擁壁の位置と大きさの範囲を決め、計算を始めます。",
                     [](const CCase& c) { return c.GetCalcRetCount() > 0; }),
        StageCommand(kTrial, 5, "計算結果の一覧", "計算した案を比べ、照査する案と比較表に載せる案を選びます。",
                     [](const CCase& c) { return c.GetExam() != nullptr; }),
        {.group = kTrial, .caption = "盛土部擁壁の安定計算", .hint = "ケースとは別に、盛土の上に立つ擁壁の安定を計算します。",
         .run = Modal(&CCalcKoteiDlg::SetKoteiData, &CDesign::m_Kotei), .separated = true},

        StageCommand(kPocket, 1, "ポケット量の照査", "照査する案のポケットに不安定土塊が収まるかを調べます。衝撃力を検討しないときに使います。",
                     [](const CCase& c) { return c.m_Pocket.m_nHantei != HANTEI_NONE; }),

        StageCommand(kSlope, 1, "安定計算の条件設定", "計算式、検討する状態と計画安全率を入力します。",
                     [](const CCase& c) { return std::ranges::count(c.m_bKentou, true) > 0; }),
        StageCommand(kSlope, 2, "すべり面の入力", "指定すべり面を、折れ線または3点円弧で入力します。", HasShape<SHAPE_SLIP>),
        StageCommand(kSlope, 8, "指定すべり安定計算", "指定すべり面の安全率を求めます。強度の逆算もできます。",
                     [](const CCase& c) { return c.m_pSlipStamp != nullptr; }),
        StageCommand(kSlope, 10, "中心範囲の設定", "繰り返し円弧計算で試す円弧の範囲を入力します。"),
        StageCommand(kSlope, 11, "計算結果表示条件", "繰り返し円弧計算の結果を絞り込む条件を入力します。"),
        StageCommand(kSlope, 14, "繰り返し円弧計算", "安全率が最小になる円弧を探します。",
                     [](const CCase& c) { return c.m_pSearchStamp != nullptr; }),

        {.group = kOutput, .caption = "印刷設定", .hint = "印刷する章を選び、印刷、プレビュー、Word出力をします。",
         .run = [](MainWindow& window) {
             CPrintOutDlg dialog;
             // The case is taken when the command runs, so the dialog gets the one that is active
             // then.
             dialog.SetCase(&window.Case());
             dialog.DoModal();
         },
         .company = Command::kWithDialogs, .shortcut = "Ctrl+P"},
        {.group = kOutput, .caption = "比較表作成", .hint = "比較表に載せる案と順番、最終的に採用する案を選び、比較表を印刷します。",
         .run = Modal(&CCompareDlg::SetCompare, &CDesign::m_Compare), .company = Command::kWithDialogs},
        {.group = kOutput, .caption = "CAD出力", .hint = "選択した案の断面図をDXFファイルに保存します。",
         .run = &MainWindow::ExportCad, .company = Command::kWithDialogs},

        {.group = kFile, .caption = "新規作成", .hint = "新しい設計を始めます。",
         .run = &MainWindow::NewDesign, .company = Command::kWithDialogs, .shortcut = "Ctrl+N", .icon = "tool-new"},
        {.group = kFile, .caption = "開く", .hint = "保存した設計を開きます。",
         .run = &MainWindow::AskToOpen, .company = Command::kWithDialogs, .shortcut = "Ctrl+O", .icon = "tool-open"},
        {.group = kFile, .caption = "上書き保存", .hint = "すべてのケースと設定を保存します。",
         .run = &MainWindow::Save, .company = Command::kWithDialogs, .shortcut = "Ctrl+S", .icon = "tool-save"},
        {.group = kFile, .caption = "名前を付けて保存", .hint = "別のファイルに保存します。",
         .run = &MainWindow::SaveAs, .company = Command::kWithDialogs, .shortcut = "Ctrl+Shift+S"},
        {.group = kFile, .caption = "終了", .hint = "プログラムを終了します。",
         .run = &MainWindow::close, .company = Command::kWithDialogs, .shortcut = "Ctrl+Q", .separated = true},

        {kCases, "新規ケース", "空のケースを加えます。", &MainWindow::NewCase},
        {kCases, "ケースの複写", "表示中のケースを、計算結果とともに複写します。", &MainWindow::CopyCase},
        {kCases, "ケースの削除", "表示中のケースを削除します。", &MainWindow::DeleteCase, Command::kWithDialogs},

        {kSettings, "その他定数の設定", "単位体積重量、安全率など、すべてのケースに共通の定数を入力します。",
         Modal(&CPropertyDlg::SetData, &CDesign::m_Property)},
        {kSettings, "無筋コンクリートの許容応力度", "応力度照査で参照する、設計基準強度ごとの許容応力度の表を編集します。",
         [](MainWindow&) {
             CRefOuryokuDlg table;
             // SetData takes a mode besides the data, so Modal, which passes a single pointer,
             // does not fit here.
             table.SetData(&HostApp().GetDesign().m_Property, CRefOuryokuDlg::kEdit);
             table.DoModal();
         }},
        {kSettings, "掘削条件の初期値", "新しいケースの掘削条件に使う値を入力します。",
         Modal(&CPropertyRefDlg::SetData, &CDesign::m_Property)},
        {kSettings, "計算条件の詳細設定", "斜面の安定計算のスライス幅などを設定します。",
         [](MainWindow&) { CSetCalcConditionDlg().DoModal(); }},
        {kSettings, "土質の登録データ", "よく使う土質定数を登録します。", [](MainWindow&) { CStage0::ShowTisoTable(); }},
        {kSettings, "単価設定", "概算工事費の単価を編集し、単価ファイルを読み書きします。", Modal(&CPriceDlg::SetData, &CDesign::m_Price)},
        {kSettings, "工事費の表示設定", "概算工事費の小計の丸め方を選びます。", Modal(&CPricePropertyDlg::SetData, &CDesign::m_Price)},

        {.group = kView, .caption = "拡大", .hint = "図を拡大します。マウスのホイールでもできます。",
         .run = [](MainWindow& w) { w.View().Zoom(SectionView::kZoomStep); },
         .company = Command::kAnyTime, .shortcut = "Ctrl++", .icon = "tool-zoom-in"},
        {.group = kView, .caption = "縮小", .hint = "図を縮小します。マウスのホイールでもできます。",
         .run = [](MainWindow& w) { w.View().Zoom(1 / SectionView::kZoomStep); },
         .company = Command::kAnyTime, .shortcut = "Ctrl+-", .icon = "tool-zoom-out"},
        {.group = kView, .caption = "全体表示", .hint = "座標軸の範囲の全体を表示します。",
         .run = [](MainWindow& w) { w.View().ShowAll(); },
         .company = Command::kAnyTime, .shortcut = "Ctrl+0", .icon = "tool-zoom-all"},
    };
    // clang-format on
    return commands;
}
