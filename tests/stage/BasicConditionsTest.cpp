/*
 * Runs commands of stage 0 on a test host and checks what their dialogs show, store and report.
 * The soil-constant tests first build a small ground and have it divided into two strata, because
 * that dialog is refused until the recognition has run. Host.Run opens a dialog and hands it to a
 * function that works its fields, and the case is examined once the dialog has closed. The model
 * dialog needs no strata; its test compares three flags of the case and the messages sent.
 */
#include "support/TestHost.h"

using testing::ElementsAre;

namespace {

// Builds an area of 30 by 30 with a surface rising from 10 to 25 and a line from (0, 5) to (30,
// 15) beneath it, which cuts the ground in two. The ASSERT at the end leaves just this helper, so
// a calling test goes on after a failure.
void RecogniseTwoStrata(TestHost& host)
{
    host.Case().SetAreaLeft(0);
    host.Case().SetAreaRight(30);
    host.Case().SetAreaBottom(0);
    host.Case().SetAreaTop(30);
    host.Case().SetShapePoints(SHAPE_GROUND, {{0, 10}, {10, 10}, {30, 25}});
    host.Case().SetTisoLines({{{0, 5}, {30, 15}}});
    host.Run(0, 7);
    ASSERT_EQ(host.Case().GetTisoPropCount(), 2);
}

// Presses a button that opens a table, and accepts one of its cells.
void TakeFromTable(QWidget& dialog, const QString& button, int nth, int col, int row)
{
    // The button's click does not return until the table has closed, so the cell is picked by the
    // second function while the first still waits. The index nth selects among buttons with the
    // same caption.
    WithModal([&] { Click(dialog, button, nth); },
              [&](QWidget& table) {
                  ClickCell(FindGrid(table), col, row);
                  Click(table, "OK");
              });
}

} // namespace

TEST(Stage0, TheSoilConstantsFollowTheRecognition)
{
    TestHost host;
    // Without strata the command answers with a message that names the step to do first, and no
    // dialog needs handling.
    host.Run(0, 8);
    EXPECT_THAT(host.user.messages, ElementsAre("先に [地層認識] を行ってください"));
    EXPECT_EQ(host.Run(0, 4), 0);

    RecogniseTwoStrata(host);
    EXPECT_THAT(host.TakeIds(), ElementsAre(WM_GET_STAGE_COMMAND, 40008));
    // At x = 15 the dividing line lies at 5 + 10 × 15 / 30 = 10, so y = 6 is in the lower stratum,
    // which the dialog must open on as row 2.
    CDPoint inLowerStratum(15, 6);
    WithModal([&] { host.manager.OnLButtonDblClk(&host.view, &inLowerStratum); },
              [&](QWidget& dialog) {
                  EXPECT_EQ(FindGrid(dialog).GetActiveRow(), 2);
                  EXPECT_EQ(FindField(dialog, "地層名").GetText(), host.Case().GetTisoProp(1)->m_strName);
              });
}

TEST(TisoPropertyDlg, EditsCopiesThatOnlyOKWritesBack)
{
    TestHost host;
    RecogniseTwoStrata(host);
    // Taken by value, because the dialog writes into the stored strata and a reference would
    // change along with them.
    const CTisoProp upper = *host.Case().GetTisoProp(0);
    const CTisoProp lower = *host.Case().GetTisoProp(1);
    const CTisoProp edited{"基盤", "砂質土", QColor(10, 20, 30), 19, 0, 35, 0.7, 0, 600};
    // The host answers the colour choice with this value, which is the colour expected in the
    // edited stratum.
    host.user.colour = RGB(10, 20, 30);
    // Cancel goes first: it must leave the stratum as it was, so the OK round starts from the same
    // values and repeats the same steps.
    for (const auto& [button, expected] : {std::pair("ｷｬﾝｾﾙ", lower), std::pair("OK", edited)}) {
        host.Run(0, 8, [&](QWidget& dialog) {
            CSpreadSheet& list = FindGrid(dialog);
            ClickCell(list, 1, 2);
            Click(dialog, "設定");
            TakeFromTable(dialog, "登録ﾃﾞｰﾀ参照", 0, 1, 2);
            TakeFromTable(dialog, "参考", 1, 2, 2);
            TakeFromTable(dialog, "参考", 2, 3, 2);
            TakeFromTable(dialog, "参考", 3, 3, 4);
            Type(FindField(dialog, "地層名"), "基盤");
            // Leaves the edited row and returns to it, which shows that the edits are held per
            // stratum inside the dialog until OK and do not spill into the upper one.
            ClickCell(list, 1, 1);
            EXPECT_EQ(list.Get(1, 2).text, "基盤");
            ClickCell(list, 1, 2);
            Inspect(dialog, "TisoPropertyDlg");
            Click(dialog, button);
        });
        EXPECT_EQ(*host.Case().GetTisoProp(0), upper);
        EXPECT_EQ(*host.Case().GetTisoProp(1), expected) << button;
    }
}

