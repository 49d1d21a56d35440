// Writing a file so that it is either whole or not changed at all.
#pragma once

#include <QByteArray>
#include <QString>

// Writes a new file beside the old one and renames it. Returns an empty text, or one line that names the file and
// says why it could not be written.
[[nodiscard]] QString SaveFile(const QString& path, const QByteArray& contents);
