// Files that the system may refuse to write whole, names that are not UTF-8, and texts of the user on a terminal.
#include "platform/base/SaveFile.h"
#include "platform/base/Terminal.h"

#include <QFile>
#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(WriteAll, SaysThatTheDiskIsFullWhetherTheBytesWereBufferedOrNot)
{
    // The first is held in the buffer until the flush, the second goes past it and is cut short.
    for (const qsizetype size : {100, 1'000'000}) {
        QFile full("/dev/full");
        ASSERT_TRUE(full.open(QIODevice::WriteOnly));
        EXPECT_EQ(WriteAll(full, QByteArray(size, 'x')), "ディスクの空き容量が足りません") << size;
    }
    QFile sink("/dev/null");
    ASSERT_TRUE(sink.open(QIODevice::WriteOnly));
    EXPECT_EQ(WriteAll(sink, QByteArray(1'000'000, 'x')), "");
}

TEST(SystemName, GivesBackTheBytesOfANameThatIsNotUtf8)
{
    const std::pair<QByteArray, QString> names[] = {
        {"断面.dxf", "断面.dxf"},
        {"\x93\xfc\x97\xcd.json", "\\x93\\xFC\\x97\\xCD.json"}, // Shift_JIS
        {"a\xe6\x96.json", "a\\xE6\\x96.json"},                 // a character cut short
        {"\xed\xa0\x80\xc0\xaf", "\\xED\\xA0\\x80\\xC0\\xAF"},  // a surrogate and an overlong form
        {"\xf0\x90\x82\x80\x80", "𐂀\\x80"},                     // a pair that ends like an escaped byte
    };
    for (const auto& [bytes, printed] : names) {
        const QString name = NameFromSystem(bytes);
        EXPECT_EQ(SystemName(name), bytes) << printed.toStdString();
        EXPECT_EQ(Printable(name), printed);
        EXPECT_EQ(IsUtf8Name(name), bytes == printed.toUtf8());
    }
}

TEST(Printable, EscapesWhatWouldCutOrForgeALine)
{
    const std::pair<QString, QString> texts[] = {
        {QString("A") + QChar(0) + "B", "A\\x00B"},
        {"ケース\n  安定 OK\r\x1b[2J\x7f", "ケース\\x0A  安定 OK\\x0D\\x1B[2J\\x7F"},
        {QString::fromUtf8("右\u202eから\u2028次\u0085"), "右\\u202Eから\\u2028次\\x85"},
        {"x%1.pdf　①𩸽", "x%1.pdf　①𩸽"},
    };
    for (const auto& [text, printed] : texts)
        EXPECT_EQ(Printable(text), printed);
}
