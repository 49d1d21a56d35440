/*
 * Enters ground, strata, water, pocket and slip lines in the view and in the table beside it, by
 * click, drag, typing and paste. An entry is kept apart from the design until OK, which checks the
 * line and either stores it or gives a reason and keeps the entry open. Escape gives the entry up
 * after a question. The tests read the outcome from the case and from the messages collected by
 * the scripted user, which Said() empties at each call.
 */
#include "Window.h"
#include "host/PastedRows.h"

using ShapeEntry = Window;

TEST_F(ShapeEntry, ANewUserDrawsASectionSavesItAndOpensItAgain)
{
    Inspect(window, "MainWindow-empty");
    // Strata need a ground line first, so the command answers with the name of the entry that is
    // missing.
    Click(window, "地層線の入力");
    EXPECT_THAT(Said(), HasSubstr("[地形線の入力]"));

    Click(window, "地形線の入力");
    QApplication::processEvents();
    // The clicks come out of order in x and the line is sorted. Of the five, (20, 25) goes by the
    // right button and (12, 1) is dragged to (15, 0). The later click at (40, 5) is undone, so x
    // runs 0, 15, 30, 50.
    for (const auto& [x, y] : {std::pair(50, 20), {0, 0}, {30, 18}, {20, 25}, {12, 1}})
        ClickAt(x, y);
    ClickAt(20, 25, Qt::RightButton);
    Drag(At(12, 1), At(15, 0));
    ClickAt(40, 5);
    QTest::keyClick(&window.View(), Qt::Key_Z, Qt::ControlModifier);
    // Row 2 of the table is the second vertex, which is why the label is read back at index 1
    // after the file is opened.
    TypeInCell(FindGrid(window), 3, 2, "法尻");
    EXPECT_FALSE(window.IsModified());
    Click(window, "OK");
    EXPECT_THAT(Case().GetShapePoints(SHAPE_GROUND),
                ElementsAre(IsNear(0, 0), IsNear(15, 0), IsNear(30, 18), IsNear(50, 20)));
    EXPECT_TRUE(window.isWindowModified());

    Click(window, "地層線の入力");
    // The heading row is skipped, and the points given from right to left are stored from left to
    // right.
    PasteRows("X\tY\n50\t15\n0\t-3\n");
    Click(window, "線を追加");
    PasteRows("0,-6\n50,8");
    Inspect(window, "MainWindow-strata");
    Click(window, "OK");

    user.file = folder.filePath("山裾 地区.json");
    Choose("上書き保存");
    EXPECT_FALSE(window.isWindowModified());
    // Taken before the design is cleared, to be compared pixel for pixel with the view after
    // reopening.
    const QImage drawn = window.View().grab().toImage();
    Choose("新規作成");
    EXPECT_EQ(Case().GetGround(), nullptr);
    Choose("開く");
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Case().GetGround()->GetHataage(1), "法尻");
    EXPECT_THAT(Case().GetTisoLines(), ElementsAre(ElementsAre(IsNear(0, -3), IsNear(50, 15)), testing::SizeIs(2)));
    EXPECT_TRUE(window.View().grab().toImage() == drawn);
    EXPECT_TRUE(Case().CreateTisoPolyProc());
}

TEST_F(ShapeEntry, ASlipSurfaceTakesArcsAndEndsOnTheGround)
{
    OpenExample("catch-wall");
    ASSERT_TRUE(Case().IsRepeatCase());
    window.SendMessage(WM_MOUSE_SHAPE_INPUT, SHAPE_SLIP, 0);
    Click(window, "全て削除");
    ClickAt(8, 2);
    ClickAt(12, -2);
    // The arc mode applies from the last vertex, (12, -2), and needs a point on the arc and an
    // end. With only (26, 4) added, OK is refused and the entry goes on until the next click
    // completes it.
    Click(window, "3点円弧");
    ClickAt(26, 4);
    Click(window, "OK");
    EXPECT_THAT(Said(), HasSubstr("3点が必要"));
    ClickAt(36, 19);
    Inspect(window, "MainWindow-slip");
    Click(window, "OK");

    EXPECT_THAT(Said(), HasSubstr("地表面に合わせますか"));
    const Points& slip = Case().GetShapePoints(SHAPE_SLIP);
    // Both ends move straight up or down to the ground: y 2 becomes 0 at x 8, and y 19 becomes
    // 16.3 at x 36.
    ASSERT_THAT(slip, ElementsAre(IsNear(8, 0), IsNear(12, -2), IsNear(26, 4), IsNear(36, 16.3)));
    // The sum gives each flag its own bit, so 2 means that only the vertex where the arc begins is
    // flagged.
    EXPECT_EQ(slip[0].flag + 2 * slip[1].flag + 4 * slip[2].flag, 2);
    EXPECT_FALSE(Case().IsRepeatCase()) << "the surface just entered is the one shown";
}

