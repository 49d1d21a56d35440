// Text: its faces and scripts, and where its lines may break.
#include "print/layout/Fonts.h"
#include "print/layout/Typeset.h"

#include <algorithm>

namespace print {
namespace {

// In ems of the full text size. Together they make 1.02, which SetLine fills up to the leading
// asked for.
constexpr double kAscent = 0.80, kDescent = 0.22;
// The shifts are also fractions of the full size, not of the reduced one. Negative is upwards.
constexpr double kScriptScale = 0.7, kSubShift = 0.2, kSuperShift = -0.38;

// Italic wins over gothic. This is only a preference: the glyph found may come from another face,
// which is why SetText looks at `glyph.face`.
Face PreferredFace(const Run& run)
{
    return run.italic ? Face::SerifItalic : run.gothic ? Face::Sans : Face::Serif;
}

double SizeOf(const Run& run, double size)
{
    return run.script == Script::None ? size : size * kScriptScale;
}

// An italic letter leans into what follows it.
double Overhang(const Run& run, double size)
{
    return run.italic ? 0.07 * SizeOf(run, size) : 0;
}

// A character, or a whole formula.
struct Unit {
    // Index into the Text. `from` and `to` are a half-open range in that run's string, both 0 for
    // a formula.
    size_t run;
    qsizetype from, to;
    double width;
    char32_t character;
    bool mayStartLine;
};

// A space may not start a line but may end one, so "a b" breaks before the b. Two Latin letters
// never part, while a character from U+3000 on parts from either neighbour unless the lists forbid
// it: "あ。" stays whole.
bool MayBreakBetween(char32_t before, char32_t after)
{
    static constexpr std::u32string_view neverFirst =
        U"、。，．・：；？！ー）」』】〕｝)]},.:;?!%°′ゃゅょっャュョッ々 ";
    static constexpr std::u32string_view neverLast = U"（「『【〔｛([{";
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos)
        return false;
    return before == ' ' || before >= 0x3000 || after >= 0x3000;
}

std::vector<Unit> UnitsOf(const Text& text, double size)
{
    std::vector<Unit> units;
    const auto add = [&](size_t run, qsizetype from, qsizetype to, double width, char32_t character) {
        // A script stays with its base. Two neighbours that both lie in unbroken runs stay
        // together, even across the border of the runs.
        const bool may = !units.empty() && text[run].script == Script::None &&
                         !(text[run].unbroken && text[units.back().run].unbroken) &&
                         MayBreakBetween(units.back().character, character);
        units.push_back({run, from, to, width, character, may});
    };
    for (size_t r = 0; r < text.size(); ++r) {
        const Run& run = text[r];
        // The formula passes for a kanji, so a line may break on either side of it, subject to the
        // same lists.
        if (run.math)
            add(r, 0, 0, SetMath(*run.math, size).width, U'式');
        for (qsizetype i = 0; i < run.text.size();) {
            const qsizetype from = i;
            const char32_t c = NextCharacter(run.text, i);
            const double advance = c == '\n' ? 0 : FindGlyph(c, PreferredFace(run)).advance * SizeOf(run, size);
            add(r, from, i, advance + (i == run.text.size() ? Overhang(run, size) : 0), c);
        }
    }
    return units;
}

// Takes units from `from` up to but not including `to`, without trailing spaces. A run that is
// divided between lines is copied into each with its formatting and its own part of the string.
Text Slice(const Text& text, const std::vector<Unit>& units, size_t from, size_t to)
{
    while (to > from && units[to - 1].character == ' ')
        --to;
    Text line;
    for (size_t first = from, last = from; first < to; first = ++last) {
        while (last + 1 < to && units[last + 1].run == units[first].run)
            ++last;
        line.push_back(text[units[first].run]);
        line.back().text = line.back().text.sliced(units[first].from, units[last].to - units[first].from);
    }
    return line;
}

} // namespace

// y grows downwards, so a box with ascent 8 put at y = -3 needs an ascent of 11.
void Box::Put(Box other, double x, double y)
{
    width = std::max(width, x + other.width);
    ascent = std::max(ascent, other.ascent - y);
    descent = std::max(descent, other.descent + y);
    for (Item& item : other.items) {
        item.rect.translate(x, y);
        items.push_back(std::move(item));
    }
}

