// A unit-price file that the dialog cannot read leaves the table as it was and says why.
#include "common/GridCells.h"
#include "inputdlg/PriceDlg.h"
#include "support/TestHost.h"

#include <QTemporaryDir>

TEST(PriceDlg, AnEmptyOrDamagedFileIsRefusedAndAGoodOneReplacesTheTable)
{
    TestHost host;
    const QTemporaryDir folder;
    CPrice& table = host.GetDesign().m_Price;
    CPrice other = table;
    // Only the copy gets this price, so the dialog's table can come to hold 4321 only by reading
    // the file written from the copy.
    other.m_Kousyu[0].m_Syubetu[0].m_Standards[0].m_dTanka = 4321;
    ASSERT_EQ(other.WritePriceTable(folder.filePath("other.tnk")), "");
    // The bytes are taken here because the loop below truncates other.tnk and writes it again;
    // half of them make the damaged file.
    const QByteArray good = FileContents(folder.filePath("other.tnk"));
    const struct {
        const char* name;
        QByteArray contents;
        const char* message; // the start of it; none for a file that is read
    } files[] = {{"empty.tnk", "", "ファイル内にデータが存在しません。"},
                 {"cut.tnk", good.left(good.size() / 2), "単価ファイル「"},
                 {"other.tnk", good, nullptr}};
    for (const auto& file : files) {
        QFile out(folder.filePath(file.name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file.contents);
        out.close();
    }
    // The table as it stood before the dialog. The good file has to stay last in the list: once it
    // is read, a refused file after it would be compared with a state that is gone.
    const CPrice before = table;
    CPriceDlg prices;
    prices.SetData(&table);
    WithModal([&] { prices.DoModal(); },
              [&](QWidget& dialog) {
                  for (const auto& file : files) {
                      host.user.messages.clear();
                      host.user.file = folder.filePath(file.name);
                      Click(dialog, "．．．");
                      if (file.message) {
                          // Clearing the messages for each file makes this count the file's own,
                          // and the check protects the access to the first message below.
                          ASSERT_EQ(host.user.messages.size(), 1) << file.name;
                          EXPECT_TRUE(host.user.messages[0].startsWith(file.message)) << file.name;
                          EXPECT_EQ(table, before) << file.name;
                      } else {
                          EXPECT_TRUE(host.user.messages.isEmpty());
                          EXPECT_EQ(SpreadGetDouble(FindGrid(dialog), 3, 1), 4321);
                          EXPECT_EQ(FindField(dialog, "ファイル名").GetText(), "other.tnk");
                      }
                  }
                  Click(dialog, "閉じる");
              });
    // The grid was checked while the dialog was open; this shows that the price also reached the
    // table passed to SetData.
    EXPECT_EQ(table.m_Kousyu[0].m_Syubetu[0].m_Standards[0].m_dTanka, 4321);
}
