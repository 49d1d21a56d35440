#include "platform/base/SaveFile.h"

#include <QSaveFile>

QString SaveFile(const QString& path, const QByteArray& contents)
{
    return SaveFile(path, [&](QIODevice& file) {
        file.write(contents); // a short write shows at the commit
        return true;
    });
}

QString SaveFile(const QString& path, const std::function<bool(QIODevice& file)>& write)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        if (!write(file))
            return {}; // not committed, so the new file is removed
        if (file.commit())
            return {};
    }
    return QString("%1: ファイルに書き込めません（%2）").arg(path, file.errorString());
}
