// The table of allowable stresses that the stress check picks from is edited from the menu.
#include "Window.h"

TEST_F(Window, TheMenuEditsTheTableOfAllowableStresses)
{
    OpenExample("two-plans");
    ASSERT_FALSE(window.isWindowModified());
    for (const char* button : {"ｷｬﾝｾﾙ", "OK"}) {
        WithModal([&] { Choose("無筋コンクリートの許容応力度"); },
                  [&](QWidget& dialog) {
                      EXPECT_EQ(dialog.windowTitle(), "無筋コンクリートの許容応力度");
                      TypeInCell(FindGrid(dialog), 4, 2, "0.41");
                      QTest::keyClick(Visible<CQ_Edit>(FindGrid(dialog)).at(0), Qt::Key_Return);
                      Click(dialog, button);
                  });
        EXPECT_EQ(window.Design().m_Property.m_Ouryoku[1].m_dTauCa == 0.41, std::string(button) == "OK");
        EXPECT_EQ(window.isWindowModified(), std::string(button) == "OK");
    }
}
