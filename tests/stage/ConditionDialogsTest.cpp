// The dialogs of the calculation conditions, as the calculation stage opens them.
#include "common/GridCells.h"
#include "core/wall/Form.h"
#include "inputdlg/PriceDlg.h"
#include "inputdlg/PricePropertyDlg.h"
#include "stage/Stage1.h"
#include "support/TestHost.h"

#include <QStandardPaths>

#include <QTemporaryDir>

// Opens the dialogs of conditions and prices, inspects their pages and checks when the price
// dialog writes to its table and to a file. Condition dialogs are reached through a stage number
// and a command, while the price dialogs are built directly on the design's m_Price. The scripted
// user in TestHost supplies file names and answers beforehand and records messages and proposals,
// so these have to be set before the click that uses them.
TEST(ConditionDialogs, EachOpensOnTheExampleWithEveryPageLegible)
{
    TestHost host;
    host.Open("two-plans");
    const struct {
        int command;
        const char* name;
    } dialogs[] = {{9, "InputYohekiDlg"}, {10, "InputDigDlg"}, {11, "DoatuCondDlg"}, {14, "DanmenCondDlg"}};
    for (const auto& [command, name] : dialogs) {
        host.Run(1, command, [&](QWidget& dialog) {
            const std::vector<CTabCtrl*> tabs = Visible<CTabCtrl>(dialog);
            // A dialog without tabs counts as one page, so it is still inspected once, under a
            // name such as "InputDigDlg-0".
            const int pages = tabs.empty() ? 1 : tabs.front()->count();
            for (int page = 0; page < pages; ++page) {
                if (!tabs.empty())
                    ChooseTab(dialog, page);
                Inspect(dialog, QString("%1-%2").arg(name).arg(page));
            }
            Click(dialog, "ｷｬﾝｾﾙ");
        });
    }
}

TEST(ConditionDialogs, TheImpactDialogShowsEachPageOnTheImpactExample)
{
    TestHost host;
    host.Open("catch-wall");
    // Run gets no callback here: the dialog stays open when the command returns, is found by its
    // title and goes away only with ClearDlg.
    host.Run(1, 13);
    QWidget* dialog = FindWindow("衝撃力と崩壊土砂量の設定");
    ASSERT_TRUE(dialog);
    CTabCtrl& tabs = *Visible<CTabCtrl>(*dialog).at(0);
    for (int page = 0; page < tabs.count(); ++page) {
        tabs.setCurrentIndex(page);
        Inspect(*dialog, QString("ImpactDlg-%1").arg(page));
    }
    host.manager.ClearDlg();
    EXPECT_FALSE(FindWindow("衝撃力と崩壊土砂量の設定"));
}

TEST(ConditionDialogs, ThePriceDialogsShowTheSamplePrices)
{
    TestHost host;
    CPriceDlg prices;
    // The dialog gets a pointer to the table, so the host has to outlive it.
    prices.SetData(&host.GetDesign().m_Price);
    WithModal([&] { prices.DoModal(); }, [](QWidget& dialog) { Inspect(dialog, "PriceDlg"); });
    CPricePropertyDlg display;
    display.SetData(&host.GetDesign().m_Price);
    WithModal([&] { display.DoModal(); }, [](QWidget& dialog) { Inspect(dialog, "PricePropertyDlg"); });
}

