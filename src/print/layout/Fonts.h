// The report's typefaces and their measures. The Japanese faces draw Greek full-width and lack some signs, so Latin,
// Greek and the signs of formulas come from faces that have the widths of those which a Word file names.
#pragma once

#include "print/Page.h"

#include <QFont>
#include <QRawFont>

namespace print {

struct Glyph {
    Face face = Face::Fallback; // Fallback: whichever face the system finds
    quint32 index = 0;
    double advance = -1; // in ems
};

// The first face that has the character, trying `preferred` for Latin and Greek.
const Glyph& FindGlyph(char32_t character, Face preferred);

QFont FontOf(Face face, double size);
const QRawFont& RawFontOf(Face face, double size);

// The character at `index`, which is moved past it.
inline char32_t NextCharacter(QStringView text, qsizetype& index)
{
    const QChar first = text[index++];
    if (first.isHighSurrogate() && index < text.size())
        return QChar::surrogateToUcs4(first, text[index++]);
    return first.unicode();
}

} // namespace print
