// Texts between the program and the system: what goes to a terminal, and the names of files as the system spells them.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// A text of the user's (a name, a path) as it may go to the terminal: control characters, and those that break lines or
// turn the direction of writing, are written as escapes, so that a name can neither cut a line short nor forge one.
QString Printable(const QString& text);

// Writes a message of the program to standard error as one line: its own breaks between reasons become spaces, and the
// names in it are printable.
void PrintLine(const QString& message);

// A name of a file as the system gives it, which need not be UTF-8: each byte that is not part of a UTF-8 character
// becomes a lone surrogate, U+DC80 to U+DCFF, so that SystemName() gives the same bytes back.
QString NameFromSystem(const QByteArray& name);
QByteArray SystemName(const QString& name);
// Whether the name is spelled as the system spells it, so that Qt's files can open it by its name.
bool IsUtf8Name(const QString& name);

// The absolute path, from the text of the name alone: QFileInfo would lose the bytes of a name that is not UTF-8.
QString AbsoluteName(const QString& path);

// Opens a file to read, by the bytes of its name. Answers an empty text or why it cannot be opened.
QString OpenToRead(QFile& file, const QString& path);
