#include "platform/base/SaveFile.h"

#include "platform/base/StagedOutputs.h"
#include "platform/base/Terminal.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {

// The file engine words a full disk in the system's language, and a short write not at all.
QString Reason(const QFileDevice& file)
{
    for (const int full : {ENOSPC, EDQUOT})
        if (file.errorString() == QString::fromLocal8Bit(std::strerror(full)))
            return "ディスクの空き容量が足りません";
    return file.error() == QFileDevice::NoError ? QString("書き込みが途中で止まりました") : file.errorString();
}

} // namespace

QString WriteAll(QFileDevice& file, const QByteArray& contents)
{
    // A write that the disk cuts short answers how much it wrote; only the next one tells why.
    for (qint64 written = 0; written < contents.size();) {
        const qint64 more = file.write(contents.constData() + written, contents.size() - written);
        if (more <= 0)
            return Reason(file);
        written += more;
    }
    // A failure of the last buffered write would not reach commit(), which would then put an empty file in place.
    return file.flush() ? QString() : Reason(file);
}

QString SaveFile(const QString& path, const QByteArray& contents)
{
    QString reason;
    const QString problem = SaveFile(path, [&](QIODevice& file) {
        reason = WriteAll(static_cast<QFileDevice&>(file), contents);
        return reason.isEmpty();
    });
    return reason.isEmpty() ? problem : QString("%1: ファイルに書き込めません（%2）").arg(path, reason);
}

QString SaveFile(const QString& path, const std::function<bool(QIODevice& file)>& write)
{
    // A name that is not UTF-8 is written under one that is, and then renamed by its bytes.
    if (!IsUtf8Name(path)) {
        StagedOutputs staged;
        bool wrote = false;
        QString problem = staged.Stage({path});
        if (problem.isEmpty())
            problem =
                staged.Named(SaveFile(staged.PathFor(path), [&](QIODevice& file) { return wrote = write(file); }));
        return !problem.isEmpty() || !wrote ? problem : staged.Commit();
    }
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (!write(file))
        return {}; // not committed, so the new file is removed
    // A failure of the last buffered write would not reach commit(), which would then put an empty file in place.
    else if (!file.flush() || !file.commit())
        reason = Reason(file);
    return reason.isEmpty() ? QString() : QString("%1: ファイルに書き込めません（%2）").arg(path, reason);
}
