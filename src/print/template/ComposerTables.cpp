// The composer's tables, and the lists of symbols and values, which are tables without rules.
#include "print/template/Composer.h"

#include <QRegularExpression>

namespace print {
namespace {

// Applies the letters of a column or cell. False when there is one that it does not know.
bool ApplyLetters(QStringView letters, Align& align, bool& shaded, bool& own, QChar ownLetter)
{
    // The place of a letter in "lcrd" is cast to Align, so the string and the enum must keep the
    // same order. Letters before an unknown one have already taken effect when this returns false,
    // and both callers throw then.
    for (const QChar letter : letters) {
        if (const qsizetype index = QStringView(u"lcrd").indexOf(letter); index >= 0)
            align = Align(index);
        else if (letter == 'h' || letter == ownLetter)
            (letter == 'h' ? shaded : own) = true;
        else
            return false;
    }
    return true;
}

// Reads one word, such as "2x15h" for two shaded columns of 15 mm, or "2*" for one column with a
// share of 2. A bare "*" has a share of 1, and "a" sets neither share nor width.
void AddColumns(const QString& word, Table& table)
{
    static const QRegularExpression form(R"(^(?:(\d+)x)?(?:([\d.]*)(\*)|([\d.]+)|a)([a-z]*)$)");
    const QRegularExpressionMatch match = form.match(word);
    TableColumn column;
    if (!match.hasMatch() || !ApplyLetters(match.capturedView(5), column.align, column.shaded, column.shrinks, 's'))
        throw TemplateError{"表に「" + word + "」は指定できません。"};
    if (match.capturedLength(3))
        column.share = match.capturedLength(2) ? ParseNumber(match.captured(2)) : 1;
    else if (match.capturedLength(4))
        column.width = ParseNumber(match.captured(4)) * kMm;
    table.columns.insert(table.columns.end(), match.capturedLength(1) ? size_t(ParseNumber(match.captured(1))) : 1,
                         column);
}

// Settings and columns may be mixed in any order, and the later of two equal settings wins. A word
// that is no setting must be a column, or AddColumns throws.
Table ParseLayout(const QString& layout)
{
    Table table;
    for (const QString& word : layout.split(' ', Qt::SkipEmptyParts)) {
        if (word.startsWith("size="))
            table.size = std::max(1.0, ParseNumber(word.sliced(5))) * kPoint;
        else if (word.startsWith("row="))
            table.rowHeight = ParseNumber(word.sliced(4)) * kMm;
        else if (word == "plain")
            table.ruled = false;
        else if (word == "left")
            table.indent = kTextIndent;
        else if (word == "tight")
            table.padding = 0.5 * kMm;
        else
            AddColumns(word, table);
    }
    if (table.columns.empty())
        throw TemplateError{"表に列がありません。"};
    return table;
}

} // namespace

void Composer::StartTable(const QString& layout)
{
    // The layout is parsed before Add is called, so one that throws adds no table.
    Add({ParseLayout(layout)});
    m_open = Open::Table;
    m_fillColumn = 0;
}

void Composer::CloseTable()
{
    // Any open list is closed here too, but just a table is remembered for later rows.
    if (std::exchange(m_open, Open::Nothing) != Open::Table)
        return;
    Table& table = std::get<Table>(Last()->content);
    // The rows are taken out while the table is copied, so that the copy holds columns and
    // settings without duplicating a long table. The heading rows alone are copied afterwards.
    std::vector<Row> rows = std::exchange(table.rows, {});
    m_lastTable = table;
    table.rows = std::move(rows);
    m_lastTable.rows.assign(table.rows.begin(), table.rows.begin() + table.HeadingRows());
}

Cell Composer::ParseCell(QStringView source, const TableColumn& column, bool heading)
{
    Cell cell{.align = heading ? Align::Center : column.align, .shaded = heading || column.shaded};
    if (source == u"<" || source == u"^") {
        cell.join = source == u"<" ? Cell::Left : Cell::Up;
        return cell;
    }
    bool gothic = false;
    // A prefix needs a lowercase letter right after the colon, so ":" alone or ": x" remains text.
    // ":hb 12" gives a shaded cell with "12" in gothic. A prefix can change the alignment of a
    // heading cell but cannot take away its shading.
    if (source.startsWith(':') && source.size() > 1 && source[1].isLower()) {
        const qsizetype end = source.contains(' ') ? source.indexOf(' ') : source.size();
        if (!ApplyLetters(source.sliced(1, end - 1), cell.align, cell.shaded, gothic, 'b'))
            throw TemplateError{"セルに「" + source.first(end).toString() + "」は指定できません。"};
        source = TrimBlanks(source.sliced(end));
    }
    if (source.startsWith(u"@frame ") || source.startsWith(u"@picture "))
        cell.figure = std::make_shared<Figure>(ParseFigure(source[1] == 'f', source.toString().section(' ', 1)));
    else
        cell.text = ParseText(source, scope);
    // Or-ing keeps the runs that the text itself set in gothic with "**".
    for (Run& run : cell.text)
        run.gothic |= gothic;
    return cell;
}

void Composer::AppendRow(Table& table, Row row)
{
    // This has to come before the new row is added, while the earlier row is still the table's
    // last.
    if (m_blockHasContent && !table.rows.empty())
        KeepLast(Keep::Loose);
    table.rows.push_back(std::move(row));
}

void Composer::AddRow(QChar mark, QStringView source)
{
    if (m_open != Open::Table) {
        if (m_lastTable.columns.empty())
            throw TemplateError{"行の前に @table がありません。"};
        // A row after something else goes on in a new table with the columns and heading rows of
        // the last one.
        Add({m_lastTable});
        m_open = Open::Table;
    }
    Table& table = std::get<Table>(Last()->content);
    const bool fills = m_fillColumn > 0 && mark != '+';
    if (mark == '+' && table.rows.empty())
        throw TemplateError{"+ で続ける行がありません。"};
    // While a column is being filled, a row is appended just when the filling has run past the
    // last one. With two rows and m_fillRow at 2, a third is added and index becomes 2.
    if (mark != '+' && (!fills || m_fillRow >= table.rows.size()))
        AppendRow(table, {.heading = mark == '!'});
    // Set after AppendRow, which must still see whether the block had content before this row.
    m_blockHasContent = m_callHasContent = true;

    const size_t index = fills ? std::min(m_fillRow++, table.rows.size() - 1) : table.rows.size() - 1;
    Row& row = table.rows[index];
    const QStringList sources = SplitAtBars(source);
    size_t column = fills ? m_fillColumn - 1 : row.cells.size();
    if (column + sources.size() > table.columns.size())
        throw TemplateError{"セルの数が表の列の数を超えています。"};
    // Never shrinks the row, so filling an early column keeps the cells to its right. Cells
    // skipped on the left stay empty.
    row.cells.resize(std::max<size_t>(row.cells.size(), column + sources.size()));
    for (const QString& text : sources) {
        Cell cell = ParseCell(text, table.columns[column], row.heading || mark == '!');
        if (cell.join == Cell::Left && column == 0)
            throw TemplateError{"< の左にセルがありません。"};
        row.cells[column++] = std::move(cell);
    }
}

// Symbol lines give symbol, meaning, value and unit; value lines give label, symbol, value and
// unit. Lines of the same kind in succession share one table, and the opening words stand in its
// first row alone.
void Composer::AddListLine(Open kind, QStringView source)
{
    const QStringList given = SplitAtBars(source);
    if (given.size() > 4)
        throw TemplateError{"説明の行の項目は 4 つまでです。"};
    const bool symbols = kind == Open::Symbols;
    const bool first = m_open != kind;
    if (first) {
        Table list =
            ParseLayout(symbols ? "al al ac al ad *l size=10 plain tight" : "al ar ac ad *l size=10 plain tight");
        list.indent = symbols ? kFormulaIndent : 2 * kTextIndent;
        Add({list});
        m_open = kind;
    }
    const QString symbol = given.value(symbols ? 0 : 1);
    const QString math = symbol.isEmpty() ? "" : '$' + symbol + '$';
    const QString value = given.value(2);
    const QString unit = given.value(3).isEmpty() ? "" : '(' + given.value(3) + ')';
    QStringList cells;
    if (symbols)
        cells = {first ? "ここに、" : "", math, "：", given.value(1) + "　"};
    else
        cells = {given[0] + "　", math, symbol.isEmpty() ? "：" : "="};
    // Each branch must yield one cell per column of the layout above, six for symbols and five for
    // values. The "<" cells join the one before them, so a long meaning or a value that is no
    // number can use the room of the columns to its right.
    if (symbols && value.isEmpty())
        cells = cells.first(3) << given.value(1) + ' ' + unit << "<"
                               << "<";
    else if (unit.isEmpty() && !IsNumber(PlainText(ParseText(value, scope))))
        cells << ":l " + value << "<";
    else
        cells << value << "\\ " + unit;

    // Fetched again after Add, because the local list above is not the table in the document.
    Table& list = std::get<Table>(Last()->content);
    Row row;
    // The number of cells made so far is the index of the column for the next one.
    for (const QString& cell : cells)
        row.cells.push_back(ParseCell(cell, list.columns[row.cells.size()], false));
    AppendRow(list, std::move(row));
    m_blockHasContent = m_callHasContent = true;
}

} // namespace print
