// A ZIP archive, made in a file so that a large one need not be held in memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace print {

struct ZipEntry {
    QByteArray name;
    QByteArray contents;
    QString file = {}; // when not empty, the entry's contents are this file's
};

// False when the archive could not be made.
[[nodiscard]] bool MakeZip(const std::vector<ZipEntry>& entries, const QString& path);

} // namespace print
