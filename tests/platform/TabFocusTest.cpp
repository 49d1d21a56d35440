// Tab pages and the keyboard.
#include "support/Dialogs.h"

namespace {

struct Page : CPage {
    CQ_Edit first{TextField(4)}, second{TextField(4)};
    Page() { SetBody(Column{first, second}); }
};

struct PagesDlg : CDialog {
    CTabCtrl tabs;
    Page one, two;
    PagesDlg() : CDialog("見本")
    {
        tabs.AddTab(one, "一");
        tabs.AddTab(two, "二");
        SetBody(Column{tabs, OkCancel()});
    }
};

} // namespace

TEST(TabCtrl, APageChangedFromTheKeyboardIsEnteredAtItsFirstField)
{
    PagesDlg dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    dialog.tabs.setCurrentIndex(1);
    dialog.two.second.setFocus();
    dialog.tabs.setCurrentIndex(0);
    dialog.one.second.setFocus();
    QTest::keyClick(&dialog.one.second, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog.tabs.currentIndex(), 1);
    EXPECT_TRUE(dialog.two.first.hasFocus());

    // A click on a tab leaves the focus on the tabs; the keys from there enter the page.
    dialog.tabs.tabBar()->setFocus();
    dialog.tabs.setCurrentIndex(0);
    EXPECT_TRUE(dialog.tabs.tabBar()->hasFocus());
    QTest::keyClick(dialog.tabs.tabBar(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(dialog.two.first.hasFocus());
}
