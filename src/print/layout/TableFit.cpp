/*
 * Works out a table's geometry before it is drawn: which columns and rows each cell covers, how
 * wide the columns are, and at what size and alignment each text is set. FitTable runs these steps
 * in a fixed order, since column widths need the spans and the widest digits, and texts need the
 * final widths. The result points into the table's cells, so the table must outlive it. FitFigure
 * separately scales a figure to the room it is given.
 */
#include "print/layout/TableFit.h"

#include "print/layout/Typeset.h"

#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace print {
namespace {

constexpr double kNarrowestShare = 18 * kMm; // that columns sized by their content leave to a "*" column
constexpr double kMostSqueezing = 0.9;       // of a table that is a little too wide
constexpr double kShrinkBeforeWrapping = 0.7;

// The widths of a number left of its decimal point, and from the point on.
struct Digits {
    double whole = 0;
    double fraction = 0;

    double Width() const { return whole + fraction; }
};

// Yields nothing unless the cell is a decimal-aligned number in one column and a single run of
// text. Others are set as ordinary text.
std::optional<Digits> DigitsOf(const CellFit& fit, double size)
{
    const Text& text = fit.cell->text;
    if (fit.cell->align != Align::Decimal || fit.columnSpan > 1 || text.size() != 1 || !IsNumber(text[0].text))
        return {};
    const qsizetype point = text[0].text.indexOf('.');
    const double fraction =
        point < 0 ? 0 : WidthOf({{.text = text[0].text.sliced(point), .gothic = text[0].gothic}}, size);
    // Taking the whole part as the remainder makes both parts add up to the measured width of the
    // number.
    return Digits{WidthOf(text, size) - fraction, fraction};
}

void FindSpans(const Table& table, TableFit& fit)
{
    static const Cell empty;
    std::vector<CellFit*> owners(table.columns.size()); // the cell that each column was last covered by
    fit.rows.resize(table.rows.size());
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const Row& row = table.rows[r];
        const auto cellAt = [&](size_t c) -> const Cell& { return c < row.cells.size() ? row.cells[c] : empty; };
        // Owners point into these vectors, so they must not reallocate. A row has at most one
        // entry per column, which this reserves.
        fit.rows[r].reserve(owners.size());
        for (size_t c = 0; c < owners.size();) {
            CellFit& own = fit.rows[r].emplace_back(CellFit{.cell = &cellAt(c), .column = c});
            CellFit* owner = owners[c];
            // Joins only if the cell above starts in this very column. The covered cell stays in
            // its row with a rowSpan of 0, and the owner stays in place, so a third row can extend
            // it again.
            if (own.cell->join == Cell::Up && owner && owner->column == c) {
                ++owner->rowSpan;
                own.rowSpan = 0;
                own.columnSpan = owner->columnSpan;
                own.shaded = owner->shaded;
            } else {
                // Beyond the row's last cell, cellAt returns the empty cell, which ends the
                // search.
                while (cellAt(c + own.columnSpan).join == Cell::Left)
                    ++own.columnSpan;
                // Only cells that the row leaves out take their shading from the heading row or
                // column.
                own.shaded = own.cell == &empty ? row.heading || table.columns[c].shaded : own.cell->shaded;
                std::fill_n(owners.begin() + c, own.columnSpan, &own);
            }
            c += own.columnSpan;
        }
    }
}

std::vector<double> ColumnWidths(const Table& table, const TableFit& fit, const std::vector<Digits>& digits,
                                 double room)
{
    std::vector<double> widths;
    double shares = 0, reserved = 0;
    const auto isAutomatic = [&](size_t c) { return table.columns[c].width == 0 && table.columns[c].share == 0; };
    for (const TableColumn& column : table.columns) {
        // The widest whole part and widest fraction may come from different numbers. 12.5 and 3.75
        // together need room for "12" and ".75", more than either takes alone.
        widths.push_back(isAutomatic(widths.size()) ? digits[widths.size()].Width() + 2 * table.padding : column.width);
        shares += column.share;
        reserved += column.share > 0 ? kNarrowestShare : 0;
    }
    for (const std::vector<CellFit>& row : fit.rows)
        for (const CellFit& cell : row)
            if (cell.columnSpan == 1 && isAutomatic(cell.column))
                widths[cell.column] =
                    std::max(widths[cell.column], WidthOf(cell.cell->text, table.size) + 2 * table.padding);
    // Summed afresh at each step while the limit falls by 1 mm. With room for 100 mm and automatic
    // columns of 70, 30 and 20, only the first gives way, down to 50. Columns with a share count
    // with their reserve until their width is set.
    const auto total = [&] { return std::accumulate(widths.begin(), widths.end(), 0.0); };

    // The widest of the automatic columns give way, and their texts wrap.
    for (double limit = room; total() + reserved > room && limit > 10 * kMm; limit -= kMm)
        for (size_t c = 0; c < widths.size(); ++c)
            widths[c] = isAutomatic(c) ? std::min(widths[c], limit) : widths[c];
    // Taken before the loop, which changes the total. A rest of 60 mm with shares of 1 and 2 gives
    // 20 and 40 mm.
    const double rest = room - total();
    for (size_t c = 0; c < widths.size(); ++c)
        if (table.columns[c].share > 0)
            widths[c] = std::max(4 * kMm, rest * table.columns[c].share / shares);
    // At 95 of 100 every column, fixed ones too, shrinks to 0.95. At 80 of 100 the widths stay as
    // they are.
    if (const double scale = room / total(); scale < 1 && scale > kMostSqueezing)
        for (double& width : widths)
            width *= scale;
    return widths;
}

