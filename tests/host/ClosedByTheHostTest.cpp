// A dialog that stays open beside the view is closed by the main window when the user turns to another stage or
// case. What it showed as entered then is in the case: a tick, a choice, and a field still being typed in.
#include "Window.h"

#include "core/slope/Stg1RepEngine.h"

namespace {

// One row of the table: how to open a dialog, what to change in it, and what the case must hold
// once the window has closed it.
struct Modeless {
    const char* command;
    const char* title;
    const char* example;
    // The test turns to a stage other than this one: from kBasics to kTrial, and from any other to
    // kBasics.
    int stage;
    std::function<void(QWidget& dialog)> edit; // ends in a field that still has the focus
    // Gets the live case after the closing and a copy of it from before the dialog was opened.
    std::function<void(const CCase& edited, const CCase& opened)> expect;
};

// In each edit the typing comes last. A click or a change of tab after it would move the focus and
// enter the value, and the field still being typed in would no longer be tested.
const Modeless kModeless[] = {
    {"上載荷重の設定", "上載荷重の設定", "catch-wall", kBasics,
     [](QWidget& dialog) {
         Click(dialog, "衝撃力作用時 および 崩壊土砂堆積時 に、常時の荷重を考慮する");
         ClickCell(FindGrid(dialog), 1, 2);
         Type(FindField(dialog, "分布荷重 q="), "12.5");
     },
     [](const CCase& edited, const CCase& opened) {
         // A click flips the tick whatever it was, so it is compared with the opened case; the
         // typed number is compared with itself.
         EXPECT_NE(edited.m_Impact.m_bJoujiKaju, opened.m_Impact.m_bJoujiKaju);
         EXPECT_EQ(edited.m_KajuCond[0].m_TopKaju[1].m_dQ, 12.5);
     }},
    {"繰り返し計算", "繰り返し条件設定", "catch-wall", kTrial,
     [](QWidget& dialog) {
         Click(dialog, "動画ファイルを作成");
         ChooseTab(dialog, 2);
         Click(dialog, "前面勾配のみ増加する（全ての種類に適用）");
         Type(FindField(dialog, "増分ピッチ N1="), "0.07");
     },
     [](const CCase& edited, const CCase&) {
         EXPECT_TRUE(edited.m_bMakeMovie);
         EXPECT_EQ(edited.m_Repeat.m_nZoukyou, CRepeat::kFrontGradient);
         // The pitch must land in the row of the kind chosen by the click just before, so the
         // choice has to take effect ahead of the field.
         EXPECT_EQ(edited.m_Repeat.m_dZoukyou[CRepeat::kFrontGradient][2], 0.07);
     }},
    {"衝撃力と崩壊土砂量の設定", "衝撃力と崩壊土砂量の設定", "catch-wall", kTrial,
     [](QWidget& dialog) {
         // The tick is set on one page and the dialog then goes back to another, so a change on a
         // page out of sight at the closing is covered too.
         ChooseTab(dialog, 2);
         Click(dialog, "角度を固定する");
         ChooseTab(dialog, 0);
         Click(dialog, "直接入力");
         Type(FindField(dialog, "V ="), "120");
     },
     [](const CCase& edited, const CCase& opened) {
         EXPECT_NE(edited.m_Impact.m_bFixAngle, opened.m_Impact.m_bFixAngle);
         EXPECT_EQ(edited.m_Impact.m_nVWMethod, 1);
         EXPECT_EQ(edited.m_Impact.m_dV, 120);
     }},
    {"ポケット量の照査", "ポケット量の照査", "two-plans", kPocket,
     [](QWidget& dialog) {
         Click(dialog, "マウスで崩土下端を指定し、勾配を入力して決定する");
         Type(FindField(dialog, "低減係数"), "0.7");
     },
     [](const CCase& edited, const CCase&) {
         EXPECT_EQ(edited.m_Pocket.m_nMode, CPocket::kLowerEnd);
         EXPECT_EQ(edited.m_Pocket.m_dK, 0.7);
     }},
    {"中心範囲の設定", "中心範囲の設定", "catch-wall", kSlope,
     [](QWidget& dialog) {
         ChooseTab(dialog, 1);
         ClickCell(*Visible<CSpreadSheet>(dialog).back(), 1, 1);
         Type(FindField(dialog, "X ="), "6");
     },
     [](const CCase& edited, const CCase& opened) {
         const CStg1RepEngine& engine = edited.m_Stg1Engine;
         EXPECT_EQ(engine.GetIDRepSet(), 1);
         EXPECT_EQ(engine.GetLeftLimit(), 6);
         EXPECT_NE(edited.GetTisoProp(0)->m_bFutuuka, opened.GetTisoProp(0)->m_bFutuuka);
         // The ranges are kept, but only OK makes the case show the search.
         EXPECT_EQ(edited.IsRepeatCase(), opened.IsRepeatCase());
     }},
};

} // namespace

// Runs each dialog through both ways of being closed, each time from a freshly opened example, so
// no round sees the edits of another.
TEST_F(Window, ADialogClosedByTheWindowLeavesWhatItShowsInTheCase)
{
    const std::pair<const char*, std::function<void(Window&, int stage)>> closings[] = {
        {"another stage", [](Window& t, int stage) { t.window.SetStage(stage == kBasics ? kTrial : kBasics); }},
        {"another case", [](Window& t, int) { t.window.SwitchCase(0); }},
    };
    for (const Modeless& modeless : kModeless) {
        for (const auto& [name, close] : closings) {
            SCOPED_TRACE(QString("%1, %2").arg(modeless.title, name).toStdString());
            OpenExample(modeless.example);
            // The copy gives the design a second case, which is then the active one. Without it
            // SwitchCase(0) would have no other case to turn to.
            Choose("ケースの複写");
            // Taken before the closing, because after a switch of case Case() would give the other
            // one.
            CCase& edited = Case();
            // Writing the design out and reading it back gives an independent copy that later
            // edits cannot reach; nothing is calculated for it. The pointer has to outlive the
            // reference opened, which points into this copy.
            const std::unique_ptr<CDesign> before = DesignFrom(DesignToJson(window.Design()), Calculate::kNothing);
            // The copy is searched by the id of the active case, so both references mean the same
            // case.
            const CCase& opened = *before->m_Cases.GetCase(window.Design().m_Cases.GetActiveCaseId());
            Choose(modeless.command);
            QWidget* dialog = FindWindow(modeless.title);
            ASSERT_TRUE(dialog);
            modeless.edit(*dialog);

            close(*this, modeless.stage);
            // Gives queued events their turn, so that a dialog whose closing is deferred is gone
            // before it is looked for.
            QApplication::processEvents();
            EXPECT_FALSE(FindWindow(modeless.title));
            modeless.expect(edited, opened);
            Said();
        }
    }
}
