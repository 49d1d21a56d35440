/*
 * Turns template files into the plain lines of numbered blocks. Constructing a Template reads the
 * main file and what it includes, and sorts their statements into fragments and blocks; included
 * files contribute fragments but no blocks. A block is expanded when it is first asked for, with
 * variables replaced and loops and fragments written out, and the result is kept. Conditions are
 * not decided here: the lines of an @if are passed on together with its @end. Faults are thrown as
 * TemplateError, mostly with the file name and line number of the statement.
 */
#include "print/template/Library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace print {
namespace {

// Stops a fragment that uses itself. kLongestBlock alone would not do, since a fragment whose
// first line is its own @use costs one step per level and could recurse a hundred thousand calls
// deep.
constexpr int kDeepestFragment = 20;
// A report's templates repeat a few dozen times at most, and nest a few deep. The bounds keep a damaged one within
// memory and time: the numbers of one list, the lines of a block with its loops and fragments written out (those
// that write nothing count too), and @if and @for within one another.
constexpr qint64 kLongestList = 10'000;
constexpr size_t kLongestBlock = 100'000;
constexpr int kDeepestNesting = 30;

// "@table 2x15 *" becomes keyword "table" and text "2x15 *". Expand calls this again after
// replacing variables, since a value may bring the "@" with it.
Line MakeLine(const QString& text, const QString& origin)
{
    if (!text.startsWith('@'))
        return {{}, text, origin};
    return {text.section(' ', 0, 0).mid(1), TrimBlanks(text.section(' ', 1)).toString(), origin};
}

Lines ReadLines(const QString& path)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError{"テンプレート " + QDir::toNativeSeparators(path) + " を開けません。"};
    Lines lines;
    QString statement;
    int number = 0, first = 0, depth = 0;
    // The added line feed gives one more empty line at the end, which completes a statement whose
    // last line ends in a backslash. Without it that statement would be lost.
    for (const QString& raw : (QString::fromUtf8(file.readAll()).remove(QChar::ByteOrderMark) + '\n').split('\n')) {
        ++number;
        first = statement.isEmpty() ? number : first;
        statement += TrimBlanks(raw);
        // A single backslash at the end continues the statement, while two are an escaped
        // backslash. Blanks at the start of the next line are dropped but one before the backslash
        // stays, so "a \" followed by "  b" gives "a b".
        if (statement.endsWith('\\') && !statement.endsWith("\\\\")) {
            statement.chop(1);
            continue;
        }
        // Comments are recognised once the statement is complete, so a comment line ending in a
        // backslash takes the next line with it.
        if (!statement.isEmpty() && !statement.startsWith("//")) {
            const Line& line = lines.emplace_back(MakeLine(statement, name + ':' + QString::number(first)));
            // A fragment starts at 1 because its @def is closed by an @end of its own, whereas a
            // block has none.
            depth = line.keyword == "block" ? 0 : line.keyword == "def" ? 1 : depth;
            depth += (line.keyword == "if" || line.keyword == "for") - (line.keyword == "end" && depth > 0);
            if (depth > kDeepestNesting)
                throw TemplateError{QString("@if と @for の入れ子が %1 段を超えています。").arg(kDeepestNesting),
                                    line.origin};
        }
        statement.clear();
    }
    return lines;
}

// Gives the index of the @end that closes the statement at `opening`. For @for, @if, @end, @end
// the depth runs 1, 2, 1, 0, and the answer is the fourth line. The search stops at the next
// @block or @def, so a forgotten @end is reported at its opening and does not swallow what
// follows.
size_t MatchingEnd(const Lines& lines, size_t opening)
{
    int depth = 1;
    for (size_t i = opening + 1; i < lines.size() && lines[i].keyword != "block" && lines[i].keyword != "def"; ++i) {
        depth += (lines[i].keyword == "if" || lines[i].keyword == "for") - (lines[i].keyword == "end");
        if (depth == 0)
            return i;
    }
    throw TemplateError{"@" + lines[opening].keyword + " に対応する @end がありません。", lines[opening].origin};
}

} // namespace