void FitText(const Table& table, const Digits& column, CellFit& fit)
{
    const Text& text = fit.cell->text;
    // Half a unit of tolerance keeps a text that fits its column exactly from being shrunk or
    // wrapped.
    const double room = fit.width - 2 * table.padding + 0.5;
    fit.size = table.size;
    fit.align = fit.cell->align == Align::Decimal ? Align::Center : fit.cell->align;
    if (const std::optional<Digits> digits = DigitsOf(fit, table.size)) {
        fit.align = Align::Right;
        if (column.Width() <= room) {
            // Centers the column's widest digits, then lines up the points. With a room of 40.5
            // and a column of 12 + 8, a fraction of 3 gets 10.25 + 8 - 3 - 0.5 = 14.75 and one of
            // 8 gets 9.75; both points lie 17.75 from the right.
            fit.inset = std::max(0.0, (room - column.Width()) / 2 + column.fraction - digits->fraction - 0.5);
            return;
        }
    }
    const double whole = WidthOf(text, table.size);
    if (whole <= room)
        return;
    double scale = std::min(1.0, room / WidestWord(text, table.size));
    // A long word can still be broken anywhere, but a broken number would be misread.
    fit.overruns = scale < kSmallestScale && (IsNumber(PlainText(text)) || HasFormula(text));
    // An overrunning number or formula stays at the smallest scale, while other text returns to
    // full size and has its long words broken.
    if (scale < kSmallestScale)
        scale = fit.overruns ? kSmallestScale : 1;
    // At 80 of 100, 0.8 brings the text onto one line. At 50 of 100 it stops at 0.7 and the text
    // still wraps.
    if (table.columns[fit.column].shrinks)
        scale = std::min(scale, std::max(kShrinkBeforeWrapping, room / whole));
    // Rounding down keeps the text within the scale found above: 210 at 0.93 is 195.3 and becomes
    // 190.
    fit.size = std::floor(table.size * scale / 10) * 10; // Word knows sizes in half points
}

} // namespace

TableFit FitTable(const Table& table, double width)
{
    TableFit fit{.rowHeight = table.rowHeight, .verticalPadding = (table.ruled ? 0.21 : 0.15) * table.size};
    FindSpans(table, fit);

    std::vector<Digits> digits(table.columns.size());
    for (const std::vector<CellFit>& row : fit.rows)
        for (const CellFit& cell : row)
            if (const std::optional<Digits> own = DigitsOf(cell, table.size)) {
                Digits& widest = digits[cell.column];
                widest = {std::max(widest.whole, own->whole), std::max(widest.fraction, own->fraction)};
            }

    // An indent takes at most a twelfth of the width. A negative one, which stands for centering,
    // takes nothing from the columns.
    const double indent = std::clamp(table.indent, 0.0, width / 12);
    fit.edges = {0};
    for (const double column : ColumnWidths(table, fit, digits, width - indent))
        fit.edges.push_back(fit.edges.back() + column);
    const double spare = std::max(0.0, width - fit.edges.back());
    // With a width of 120 and columns of 100, a centered table starts at 10.
    fit.left = table.indent < 0 ? spare / 2 : std::min(indent, spare);

    for (std::vector<CellFit>& row : fit.rows)
        for (CellFit& cell : row) {
            // Must be set before FitText reads it. With edges at 0, 30, 50 and 90, a cell spanning
            // the last two columns is 90 - 30 = 60 wide.
            cell.width = fit.edges[cell.column + cell.columnSpan] - fit.edges[cell.column];
            FitText(table, digits[cell.column], cell);
        }
    return fit;
}

bool HangsFromTop(const Table& table, size_t row)
{
    // A single figure or formula in the row is enough to rule this out.
    return !table.ruled && table.rowHeight == 0 && std::ranges::none_of(table.rows[row].cells, [](const Cell& cell) {
        return cell.figure || HasFormula(cell.text);
    });
}

QSizeF FitFigure(const Figure& figure, double room)
{
    const QSizeF most(figure.width > 0 ? std::min(figure.width, room) : room, figure.height);
    if (figure.isFrame)
        return most;
    // Remembers each picture's size by name, so it is parsed once. A picture without a usable size
    // stays empty and is tried again on the next call.
    static std::map<QString, QSizeF> proportions;
    QSizeF& own = proportions[figure.name];
    if (own.isEmpty())
        own = QSvgRenderer(PictureResource(figure.name)).viewBoxF().size();
    // A picture of 200 by 100 in a room of 80 by 60 becomes 80 by 40.
    return own.isEmpty() ? QSizeF() : own.scaled(most, Qt::KeepAspectRatio);
}

} // namespace print
