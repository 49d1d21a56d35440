// A ZIP archive made in memory.
#pragma once

#include <QByteArray>
#include <vector>

namespace print {

struct ZipEntry {
    QByteArray name;
    QByteArray contents;
};

// Empty when the archive could not be made.
QByteArray MakeZip(const std::vector<ZipEntry>& entries);

} // namespace print
