/*
 * Drives a sample dialog with simulated typing, clicks and keys, and checks which values its edit
 * fields, radio buttons and grid accept, refuse and commit. Each dialog test builds its own
 * SampleDlg, whose constructor shows it and waits until its window is active, so that the focus
 * checks hold. Values pass between the controls and the dialog's variables in DoDataExchange, so
 * depth tells whether OK took an entry or cancel dropped it. Two further tests need no dialog: one
 * counts the cells that a long grid asks for, the other draws the same mark twice.
 */
#include "platform/graphics/DC.h"
#include "support/Dialogs.h"

namespace {

struct SampleDlg : CDialog {
    // Has more digits than the two decimals of its field, so a value rounded on its way through
    // the control would come back as 18.85 and be noticed.
    double depth = 18.8505;
    int kind = 0;
    int edits = 0;
    CTabCtrl tabs;
    CPage first, second;
    CQ_Edit editDepth{NumberField(2, -5, 99.99, 5)};
    CQ_Edit editName{TextField(4)};
    CRadioGroup radioKind{"切土", "盛土"};
    CGroupBox box{"単位 (kN)"};
    CSpreadSheet grid{{EditColumn("名称", TextField(10)), EditColumn("γ{_t}\n(kN/m{^3})", NumberField(1, 0, 30)),
                       CheckColumn("採用"), ListColumn("区分", {"砂質土", "軟岩"})},
                      QStringList{"荷重１", "荷重２"}};

    SampleDlg() : CDialog("見本")
    {
        tabs.AddTab(first, "一");
        tabs.AddTab(second, "二");
        SetBody(Column{Group{box, Form{{"深さ h{_s} =", editDepth, "(m{^2})"}, {"名称", editName}}}, Row(radioKind),
                       grid, tabs, OkCancel()});
        Create();
        ShowWindow(SW_SHOW);
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }

    void DoDataExchange(CDataExchange& dx) override
    {
        dx(editDepth, depth);
        dx(radioKind, kind);
    }
    // Counts accepted changes: the tests expect 0 after the focus merely passes through a field,
    // and 1 after a refused cell entry followed by a good one.
    void OnEdited() override { ++edits; }
};

} // namespace

TEST(Edit, TakesOnlyWhatItsLimitsAdmit)
{
    // Full-width input is normalised: in "ー。５" the long vowel mark counts as a minus and the
    // Japanese full stop as a decimal point, giving -0.50. Surplus decimals are cut from the value
    // as well as from the text, so 1.2345 becomes 1.23 in both.
    const struct {
        const char *typed, *shown;
        double value;
    } cases[] = {{"１２．５", "12.50", 12.5},
                 {"－３", "-3.00", -3},
                 {"ー。５", "-0.50", -0.5},
                 {"1.2345", "1.23", 1.23},
                 {"", "", NO_VALUE}};
    SampleDlg dialog;
    for (const auto& c : cases) {
        Enter(dialog.editDepth, c.typed);
        EXPECT_EQ(dialog.editDepth.GetText(), c.shown) << c.typed;
        EXPECT_EQ(dialog.editDepth.GetValue(), c.value) << c.typed;
    }
    // Six characters go into a field of four; the first four stay.
    Enter(dialog.editName, "防護柵の荷重");
    EXPECT_EQ(dialog.editName.GetText(), "防護柵の");
}

TEST(Edit, WhatTheFieldCannotTakeStaysInSightAndIsRefusedWithItsReason)
{
    SampleDlg dialog;
    // Calls Commit directly, so a refusal can be checked without moving the focus. The text has to
    // stay exactly as typed, for the user to correct.
    const auto expectRefused = [](CQ_Edit& edit, const QString& typed, const char* reason) {
        EXPECT_FALSE(edit.Commit()) << typed.toStdString();
        EXPECT_EQ(edit.GetText(), typed);
        EXPECT_THAT(edit.Problem().toStdString(), testing::HasSubstr(reason)) << typed.toStdString();
    };
    const struct {
        const char *typed, *reason;
    } cases[] = {{"1e3", "指数表記"}, {"1e2x", "数値を"}, {"-6", "-5 ～ 99.99"}, {"5-", "数値を"}};
    for (const auto& [typed, reason] : cases) {
        Type(dialog.editDepth, typed);
        expectRefused(dialog.editDepth, typed, reason);
        // A refused entry leaves the last good value in force, with all its digits.
        EXPECT_EQ(dialog.editDepth.GetValue(), 18.8505) << typed;
    }
    // The depth needs a valid entry first; otherwise it would itself hold up OK below, and the
    // check would say nothing about the cell.
    Enter(dialog.editDepth, "12.5");

    // A cell of the grid whose limits admit no negative value.
    TypeInCell(dialog.grid, 2, 1, "-5");
    // The editor that the grid shows over its active cell. The refused OK leaves it open, so the
    // same reference still serves for the second entry.
    CQ_Edit& cell = *Visible<CQ_Edit>(dialog.grid).at(0);
    expectRefused(cell, "-5", "0 ～ 30");
    Click(dialog, "OK");
    EXPECT_TRUE(dialog.isVisible());
    Type(cell, "18");
    Click(dialog, "OK");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.grid.Get(2, 1).text, "18.0");
    EXPECT_EQ(dialog.depth, 12.5);
}

