/*
 * Carries file names between the system's bytes and QString, and prints messages that may contain
 * them. A byte that is not part of valid UTF-8 travels as a lone low surrogate: NameFromSystem
 * makes it, SystemName turns it back into the byte, and Printable shows it as a hexadecimal
 * escape. OpenToRead uses the same mark to choose how to open a file.
 */
#include "platform/base/Terminal.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace {

// The byte 0xE9 is held as U+DCE9.
constexpr char16_t kEscapedByte = 0xdc00;

// The length of the UTF-8 character at `at`, or 0 when the bytes there are not one.
int CharacterLength(const QByteArray& bytes, qsizetype at)
{
    // Past the end this reads 0, which is no continuation byte, so a character that is cut off is
    // rejected.
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0; };
    const uchar lead = byte(at);
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xc2 && lead < 0xe0 ? 2
                       : lead >= 0xe0 && lead < 0xf0 ? 3
                       : lead >= 0xf0 && lead < 0xf5 ? 4
                                                     : 0;
    for (int i = 1; i < length; ++i)
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
    // Overlong forms, surrogates and what lies beyond U+10FFFF are not characters.
    const uchar second = byte(at + 1);
    // ED B2 80 would decode to U+DC80, which stands for the escaped byte 0x80; rejecting it keeps
    // the two apart.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) || (lead == 0xf0 && second < 0x90) ||
        (lead == 0xf4 && second >= 0x90))
        return 0;
    return length;
}

// The byte that the character at `at` stands for, when it is one; or -1.
int EscapedByte(const QString& text, qsizetype at)
{
    const char16_t u = text[at].unicode();
    // After a high surrogate the unit is half of an ordinary character: U+1F480 is stored as D83D
    // DC80 and holds no escaped byte.
    const bool paired = at > 0 && text[at - 1].isHighSurrogate();
    return u >= kEscapedByte + 0x80 && u <= kEscapedByte + 0xff && !paired ? u - kEscapedByte : -1;
}

} // namespace

QString Printable(const QString& text)
{
    QString printable;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        const char16_t u = c.unicode();
        // Line and paragraph separators and the marks that change the direction of text would
        // alter how the rest of the line appears.
        const bool turns = u == 0x2028 || u == 0x2029 || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
        if (const int escaped = EscapedByte(text, at); escaped >= 0)
            printable += QString::asprintf("\\x%02X", unsigned(escaped));
        else if (c.category() == QChar::Other_Control || turns)
            printable += QString::asprintf(u < 0x100 ? "\\x%02X" : "\\u%04X", unsigned(u));
        else
            printable += c;
    }
    return printable;
}

void PrintLine(const QString& message)
{
    // Line breaks become spaces first, because Printable would show them as \x0A. The final one is
    // added after it.
    const QByteArray line = Printable(QString(message).replace('\n', ' ')).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, line.size(), stderr);
}

QString NameFromSystem(const QByteArray& name)
{
    QString text;
    for (qsizetype at = 0; at < name.size();) {
        if (const int length = CharacterLength(name, at)) {
            text += QString::fromUtf8(name.constData() + at, length);
            at += length;
        } else {
            // Only one byte is consumed, so decoding resumes at the next: 61 FF 62 becomes "a",
            // U+DCFF, "b".
            text += QChar(char16_t(kEscapedByte + uchar(name[at++])));
        }
    }
    return text;
}

QByteArray SystemName(const QString& name)
{
    QByteArray bytes;
    qsizetype from = 0; // the first character not yet encoded
    // The loop goes one step past the end to encode the last run. Runs are encoded whole, so a
    // surrogate pair is not split.
    for (qsizetype at = 0; at <= name.size(); ++at) {
        const int escaped = at < name.size() ? EscapedByte(name, at) : -1;
        if (escaped < 0 && at < name.size())
            continue;
        bytes += QStringView(name).mid(from, at - from).toUtf8();
        if (escaped >= 0)
            bytes += char(escaped);
        from = at + 1;
    }
    return bytes;
}

bool IsUtf8Name(const QString& name)
{
    for (qsizetype at = 0; at < name.size(); ++at)
        if (EscapedByte(name, at) >= 0)
            return false;
    return true;
}

QString AbsoluteName(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString OpenToRead(QFile& file, const QString& path)
{
    if (IsUtf8Name(path)) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
    }
    // Such a name must reach the system as its raw bytes, so the file is opened here and its
    // handle passed on; AutoCloseHandle makes the QFile close it.
    const int handle = ::open(SystemName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) ? QString() : file.errorString();
}
