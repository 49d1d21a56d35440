/*
 * Checks that a price table comes back unchanged from its own file and from the JSON of a design,
 * and that bad input and failed saves are reported. Reading and writing return an empty string on
 * success and the reason otherwise. A refused file must leave the table as it was.
 */
#include "core/cost/Price.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Holds what is easily lost on the way: quotes and Japanese text, a price with four decimals, and
// a price without a value.
CPrice EditedTable()
{
    CPrice table;
    table.m_strDescription = "県単価 \"4月\"";
    table.m_Kousyu[0].m_Syubetu[0].m_Standards[0] = {"砂質土", "m3", 1234.5678, "小規模"};
    table.m_Kousyu[2].m_Syubetu[1].m_Standards[0].m_dTanka = NO_VALUE;
    return table;
}

} // namespace

TEST(Price, SurvivesItsFileAndTheDesignFile)
{
    const QTemporaryDir folder;
    CPrice saved = EditedTable();
    ASSERT_EQ(saved.WritePriceTable(folder.filePath("単価.tnk")), "");
    CPrice read;
    ASSERT_EQ(read.ReadPriceTable(folder.filePath("単価.tnk")), "");
    EXPECT_TRUE(read == saved);
    EXPECT_EQ(read.m_strFileName, "単価.tnk");

    // Set only now, so the round through the price file does not depend on whether that file
    // carries the mode.
    saved.m_nSubtotalMode = CPrice::kYen;
    CPrice embedded;
    ASSERT_EQ(embedded.FromJson(saved.ToJson(), "prices"), "");
    EXPECT_TRUE(embedded == saved);
}

TEST(Price, ADamagedFileIsRefusedWithItsFaultAndChangesNothing)
{
    // Wraps the given entries in one work and one kind, which is why the expected faults begin
    // with works[0].kinds[0].
    const auto withStandards = [](const QByteArray& standards) {
        return R"({"price_format": 1, "works": [{"name": "a", "kinds": [{"name": "b", "standards": [)" + standards +
               "]}]}]}";
    };
    // Each fault names the place to look at. An unknown key such as "prize" is refused rather than
    // ignored, and of two equal names the second is reported.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "ファイル内にデータが存在しません"},
        {withStandards("").chopped(3), "壊れています"},
        {R"({"price_format": 2, "works": []})", "price_format"},
        {R"({"price_format": 1})", "works"},
        {withStandards(R"({"name": "c", "price": -1})"), "works[0].kinds[0].standards[0].price"},
        {withStandards(R"({"name": "c", "price": "100"})"), "standards[0].price"},
        {withStandards(R"({"name": "c", "prize": 100})"), "standards[0].prize"},
        {withStandards(R"({"name": "c"}, {"name": "c"})"), "standards[1].name"},
    };
    const QTemporaryDir folder;
    for (const auto& [contents, fault] : cases) {
        QFile file(folder.filePath("bad.tnk"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Closing flushes the contents to disk before they are read.
        file.close();
        // Starts from an edited table, so a reader that cleared or half filled it would be
        // noticed.
        CPrice table = EditedTable();
        EXPECT_TRUE(table.ReadPriceTable(file.fileName()).contains(fault)) << fault.toStdString();
        EXPECT_TRUE(table == EditedTable());
    }
}

TEST(Price, AFailedSaveIsReportedAndRecordsNoPath)
{
    const QTemporaryDir folder;
    CPrice table;
    // The folder does not exist, so the file cannot be created. The path must stay empty, as
    // nothing was saved there.
    EXPECT_TRUE(table.WritePriceTable(folder.filePath("missing/a.tnk")).contains("a.tnk"));
    EXPECT_EQ(table.m_strPath, "");
}