TEST(Edit, AValueThatIsNotRetypedKeepsItsDigits)
{
    SampleDlg dialog;
    dialog.editDepth.setFocus();
    // Enter in a field goes on to the next one and does not press OK.
    QTest::keyClick(&dialog.editDepth, Qt::Key_Return);
    EXPECT_TRUE(dialog.editName.hasFocus());
    EXPECT_TRUE(dialog.isVisible());
    Click(dialog, "OK");
    EXPECT_EQ(dialog.depth, 18.8505);
    EXPECT_EQ(dialog.edits, 0);
}

TEST(Edit, AnEntryOutOfRangeStopsEverythingButCancel)
{
    SampleDlg dialog;
    Type(dialog.editDepth, "100");
    QTest::keyClick(&dialog.editDepth, Qt::Key_Tab);
    Click(dialog, "盛土");
    Click(dialog, "OK");
    // Runs what is still queued, so that a focus change posted for later is counted before the
    // checks.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.editDepth.hasFocus());
    // The click on the second button had to leave the field holding 100, above its limit of 99.99,
    // so the choice stays at the first.
    EXPECT_EQ(dialog.radioKind.GetValue(), 0);
    Inspect(dialog, "SampleDlg");
    Click(dialog, "ｷｬﾝｾﾙ");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.depth, 18.8505);
}

TEST(Grid, ACellStillBeingTypedIsCommittedBeforeAButtonActs)
{
    SampleDlg dialog;
    TypeInCell(dialog.grid, 2, 1, "31");
    Click(dialog, "OK");
    EXPECT_TRUE(dialog.isVisible());
    Type(*Visible<CQ_Edit>(dialog.grid).at(0), "１８");
    Click(dialog, "OK");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.grid.Get(2, 1).text, "18.0");
    // The refused 31 does not count as an edit; the accepted 18 does.
    EXPECT_EQ(dialog.edits, 1);
}

TEST(Grid, TellsClicksAndLetsAMoveBeRefused)
{
    SampleDlg dialog;
    std::vector<QPoint> clicks;
    dialog.grid.onClick = [&](int col, int row) { clicks.emplace_back(col, row); };
    // Admits moves into row 1 alone. The click on (3, 2) and the Down key both aim at row 2, so
    // the active cell stays at (3, 1) and the check box in row 2 stays empty, yet onClick still
    // reports every click, even the one on title row 0.
    dialog.grid.onLeaveCell = [](int, int, int, int newRow) { return newRow == 1; };
    ClickCell(dialog.grid, 3, 1);
    ClickCell(dialog.grid, 3, 2);
    ClickCell(dialog.grid, 2, 0);
    QTest::keyClick(&dialog.grid, Qt::Key_Down);
    EXPECT_EQ(clicks, (std::vector<QPoint>{{3, 1}, {3, 2}, {2, 0}}));
    EXPECT_EQ(QPoint(dialog.grid.GetActiveCol(), dialog.grid.GetActiveRow()), QPoint(3, 1));
    EXPECT_EQ(dialog.grid.Get(3, 1).text, "1");
    EXPECT_EQ(dialog.grid.Get(3, 2).text, "");
}

TEST(Grid, ALongListAsksOnlyForWhatItShows)
{
    CSpreadSheet grid({NumberColumn("x"), NumberColumn("y")});
    int asked = 0;
    grid.SetVisibleRows(20);
    grid.SetSource(200'000, [&](int col, int row) {
        ++asked;
        return GridCell{QString::number(col * row)};
    });
    grid.show();
    grid.SetActiveCell(1, 200'000);
    // Forces a paint. The list has 400,000 cells and shows 20 rows of two, so a bound of 5000
    // leaves room for several paints but not for a walk through the whole list.
    grid.grab();
    EXPECT_LT(asked, 5000);
    EXPECT_EQ(grid.Get(2, 200'000).text, "400000");
}

TEST(DC, AMarkDrawnTwiceLeavesTheView)
{
    XorMarks marks;
    CDC dc(nullptr, CDC::kScreenDpi, &marks);
    // In this mode a second identical stroke undoes the first, so the rectangle is added to the
    // marks and then taken out again.
    dc.SetROP2(R2_NOTXORPEN);
    dc.Rectangle({1, 2, 30, 40});
    EXPECT_FALSE(marks.IsEmpty());
    dc.Rectangle({1, 2, 30, 40});
    EXPECT_TRUE(marks.IsEmpty());
}
