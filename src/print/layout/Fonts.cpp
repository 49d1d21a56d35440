/*
 * Decides which face draws a character and how wide it is. FindGlyph answers from a table and
 * calls Measure for a character it has not met; Measure tries the faces in turn, with fonts that
 * RawFontOf builds from FontOf and keeps. Advances are in ems, so one measurement serves all
 * sizes. The tables are static and have no lock, so calls must not overlap between threads.
 */
#include "print/layout/Fonts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <array>
#include <map>
#include <unordered_map>

namespace print {
namespace {

constexpr double kMeasuringSize = 2048; // the faces' own grid, so that no advance is rounded

// A std::map, whose references stay valid as fonts are added; RawFontOf hands them out.
std::map<std::pair<Face, int>, QRawFont>& RawFonts()
{
    static std::map<std::pair<Face, int>, QRawFont> fonts;
    // A font must not outlive the application.
    if (fonts.empty())
        qAddPostRoutine([] { fonts.clear(); });
    return fonts;
}

bool IsWestern(char32_t c)
{
    return c < 0x400 || c == U'′' || c == U'−';
}

// For a preferred Serif, "α" tries Serif, then Mincho; a kanji starts with Mincho. A Fallback
// glyph has a true advance, but its index of 0 is not for drawing.
Glyph Measure(char32_t character, Face preferred)
{
    const QString text = QString::fromUcs4(&character, 1);
    const Face japanese = preferred == Face::Sans || preferred == Face::Gothic ? Face::Gothic : Face::Mincho;
    for (const Face face : {IsWestern(character) ? preferred : japanese, japanese, Face::Serif}) {
        const QRawFont& font = RawFontOf(face, kMeasuringSize);
        if (!font.isValid() || !font.supportsCharacter(uint(character)))
            continue;
        const QList<quint32> indexes = font.glyphIndexesForString(text);
        const double advance = font.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics)[0].x();
        return {face, indexes[0], advance / kMeasuringSize};
    }
    return {Face::Fallback, 0,
            QFontMetricsF(FontOf(Face::Fallback, kMeasuringSize)).horizontalAdvance(text) / kMeasuringSize};
}

} // namespace

QFont FontOf(Face face, double size)
{
    QFont font;
    if (face == Face::Serif || face == Face::SerifItalic)
        font.setFamilies({"Liberation Serif", "Times New Roman"});
    else if (face == Face::Sans)
        font.setFamilies({"Liberation Sans", "Arial"});
    else if (face == Face::Gothic)
        font.setFamilies({"IPAGothic", "MS Gothic"});
    else
        font.setFamilies({"IPAMincho", "MS Mincho"});
    font.setItalic(face == Face::SerifItalic);
    // Qt accepts only whole pixel sizes above zero.
    font.setPixelSize(std::max(1, qRound(size)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QRawFont& RawFontOf(Face face, double size)
{
    // Rounded as in FontOf, so 209.6 and 210.2 share the font for 210.
    QRawFont& font = RawFonts()[{face, qRound(size)}];
    if (!font.isValid())
        font = QRawFont::fromFont(FontOf(face, size));
    return font;
}

const Glyph& FindGlyph(char32_t character, Face preferred)
{
    struct Known {
        std::array<Glyph, 128> ascii;
        std::unordered_map<char32_t, Glyph> others;
    };
    static std::array<Known, size_t(Face::Fallback) + 1> known;
    Known& ofFace = known[size_t(preferred)];
    // Kept apart by preferred face, which can change the answer. The reference stays valid when
    // the table grows.
    Glyph& glyph = character < ofFace.ascii.size() ? ofFace.ascii[character] : ofFace.others[character];
    // An advance of -1 marks an entry not yet measured.
    if (glyph.advance < 0)
        glyph = Measure(character, preferred);
    return glyph;
}

} // namespace print
