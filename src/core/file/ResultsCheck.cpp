#include "core/file/ResultsCheck.h"

#include "platform/base/Terminal.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QtConcurrentMap>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

namespace {
constexpr QCryptographicHash::Algorithm kHash = QCryptographicHash::Blake2b_256;
constexpr qsizetype kDigestLength = 64; // hexadecimal digits
constexpr qsizetype kPiece = qsizetype(4) << 20;
const QByteArray kKey = ",\n  \"results_check\": \"";
const QByteArray kEnd = "\"\n}\n";

// Where the code at `address` was loaded from.
QString LoadedFrom(const void* address)
{
#if __has_include(<dlfcn.h>)
    Dl_info info{};
    if (dladdr(address, &info) && info.dli_fname)
        return QFile::decodeName(info.dli_fname);
#endif
    (void)address;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

// The files that hold the calculations and the numbers they rest on, so that a program whose calculations differ in
// any way checks differently.
QByteArray ProgramIdentity()
{
    static const QByteArray identity = [] {
        QCryptographicHash hash(kHash);
        QStringList files{LoadedFrom(reinterpret_cast<const void*>(&ProgramIdentity)),
                          LoadedFrom(reinterpret_cast<const void*>(&IsUtf8Name))};
        files.removeDuplicates();
        for (const QString& path : files) {
            QFile file(path);
            if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || !hash.addData(&file))
                return QByteArray(); // nothing is trusted then
        }
        return hash.result();
    }();
    return identity;
}

// Taken when the library is loaded: a program that is updated while it runs would otherwise take the new files for
// its own.
[[maybe_unused]] const QByteArray kIdentityAtLoad = ProgramIdentity();

// Pieces of a long text are digested side by side.
QByteArray Digest(QByteArrayView text)
{
    const QByteArray identity = ProgramIdentity();
    if (identity.isEmpty())
        return {};
    std::vector<qsizetype> pieces;
    for (qsizetype at = 0; at < text.size(); at += kPiece)
        pieces.push_back(at);
    const std::vector<QByteArray> digests =
        QtConcurrent::blockingMapped<std::vector<QByteArray>>(pieces, [text](qsizetype at) {
            return QCryptographicHash::hash(text.sliced(at, std::min(kPiece, text.size() - at)), kHash);
        });
    QCryptographicHash whole(kHash);
    whole.addData(identity);
    whole.addData(QByteArray::number(text.size()));
    for (const QByteArray& digest : digests)
        whole.addData(digest);
    return whole.result().toHex();
}
} // namespace

// The check is of the text before it: the same bytes in the file and in what was saved.
QByteArray WithResultsCheck(QByteArray text)
{
    if (!text.endsWith("\n}\n"))
        return text;
    const QByteArray digest = Digest(QByteArrayView(text).chopped(3));
    if (digest.isEmpty())
        return text;
    text.chop(3);
    return text.append(kKey).append(digest).append(kEnd);
}

CheckedText TakeResultsCheck(const QByteArray& text)
{
    const qsizetype key = text.size() - kEnd.size() - kDigestLength - kKey.size();
    if (key < 0 || !text.endsWith(kEnd) || QByteArrayView(text).sliced(key, kKey.size()) != kKey)
        return {text};
    const QByteArrayView body = QByteArrayView(text).first(key);
    return {body, true, Digest(body) == QByteArrayView(text).sliced(key + kKey.size(), kDigestLength)};
}