TEST(TisoPropertyDlg, KeepsItsValuesWhenNothingUsableIsPicked)
{
    TestHost host;
    RecogniseTwoStrata(host);
    *CGeologyArray::GetGeoList() = {{"重すぎる土", 150, 30, 0}};
    // An odd value that a pick from a table, or a rounding on the way through the field, would
    // visibly change.
    host.Case().GetTisoProp(0)->m_dGanma = 18.25;
    const CTisoProp before = *host.Case().GetTisoProp(0);
    host.Run(0, 8, [&](QWidget& dialog) {
        TakeFromTable(dialog, "登録ﾃﾞｰﾀ参照", 0, 1, 1);
        // The list was cut to one entry, so row 2 is empty and has nothing to take over.
        TakeFromTable(dialog, "登録ﾃﾞｰﾀ参照", 0, 1, 2);
        TakeFromTable(dialog, "参考", 0, 1, 1);
        Click(dialog, "OK");
    });
    EXPECT_EQ(*host.Case().GetTisoProp(0), before);
    // Three picks were made, yet a single message is expected; the others are passed over in
    // silence.
    EXPECT_EQ(host.user.messages.size(), 1);
}

TEST(KentouModelDlg, ShowsAndStoresTheSituationsOfAModel)
{
    TestHost host;
    CCase& site = host.Case();
    const auto flags = [&] { return std::array{site.m_bTaiseki, site.m_bJisin, site.IsCalcImpact()}; };
    // This mix of flags must survive an OK given without choosing a model, so the dialog may not
    // write a default.
    site.m_bTaiseki = site.m_Impact.m_bImpact = true;
    host.Run(0, 3, [](QWidget& dialog) { Click(dialog, "OK"); });
    EXPECT_THAT(flags(), ElementsAre(true, false, true)) << "no model was chosen";

    // Set apart from the usual limits so that the 1.3 in the grid can be traced to this property.
    host.GetProperty()->m_dFsHoukai = 1.3;
    host.received.clear();
    host.Run(0, 3, [](QWidget& dialog) {
        Click(dialog, "常時、地震時、衝撃力（崩壊土砂堆積も考慮）");
        const CSpreadSheet& grid = FindGrid(dialog);
        QStringList examined;
        // Black text marks what the model examines; a cell in another colour is noted as empty.
        // Row 3 is examined in its three columns and row 8 in the last one alone.
        for (int row : {3, 8}) {
            for (int col = 2; col <= 4; ++col)
                examined << (grid.Get(col, row).fore == kBlack ? grid.Get(col, row).text : "");
        }
        EXPECT_THAT(examined, ElementsAre("Fs ≧ 1.5", "Fs ≧ 1.2", "Fs ≧ 1.0", "", "", "Fs ≧ 1.3"));
        Inspect(dialog, "KentouModelDlg");
        Click(dialog, "OK");
    });
    // The chosen model replaces the earlier flags as a whole: the first, which was set, is
    // cleared, and the second is switched on.
    EXPECT_THAT(flags(), ElementsAre(false, true, true));
    EXPECT_EQ(host.received.back().wParam, 1);
    EXPECT_THAT(host.TakeIds(), ElementsAre(WM_CASE_CHANGED, WM_MODEL_CHANGED));
}