TEST_F(ShapeEntry, WhatIsNoShapeIsRefusedAndCancellingChangesNothing)
{
    OpenExample("catch-wall");
    // Each row holds a kind, the pasted text and a part of the expected message. In the first
    // water line x goes 0, 20, 10, and the step back from 20 to 10 is what is refused.
    const struct {
        int kind;
        const char* rows;
        const char* reason;
    } cases[] = {
        {SHAPE_GROUND, "3 4", "2点以上"},         {SHAPE_WATER, "0 0\n20 1\n10 2\n30 3", "戻っています"},
        {SHAPE_WATER, "30 10", "2点以上"},        {SHAPE_GROUND, "0 0\n45 17\n0 15", "戻っています"},
        {SHAPE_STRATUM, "5 0\n5 1", "地層線1："}, {SHAPE_POCKET, "0 0\n4 4\n4 0\n0 5", "交差"},
        {SHAPE_POCKET, "0 0\n4 4", "3点以上"},    {SHAPE_SLIP, "-20 0\n10 -3\n32 16", "範囲外"},
    };
    for (const auto& [kind, rows, reason] : cases) {
        window.EnterShape(kind);
        PasteRows(rows);
        Click(window, "OK");
        EXPECT_THAT(Said(), HasSubstr(reason));
        QTest::keyClick(&window.View(), Qt::Key_Escape);
        EXPECT_THAT(Said(), HasSubstr("破棄しますか"));
        EXPECT_EQ(window.View().GetTool(), nullptr);
        EXPECT_FALSE(window.IsModified()) << reason;
    }
}

TEST(PastedRows, TakesWhatSpreadsheetsAndPeopleWriteAndNamesTheRowThatIsNoPoint)
{
    // The same two points in three spellings: tabs with a heading, an empty row and a thousands
    // comma; full-width digits and commas; and plain or wide spaces. A label may itself contain a
    // space.
    for (const char* text : {"X\tY\t名称\r\n-1.5\t2\t道路 端\r\n\r\n1,200.5\t4\r\n", "－１．５，２，道路 端\n1200.5,4",
                             "  -1.5   2 道路 端\n1200.5　4"}) {
        const PastedRows rows = ParsePastedRows(text);
        EXPECT_THAT(rows.points, ElementsAre(IsNear(-1.5, 2), IsNear(1200.5, 4))) << text;
        EXPECT_EQ(rows.labels, QStringList({"道路 端", ""}));
    }
    // Between tabs a comma can only group thousands, so "1,5" is no number. The empty cell and
    // "nan" are refused too, while 1e9 is a number but out of range.
    for (const auto& [text, reason] : {std::pair("0\t0\n1\t\t5", "2行目"),
                                       {"0 0\nX Y", "2行目"},
                                       {"0\t0\n1,5\t2", "2行目"},
                                       {"0 0\nnan 1", "2行目"},
                                       {"1e9 0", "範囲"},
                                       {"", "ありません"}}) {
        const PastedRows rows = ParsePastedRows(text);
        EXPECT_THAT(rows.problem.toStdString(), HasSubstr(reason)) << text;
        // One bad row rejects the whole text, including the good rows before it.
        EXPECT_TRUE(rows.points.empty());
    }
}

// However a vertex comes, by paste, row, typing or mouse, a line stops at the limit and says why.
TEST_F(ShapeEntry, ALineTakesNoMoreVerticesThanItsLimitAndSaysWhy)
{
    OpenExample("catch-wall");
    const auto rows = [](int count) {
        QString text;
        // x rises by 0.01 from -5, so 5,000 rows end at 44.99 and no row steps back.
        for (int i = 0; i < count; ++i)
            text += QString("%1\t%2\n").arg(-5 + i * 0.01, 0, 'f', 2).arg(i % 2 * 0.01);
        return text;
    };
    window.EnterShape(SHAPE_GROUND);
    CSpreadSheet& table = FindGrid(window);
    PasteRows(rows(CShape::kMostPoints + 1));
    EXPECT_THAT(Said(), HasSubstr("点が 5,001 点あります。1本の線は 5,000 点までです。"));
    // A paste over the limit is refused whole, not cut short, and the table keeps its former rows.
    EXPECT_EQ(table.GetMaxRows(), 7);

    PasteRows(rows(CShape::kMostPoints));
    EXPECT_EQ(Said(), "");
    // The table has one row more than the line has points. The typing below goes into that last
    // row, which would make vertex 5,001.
    EXPECT_EQ(table.GetMaxRows(), CShape::kMostPoints + 1);
    table.SetActiveCell(1, 2);
    Click(window, "行を挿入");
    TypeInCell(table, 1, CShape::kMostPoints + 1, "49");
    ClickAt(20, 15);
    // Inserting a row, typing and clicking are each refused with one message.
    EXPECT_EQ(user.messages.size(), 3);
    EXPECT_THAT(Said(), HasSubstr("点が 5,001 点あります"));
    EXPECT_EQ(table.GetMaxRows(), CShape::kMostPoints + 1);

    Click(window, "OK");
    EXPECT_THAT(Said(), testing::Not(HasSubstr("点まで")));
    EXPECT_EQ(Case().GetShapePoints(SHAPE_GROUND).size(), std::size_t(CShape::kMostPoints));
}
