// The keys of the dialogs: Tab, Enter and typing in grids, and the arrows in a group of radio buttons.
#include "support/Dialogs.h"

namespace {

using Cells = std::vector<QPoint>;

// A table as the input dialogs have them: two rows of titles in the cells, one of them joined over two columns, a
// column that only shows, and a locked cell.
struct KeysDlg : CDialog {
    CQ_Edit before{TextField(4)}, after{TextField(4)};
    CSpreadSheet grid{
        {TextColumn("位置"), EditColumn("", NumberField(1, 0, 30)), EditColumn("", NumberField(1, 0, 30))}, 4};
    CRadioGroup radios{"一", "二", "三", "四"};
    int clicks = 0;

    KeysDlg() : CDialog("見本")
    {
        grid.HideTitles();
        for (const auto& [col, row, text] : {std::tuple(1, 1, "位置"), {2, 1, "値"}, {2, 2, "γ"}, {3, 2, "c"}})
            grid.At(col, row) = {.text = text, .style = GridCell::kTitle, .locked = true};
        grid.Join(2, 1, 2, 1);
        for (int row = 3; row <= 4; ++row)
            grid.At(1, row).text = QString::number(row - 2);
        grid.At(3, 3).locked = true;
        radios.onClick = [this] { ++clicks; };
        SetBody(Column{before, grid, after, Row(radios), OkCancel()});
        Create();
        ShowWindow(SW_SHOW);
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }

    QPoint Active() const { return {grid.GetActiveCol(), grid.GetActiveRow()}; }
};

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Key by key into whatever has the focus, as a user types.
void Keys(const QString& typed)
{
    for (QChar c : typed)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// The active cells that the key walks while the grid keeps the focus.
Cells Walk(KeysDlg& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    Cells walked;
    for (int i = 0; i < 10 && dialog.grid.hasFocus(); ++i) {
        walked.push_back(dialog.Active());
        Press(key, modifiers);
    }
    return walked;
}

} // namespace

TEST(GridKeys, TabWalksTheCellsThatTakeAValueAndThenLeaves)
{
    KeysDlg dialog;
    dialog.before.setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Walk(dialog, Qt::Key_Tab), (Cells{{2, 3}, {2, 4}, {3, 4}}));
    EXPECT_TRUE(dialog.after.hasFocus());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Walk(dialog, Qt::Key_Tab, Qt::ShiftModifier), (Cells{{3, 4}, {2, 4}, {2, 3}}));
    EXPECT_TRUE(dialog.before.hasFocus());

    // Shift+Tab enters at the last cell that the dialog lets the cursor reach.
    dialog.grid.onLeaveCell = [](int, int, int, int row) { return row < 4; };
    dialog.after.setFocus();
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(dialog.Active(), QPoint(2, 3));
    dialog.grid.onLeaveCell = {};

    // Taking the focus otherwise keeps a cell that takes a value, and leaves a title.
    dialog.grid.SetActiveCell(2, 4);
    dialog.grid.setFocus();
    EXPECT_EQ(dialog.Active(), QPoint(2, 4));
    dialog.before.setFocus();
    dialog.grid.SetActiveCell(2, 1);
    dialog.grid.setFocus();
    EXPECT_EQ(dialog.Active(), QPoint(2, 3));
    Inspect(dialog, "KeysDlg");
}

TEST(GridKeys, TypingEditsTheCellAndEnterOrTabTakesItAndMovesOn)
{
    KeysDlg dialog;
    dialog.before.setFocus();
    Press(Qt::Key_Tab);
    for (const auto& [key, typed, shown, next] :
         {std::tuple(Qt::Key_Return, "18", "18.0", QPoint(2, 4)), {Qt::Key_Tab, "4.5", "4.5", QPoint(3, 4)}}) {
        Keys(typed);
        EXPECT_TRUE(dialog.grid.IsEditing());
        const QPoint edited = dialog.Active();
        Press(key);
        EXPECT_EQ(dialog.grid.Get(edited.x(), edited.y()).text, shown);
        EXPECT_EQ(dialog.Active(), next);
        EXPECT_FALSE(dialog.grid.IsEditing());
    }
    // An entry beyond the limits keeps its cell; Enter after the last cell goes on to the next control.
    Keys("31");
    Press(Qt::Key_Return);
    EXPECT_TRUE(dialog.grid.IsEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.grid.Get(3, 4).text, "3.0");
    EXPECT_TRUE(dialog.after.hasFocus());
    EXPECT_TRUE(dialog.isVisible());
}

TEST(RadioKeys, TheArrowsChooseWithinTheGroupAndTabEntersItAtTheChosenButton)
{
    KeysDlg dialog;
    dialog.radios.SetValue(2);
    dialog.radios[0].setEnabled(false);
    dialog.after.setFocus();
    Press(Qt::Key_Tab);
    EXPECT_TRUE(dialog.radios[2].hasFocus());
    std::vector<int> chosen;
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up}) {
        Press(key);
        chosen.push_back(dialog.radios.GetValue());
        EXPECT_TRUE(dialog.radios[chosen.back()].hasFocus());
    }
    // Round at the ends, past the button that is disabled.
    EXPECT_EQ(chosen, (std::vector{3, 1, 3, 2, 1}));
    EXPECT_EQ(dialog.clicks, 5);
    EXPECT_EQ(dialog.radios[1].isChecked() + dialog.radios[2].isChecked() + dialog.radios[3].isChecked(), 1);

    Press(Qt::Key_Tab);
    EXPECT_TRUE(FindButton(dialog, "OK").hasFocus()) << "one stop of Tab for the whole group";
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(dialog.radios[1].hasFocus());
}
