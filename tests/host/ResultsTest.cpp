// The result dialogs in the main window: the pocket check, which picks in the view, and the comparison table.
#include "Window.h"
#include "core/wall/CalcRet.h"

TEST_F(Window, ThePocketCheckTakesTheLowerEndOfTheSoilFromTheView)
{
    OpenExample("two-plans");
    Choose("ポケット量の照査");
    QWidget* pocket = FindWindow("ポケット量の照査");
    ASSERT_TRUE(pocket);
    Click(*pocket, "マウスで崩土下端を指定し、勾配を入力して決定する");
    Enter(FindField(*pocket, "勾配 = 1:"), "1.2");
    Click(*pocket, "マウス指定");
    EXPECT_FALSE(pocket->isVisible());
    ClickAt(20, 7.5);
    Click(ShownWindow("マウス入力"), "OK");
    EXPECT_TRUE(pocket->isVisible());

    // A reference into the case, so the lines below see what the pick and then the recalculation
    // store there.
    const CPocket& check = Case().m_Pocket;
    // The pick follows the pixel and the shape, so the tolerance is wider than for a bare click.
    EXPECT_NEAR(check.m_ptLower.x, 20, 0.3);
    Click(*pocket, "再計算");
    EXPECT_GT(check.m_dV, 0);
    EXPECT_NE(check.m_nHantei, HANTEI_NONE);
    window.grab().save(PicturePath("PocketInView.png"));
    Click(*pocket, "閉じる");
    EXPECT_FALSE(CSpPocketLine::IsShowDlg());
}

TEST_F(Window, TheComparisonTableOpensFromTheOutputMenu)
{
    OpenExample("two-plans");
    // The modal dialog holds up Choose until it closes, so the checks go in the second function,
    // which runs while it is open and has to close it.
    WithModal([&] { Choose("比較表作成"); },
              [&](QWidget& dialog) {
                  EXPECT_EQ(FindGrid(dialog).Get(5, 2).text, "重力式擁壁案");
                  Click(dialog, "閉じる");
              });
}
