// Writing a file so that it is either whole or not changed at all.
#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Writes a new file beside the old one and renames it. Returns an empty text, or one line that names the file and
// says why it could not be written.
[[nodiscard]] QString SaveFile(const QString& path, const QByteArray& contents);

// Writes all the bytes to an open file and flushes them. Returns an empty text, or why they could not be written, in
// words for the user (a full disk among them).
[[nodiscard]] QString WriteAll(QFileDevice& file, const QByteArray& contents);