QStringView TrimBlanks(QStringView text)
{
    // Everything up to the plain blank goes, including tabs and the carriage return of a Windows
    // line end.
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

QStringList SplitAtBars(QStringView text)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The escaped character is skipped but the backslash stays in the piece, for ParseText to
        // resolve. "a|b\|c|" gives "a" and "b\|c".
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '|') {
            pieces << TrimBlanks(text.sliced(start, i - start)).toString();
            start = i + 1;
        }
    }
    // An empty text still gives one empty piece, so callers may use the first without a check.
    if (const QStringView last = TrimBlanks(text.sliced(start)); !last.isEmpty() || pieces.isEmpty())
        pieces << last.toString();
    return pieces;
}

QStringList ExpandList(const QString& list, const QString& origin)
{
    QStringList items;
    for (const QString& item : list.split(',')) {
        bool hasFirst = false, hasLast = false;
        // Held in 64 bits so that neither the length of the range nor the last ++n can overflow. A
        // range that runs backwards, such as "8..5", adds nothing, and an empty list gives one
        // empty item.
        const qint64 first = item.section("..", 0, 0).toInt(&hasFirst);
        const qint64 last = item.section("..", 1).toInt(&hasLast);
        if (!hasFirst || !hasLast)
            items << item.trimmed();
        else if (items.size() + std::max(last - first + 1, qint64(0)) > kLongestList)
            throw TemplateError{QString("「%1」の範囲が広すぎます。並べられるのは %2 個までです。")
                                    .arg(TrimBlanks(item), QString::number(kLongestList)),
                                origin};
        for (qint64 n = first; hasFirst && hasLast && n <= last; ++n)
            items << QString::number(n);
    }
    return items;
}

Template::Template(const QString& path) : m_name(QFileInfo(path).fileName())
{
    Read(path);
}

void Template::Read(const QString& path)
{
    // The first file read is the main one; any reached later comes through an @include.
    const bool included = !m_files.isEmpty();
    // A file is read once per path, which also ends a circle of includes.
    if (m_files.contains(path))
        return;
    m_files << path;
    const Lines lines = ReadLines(path);
    std::vector<int> numbers; // of the block being read
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.keyword == "def") {
            QStringList words = line.text.split(' ', Qt::SkipEmptyParts);
            const QString name = words.isEmpty() ? QString() : words.takeFirst();
            const size_t end = MatchingEnd(lines, i);
            if (!m_fragments.emplace(name, Fragment{words, {lines.begin() + i + 1, lines.begin() + end}}).second)
                throw TemplateError{"部品 " + name + " が重複しています。", line.origin};
            // Lines after the fragment belong to no block until the next @block, even if one was
            // open before it.
            numbers.clear();
            i = end;
        } else if (line.keyword == "block") {
            numbers.clear();
            for (const QString& item : ExpandList(line.text, line.origin)) {
                bool ok = false;
                numbers.push_back(item.toInt(&ok));
                // In an included file the numbers must still be valid, but they are not entered,
                // so they cannot clash with blocks of the main file.
                if (!ok || (!included && !m_blocks.emplace(numbers.back(), Lines()).second))
                    throw TemplateError{"ブロック番号 " + item + " が正しくないか、重複しています。", line.origin};
            }
        } else if (line.keyword == "include") {
            try {
                Read(QFileInfo(path).dir().filePath(line.text));
            } catch (TemplateError& error) {
                // A file that cannot be opened has no line to blame, so the @include gets it.
                // Faults found inside the file keep their own origin.
                error.origin = error.origin.isEmpty() ? line.origin : error.origin;
                throw;
            }
        } else if (line.keyword == "landscape") {
            m_landscape |= !included;
        } else if (numbers.empty()) {
            throw TemplateError{"この行はどのブロックにも属していません。", line.origin};
        } else if (!included) {
            // One @block may name several numbers, and each of them gets its own copy of the line.
            for (const int number : numbers)
                m_blocks[number].push_back(line);
        }
    }
}