// Tries to close three times: with the file dialog cancelled, with a folder in the file name, and
// with a usable file. Only the third may close the dialog.
TEST(PriceDlg, AChangeIsSavedOnlyWhereAskedAndACancelledSaveKeepsTheDialog)
{
    TestHost host;
    CPrice& table = host.GetDesign().m_Price;
    const QTemporaryDir folder;
    table.m_strDefaultFolder = folder.path();
    const double before = table.m_Kousyu[0].m_Syubetu[0].m_Standards[0].m_dTanka;
    CPriceDlg prices;
    prices.SetData(&table);
    WithModal([&] { prices.DoModal(); },
              [&](QWidget& dialog) {
                  // Column 3 of row 1 shows the price of the first standard of the first kind, the
                  // same value that is read from the table at the end.
                  TypeInCell(FindGrid(dialog), 3, 1, "1250");
                  host.user.file = ""; // the file dialog is cancelled
                  Click(dialog, "閉じる");
                  EXPECT_TRUE(dialog.isVisible());

                  Type(FindField(dialog, "ファイル名"), "../elsewhere.tnk");
                  Click(dialog, "閉じる");
                  EXPECT_TRUE(dialog.isVisible());
                  EXPECT_FALSE(QFileInfo::exists(folder.filePath("../elsewhere.tnk")));

                  host.user.file = folder.filePath("mine.tnk");
                  Click(dialog, "保存して閉じる");
                  EXPECT_FALSE(dialog.isVisible());
              });
    EXPECT_EQ(host.user.messages.at(0), "変更されたデータを保存しますか？");
    // The refusal is at index 2 because the attempts to close before it have already left
    // messages.
    EXPECT_TRUE(host.user.messages.at(2).startsWith("ファイル名にフォルダは指定できません。"));
    // Had the sample price been 1250 from the start, the next check would prove nothing.
    EXPECT_NE(before, 1250);
    EXPECT_EQ(table.m_Kousyu[0].m_Syubetu[0].m_Standards[0].m_dTanka, 1250);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("mine.tnk")));
}

TEST(PriceDlg, ProposesAFileInAFolderOfTheUsersNeverTheWorkingOne)
{
    const QTemporaryDir folder;
    const QString working = QDir::currentPath();
    // From the root folder, a proposal that follows the working directory differs from the folders
    // expected below.
    QDir::setCurrent(QDir::rootPath());
    for (const bool saved : {true, false}) {
        TestHost host;
        if (saved)
            host.GetDesign().m_strPath = folder.filePath("design.json");
        CPriceDlg prices;
        prices.SetData(&host.GetDesign().m_Price);
        host.user.file = "";
        WithModal([&] { prices.DoModal(); },
                  [&](QWidget& dialog) {
                      Click(dialog, "保存して閉じる");
                      // The cancelled save leaves the dialog open, so Escape has to end it before
                      // DoModal can return.
                      QTest::keyClick(&dialog, Qt::Key_Escape);
                  });
        ASSERT_EQ(host.user.proposals.size(), 1);
        const QString proposed = QFileInfo(host.user.proposals[0]).absolutePath();
        if (saved)
            EXPECT_EQ(proposed, folder.path());
        else
            EXPECT_THAT(proposed, testing::AnyOf(QDir::homePath(),
                                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    }
    // The current directory belongs to the whole process, so later tests would otherwise start
    // from the root.
    QDir::setCurrent(working);
}

TEST(PriceDlg, TheShippedPricesAreOfferedForSavingOnClosing)
{
    for (const int answer : {IDNO, IDYES}) {
        TestHost host;
        CPrice& table = host.GetDesign().m_Price;
        const QTemporaryDir folder;
        // A price unlike the shipped one makes the reset a real change, which the dialog then has
        // to ask about.
        table.m_Kousyu[0].m_Syubetu[0].m_Standards[0].m_dTanka = 4321;
        const CPrice before = table;
        // The answers are used in order: IDOK confirms the reset, and the second one answers the
        // question about saving.
        host.user.answers = {IDOK, answer};
        host.user.file = folder.filePath("shipped.tnk");
        CPriceDlg prices;
        prices.SetData(&table);
        WithModal([&] { prices.DoModal(); },
                  [&](QWidget& dialog) {
                      Click(dialog, "初期値に戻す");
                      EXPECT_NE(SpreadGetDouble(FindGrid(dialog), 3, 1), 4321);
                      Click(dialog, "閉じる");
                      EXPECT_FALSE(dialog.isVisible());
                  });
        ASSERT_EQ(host.user.messages.size(), 2);
        EXPECT_EQ(host.user.messages[1], "変更されたデータを保存しますか？");
        if (answer == IDNO) {
            // After No the table equals its copy, 4321 included, although the grid already showed
            // the shipped price.
            EXPECT_EQ(table, before);
        } else {
            EXPECT_NE(table.m_Kousyu[0].m_Syubetu[0].m_Standards[0].m_dTanka, 4321);
            EXPECT_TRUE(QFileInfo::exists(folder.filePath("shipped.tnk")));
        }
    }
}
