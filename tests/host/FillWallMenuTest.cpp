// The wall on fill is reached from the menu and edits the design's own wall.
#include "Window.h"

TEST_F(Window, TheMenuOpensTheWallOnFillOfTheDesign)
{
    OpenExample("two-plans");
    WithModal([&] { Choose("盛土部擁壁の安定計算"); },
              [&](QWidget& dialog) {
                  EXPECT_EQ(dialog.windowTitle(), "盛土部擁壁の安定計算");
                  Enter(FindField(dialog, "H{_0} ="), "2");
              });
    EXPECT_EQ(window.Design().m_Kotei.m_dH0, 2.0);
}
