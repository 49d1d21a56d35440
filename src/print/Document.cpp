/*
 * Helpers on the document tree: they flatten texts and formulas, answer questions of layout and
 * estimate memory. AsRuns writes a nested formula on one line, and PlainText builds on it, so a
 * formula reads the same in both. The Footprint overloads walk the tree from sections down to
 * strings, calling one another for nested content.
 */
#include "print/Document.h"

#include <algorithm>
#include <numeric>

namespace print {

QString PlainText(const Text& text)
{
    QString plain;
    for (const Run& run : text)
        plain += run.math ? PlainText(*run.math) : run.text;
    return plain;
}

QString PlainText(const Math& math)
{
    return PlainText(AsRuns(math));
}

bool IsNumber(QStringView text)
{
    // One leading sign is dropped, hyphen or true minus. A sign alone leaves nothing and is not a
    // number, while "-1,200.5" is one.
    if (!text.isEmpty() && QStringView(u"+-−").contains(text[0]))
        text = text.sliced(1);
    return !text.isEmpty() &&
           std::ranges::all_of(text, [](QChar c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; });
}

bool IsBuiltUp(const Math& math)
{
    return std::ranges::any_of(math, [](const MathNode& node) {
        return node.kind == MathNode::Fraction || node.kind == MathNode::Root || IsBuiltUp(node.body) ||
               IsBuiltUp(node.below) || IsBuiltUp(node.above);
    });
}

static bool IsCompound(const Math& math)
{
    // Whether a side of a fraction needs brackets once the bar becomes a slash. A single word,
    // root or scripted term does not; a sum of several nodes, a nested fraction, a stack or an
    // empty side does.
    return math.size() != 1 || math[0].kind == MathNode::Stack || math[0].kind == MathNode::Fraction;
}

// Walks the nodes from left to right and appends to `runs`. `script` is the level that the
// surrounding formula imposes; everything put here is unbroken. A fraction with a + b over 2 comes
// out as "(a + b)/2".
static void AppendRuns(const Math& math, Script script, Text& runs)
{
    const auto put = [&](const QString& text) { runs.push_back({.text = text, .script = script, .unbroken = true}); };
    const auto putSide = [&](const Math& side, bool enclosed) {
        put(enclosed ? "(" : "");
        AppendRuns(side, script, runs);
        put(enclosed ? ")" : "");
    };
    for (size_t i = 0; i < math.size(); ++i) {
        const MathNode& node = math[i];
        // Relations and operators get spaces on the main line but not in sub- or superscripts, and
        // "·" is set close. An Operator node must have at least one run, as its first is read
        // here.
        const bool spaced = script == Script::None && (node.kind == MathNode::Relation ||
                                                       (node.kind == MathNode::Operator && node.text[0].text != "·"));
        if (spaced && i > 0)
            put(" ");
        for (Run run : node.text) {
            // An imposed script overrides the run's own; on the main line the run keeps what it
            // has.
            run.script = script == Script::None ? run.script : script;
            run.unbroken = true;
            runs.push_back(run);
        }
        // The last node gets no space after it. A function is parted from a following word, as in
        // "sin x", but not from a bracket.
        if (i + 1 < math.size() && (spaced || (node.kind == MathNode::Function && math[i + 1].kind == MathNode::Word)))
            put(" ");
        if (node.kind == MathNode::Fraction) {
            putSide(node.body, IsCompound(node.body));
            put("/");
            putSide(node.below, IsCompound(node.below));
        } else if (node.kind == MathNode::Root) {
            put("√");
            // The radicand is bracketed even when it is one word, since the sign has no bar here
            // to show where it ends.
            putSide(node.body, true);
        } else if (node.kind == MathNode::Scripts) {
            AppendRuns(node.body, script, runs);
            // Nested scripts take the innermost level: a subscript within a superscript is set as
            // Sub.
            AppendRuns(node.below, Script::Sub, runs);
            AppendRuns(node.above, Script::Super, runs);
        } else if (node.kind == MathNode::Brackets) {
            put(node.pair[0]);
            AppendRuns(node.body, script, runs);
            put(node.pair[1]);
        }
        for (const Math& line : node.lines) {
            // The address tells the first line from the others, so that a stack's lines are joined
            // again with one space between them.
            put(&line == &node.lines[0] ? "" : " ");
            AppendRuns(line, script, runs);
        }
    }
}

Text AsRuns(const Math& math)
{
    Text runs;
    AppendRuns(math, Script::None, runs);
    return runs;
}

bool HasFormula(const Text& text)
{
    return std::ranges::any_of(text, [](const Run& run) { return run.math != nullptr; });
}

size_t Table::HeadingRows() const
{
    // Counts the heading rows at the top up to the first other row; a heading further down does
    // not count. If all rows are headings, the result is the number of rows.
    return std::ranges::find(rows, false, &Row::heading) - rows.begin();
}

double Split::WidthOf(size_t column, double whole) const
{
    // With widths of 100 and 200 in a whole of 500, column 2 gets the remaining 200.
    return column < widths.size() ? widths[column] : whole - std::accumulate(widths.begin(), widths.end(), 0.0);
}

namespace {

size_t Footprint(const Text& text);
size_t Footprint(const std::vector<Element>& elements);

size_t Footprint(const QString& text)
{
    // Capacity, not length, since that is what is allocated. The QString object itself is
    // included, so a caller that has already counted it within its container must subtract it.
    return sizeof(QString) + size_t(text.capacity()) * sizeof(QChar);
}

size_t Footprint(const Math& math)
{
    size_t bytes = math.capacity() * sizeof(MathNode);
    for (const MathNode& node : math) {
        bytes += Footprint(node.text) + Footprint(node.body) + Footprint(node.below) + Footprint(node.above);
        for (const Math& line : node.lines)
            bytes += Footprint(line);
    }
    return bytes;
}

size_t Footprint(const Text& text)
{
    // This already counts the QString object within each run, which is why sizeof(QString) is
    // taken off below.
    size_t bytes = text.capacity() * sizeof(Run);
    for (const Run& run : text)
        bytes += Footprint(run.text) - sizeof(QString) + (run.math ? Footprint(*run.math) : 0);
    return bytes;
}

// One overload for each alternative of Element's content. A new alternative needs its own here, or
// std::visit does not compile.
struct ElementFootprint {
    size_t operator()(const Paragraph& paragraph) const { return Footprint(paragraph.text); }
    size_t operator()(const Formula& formula) const
    {
        size_t bytes = formula.lines.capacity() * sizeof(Math);
        for (const Math& line : formula.lines)
            bytes += Footprint(line);
        return bytes;
    }
    size_t operator()(const Table& table) const
    {
        size_t bytes = table.columns.capacity() * sizeof(TableColumn) + table.rows.capacity() * sizeof(Row);
        for (const Row& row : table.rows) {
            bytes += row.cells.capacity() * sizeof(Cell);
            for (const Cell& cell : row.cells)
                bytes += Footprint(cell.text) + (cell.figure ? sizeof(Figure) : 0);
        }
        return bytes;
    }
    size_t operator()(const Figure& figure) const { return Footprint(figure.name); }
    // The element itself is counted with its vector, and a space holds nothing beyond that.
    size_t operator()(const Space&) const { return 0; }
    size_t operator()(const Contents& contents) const
    {
        size_t bytes = contents.entries.capacity() * sizeof(Contents::Entry);
        for (const Contents::Entry& entry : contents.entries)
            bytes += Footprint(entry.text);
        return bytes;
    }
    size_t operator()(const Split& split) const
    {
        size_t bytes = split.columns.capacity() * sizeof(std::vector<Element>);
        // The columns hold elements again, so a split within a split is counted too.
        for (const std::vector<Element>& column : split.columns)
            bytes += Footprint(column);
        return bytes;
    }
};

size_t Footprint(const std::vector<Element>& elements)
{
    size_t bytes = elements.capacity() * sizeof(Element);
    for (const Element& element : elements)
        bytes += std::visit(ElementFootprint{}, element.content); // the origin is shared with the template's line
    return bytes;
}

} // namespace

size_t Footprint(const Document& document)
{
    size_t bytes = 0;
    for (const Section& section : document)
        bytes += sizeof(Section) + Footprint(section.elements);
    return bytes;
}

} // namespace print
