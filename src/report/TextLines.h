// Texts of the user's in the fixed widths of a page, where a full-width character takes the room of two.
#pragma once

#include <QStringList>

// 2 for a full-width character, 1 for one of ASCII or a half-width kana.
int DisplayWidth(char32_t c);
int DisplayWidth(const QString& text);

// Cuts the text into at most `lines` lines of at most `width`, never inside a character. A line feed, a carriage
// return or the pair of them ends a line; whatever does not fit into the lines is left out.
QStringList CutIntoLines(const QString& text, int width, int lines);
