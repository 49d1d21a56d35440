/*
 * Measures text in half-width columns and cuts it by that measure, working on whole code points so
 * that a surrogate pair is never split.
 */
#include "report/TextLines.h"

int DisplayWidth(char32_t c)
{
    const bool halfWidthKana = c >= 0xFF61 && c <= 0xFF9F;
    return c < 0x80 || halfWidthKana ? 1 : 2;
}

int DisplayWidth(const QString& text)
{
    int width = 0;
    for (char32_t c : text.toUcs4())
        width += DisplayWidth(c);
    return width;
}

QStringList CutIntoLines(const QString& text, int width, int lines)
{
    QStringList cut;
    QString line;
    int used = 0;
    const auto endLine = [&] {
        cut << std::exchange(line, QString());
        used = 0;
    };
    const std::u32string characters = text.toStdU32String();
    for (std::size_t i = 0; i < characters.size() && cut.size() < lines; ++i) {
        const char32_t c = characters[i];
        if (c == U'\r' || c == U'\n') {
            // The pair counts as one line end; otherwise it would leave an empty line.
            if (c == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n')
                ++i;
            endLine();
            continue;
        }
        // A tab or another control character would upset the page; it takes the place of a blank.
        const char32_t shown = c < U' ' ? U' ' : c;
        // With a width of 5, a third full-width character finds 4 columns used, and 4 + 2 > 5
        // moves it to the next line.
        if (used + DisplayWidth(shown) > width)
            endLine();
        if (cut.size() == lines)
            break;
        line += QString::fromUcs4(&shown, 1);
        used += DisplayWidth(shown);
    }
    // A text that ends in a line feed gets no empty line after it.
    if (!line.isEmpty() && cut.size() < lines)
        cut << line;
    return cut;
}
