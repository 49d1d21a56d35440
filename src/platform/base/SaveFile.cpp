#include "platform/base/SaveFile.h"

#include <QSaveFile>

QString SaveFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return {};
    return QString("%1: ファイルに書き込めません（%2）").arg(path, file.errorString());
}