Box SetText(const Text& text, double size)
{
    // Even an empty text has the height of a full-size line. Formulas can enlarge it; scripts only
    // shift their items.
    Box box{0, kAscent * size, kDescent * size};
    for (const Run& run : text) {
        if (run.math)
            box.Append(SetMath(*run.math, size));
        const double own = SizeOf(run, size);
        const double y = size * (run.script == Script::Sub ? kSubShift : run.script == Script::Super ? kSuperShift : 0);
        // One item for each stretch in one face.
        for (qsizetype from = 0, to = 0; from < run.text.size(); from = to) {
            Item item{Item::Text, {box.width, y, 0, 0}, {}, own};
            for (qsizetype next = from; next < run.text.size(); to = next) {
                const Glyph& glyph = FindGlyph(NextCharacter(run.text, next), PreferredFace(run));
                // Breaks before `to` moves on, so the character in the other face begins the next
                // item. `to > from` lets the first character through whatever its face, so every
                // item holds at least one.
                if (to > from && glyph.face != item.face)
                    break;
                item.face = glyph.face;
                box.width += glyph.advance * own;
            }
            item.name = run.text.mid(from, to - from);
            item.rect.setRight(box.width);
            box.items.push_back(std::move(item));
        }
        box.width += Overhang(run, size);
    }
    return box;
}

// The width of the widest line when only line feeds break the text.
double WidthOf(const Text& text, double size)
{
    double widest = 0, width = 0;
    for (const Run& run : text) {
        width += Overhang(run, size) + (run.math ? SetMath(*run.math, size).width : 0);
        for (qsizetype i = 0; i < run.text.size();) {
            const char32_t c = NextCharacter(run.text, i);
            widest = std::max(widest, width);
            width = c == '\n' ? 0 : width + FindGlyph(c, PreferredFace(run)).advance * SizeOf(run, size);
        }
    }
    return std::max(widest, width);
}

double WidestWord(const Text& text, double size)
{
    double widest = 0, width = 0;
    for (const Unit& unit : UnitsOf(text, size)) {
        // Spaces add to the running width but are not measured themselves: "ab cde" gives the
        // width of "cde", while a space inside an unbroken piece counts once a letter follows it.
        width = (unit.mayStartLine || unit.character == '\n' ? 0 : width) + unit.width;
        if (unit.character != ' ')
            widest = std::max(widest, width);
    }
    return widest;
}

// The first line has the whole width, later ones `hang` less. A text that fits and has no line
// feed comes back unchanged.
std::vector<Text> BreakLines(const Text& text, double size, double width, double hang)
{
    width += 0.5; // against rounding, where the room was measured from this text
    if (WidthOf(text, size) <= width &&
        std::ranges::none_of(text, [](const Run& run) { return run.text.contains('\n'); }))
        return {text};
    const std::vector<Unit> units = UnitsOf(text, size);
    std::vector<Text> lines;
    for (size_t start = 0; start < units.size();) {
        double room = lines.empty() ? width : width - hang;
        size_t end = start, lastChance = start;
        for (; end < units.size() && units[end].character != '\n'; ++end) {
            lastChance = units[end].mayStartLine ? end : lastChance;
            room -= units[end].width;
            // A space past the edge does not force a break, as Slice drops it at the line's end.
            // `end > start` puts at least one unit on each line, so the loop moves on even where
            // the room is narrower than a character.
            if (room < 0 && end > start && units[end].character != ' ') {
                // Without a permitted break since the start of the line, the word itself is cut
                // here.
                end = lastChance > start ? lastChance : end;
                break;
            }
        }
        lines.push_back(Slice(text, units, start, end));
        // Steps over the line feed that ended the line. Two in a row give an empty line between
        // them; one at the very end adds none.
        start = end + (end < units.size() && units[end].character == '\n');
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

Box SetLine(const Text& text, double size, double leading)
{
    Box box = SetText(text, size);
    // For a leading of 1.25 this is 0.115 ems on each side: the ascent becomes 0.975 and the
    // descent 0.275. A line made taller by a formula gets the same extra.
    const double extra = (leading - kAscent - kDescent) * size / 2;
    const double lower = 0.06 * size; // Japanese characters stand higher than Latin ones
    box.ascent += extra + lower;
    box.descent += extra - lower;
    return box;
}

} // namespace print