std::vector<int> Template::BlockNumbers() const
{
    std::vector<int> numbers;
    for (const auto& block : m_blocks)
        numbers.push_back(block.first);
    return numbers;
}

const Lines& Template::Block(int number)
{
    // The returned reference stays valid while other blocks are expanded, because a std::map does
    // not move its entries.
    if (const auto known = m_expanded.find(number); known != m_expanded.end())
        return known->second;
    const auto block = m_blocks.find(number);
    if (block == m_blocks.end())
        throw TemplateError{QString("ブロック %1 がありません。").arg(number), m_name};
    Lines lines;
    size_t steps = 0;
    Expand(block->second, 0, block->second.size(), {{"block", QString::number(number)}}, 0, lines, steps);
    return m_expanded[number] = std::move(lines);
}

void Template::Expand(const Lines& lines, size_t from, size_t to, const Variables& variables, int depth, Lines& out,
                      size_t& steps) const
{
    const auto count = [&steps](size_t more, const Line& line) {
        if ((steps += more) > kLongestBlock)
            throw TemplateError{QString("ブロックを展開すると %1 行を超えます。").arg(kLongestBlock), line.origin};
    };
    for (size_t i = from; i < to; ++i) {
        count(1, lines[i]);
        Line line = lines[i];
        // Names are replaced in the order of the map, so a value that contains a later name in
        // percent signs is replaced in turn. This precedes the split into name and rest, so a
        // loop's list or a fragment's name may come from a variable.
        for (const auto& [name, value] : variables)
            line.text.replace('%' + name + '%', value);
        const QString name = line.text.section(' ', 0, 0);
        const QString rest = line.text.section(' ', 1);
        if (line.keyword == "for") {
            const size_t end = MatchingEnd(lines, i);
            // The copy lets a loop variable hide an outer one of the same name without changing it
            // for the lines after the loop.
            Variables inner = variables;
            const QStringList values = rest.contains('|') ? SplitAtBars(rest) : ExpandList(rest, line.origin);
            // Each pass counts, though its lines may write nothing.
            count(values.size(), line);
            for (const QString& value : values) {
                inner[name] = value;
                Expand(lines, i + 1, end, inner, depth, out, steps);
            }
            i = end;
        } else if (line.keyword == "use") {
            const auto found = m_fragments.find(name);
            if (found == m_fragments.end())
                throw TemplateError{"部品 " + name + " がありません。", line.origin};
            const Fragment& fragment = found->second;
            const QStringList arguments = rest.isEmpty() ? QStringList() : SplitAtBars(rest);
            if (arguments.size() > fragment.parameters.size())
                throw TemplateError{"部品 " + name + " の引数が多すぎます。", line.origin};
            if (depth > kDeepestFragment)
                throw TemplateError{"部品 " + name + " が自分自身を使っています。", line.origin};
            // A fragment sees the block number and its parameters, not the loop variables of its
            // caller. Those can be passed as arguments, which were already replaced in this line.
            // Parameters without an argument are empty.
            Variables inner{{"block", variables.at("block")}};
            for (qsizetype k = 0; k < fragment.parameters.size(); ++k)
                inner[fragment.parameters[k]] = arguments.value(k);
            Expand(fragment.lines, 0, fragment.lines.size(), inner, depth + 1, out, steps);
        } else {
            // Called for its check alone, so that a missing @end is reported here.
            if (line.keyword == "if")
                MatchingEnd(lines, i);
            out.push_back(line.keyword.isEmpty() ? MakeLine(line.text, line.origin) : line);
        }
    }
}

} // namespace print
