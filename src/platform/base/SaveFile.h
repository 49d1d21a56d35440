// Writing a file so that it is either whole or not changed at all.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

class QFileDevice;

// Writes a new file beside the old one and renames it. Returns an empty text, or one line that names the file and
// says why it could not be written.
[[nodiscard]] QString SaveFile(const QString& path, const QByteArray& contents);

// The same for contents that are written as they are made, so that they need not be held in memory. When `write`
// returns false it has given up, the old file stays as it was, and the text is empty: the caller knows why.
[[nodiscard]] QString SaveFile(const QString& path, const std::function<bool(QIODevice& file)>& write);

// Writes all the bytes to an open file and flushes them. Returns an empty text, or why they could not be written, in
// words for the user (a full disk among them).
[[nodiscard]] QString WriteAll(QFileDevice& file, const QByteArray& contents);
