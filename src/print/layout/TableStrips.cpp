// A table as one strip for each row.
#include "print/layout/Strips.h"
#include "print/layout/TableFit.h"
#include "print/layout/Typeset.h"

#include <numeric>

namespace print {
namespace {

// A cell taller than this may be parted by a page break, so its text stands at its top.
constexpr double kTallestUnbrokenSpan = 90 * kMm;

// The content of a cell, from the cell's left edge and the content's top.
struct Content {
    std::vector<Item> items;
    double height = 0;
};

// Sets a figure, centred, in place of any text. Otherwise it stacks the text's lines downwards,
// with `content.height` as the top of the next line. Padding counts at the sides only; RowHeights
// adds the vertical padding.
Content SetCell(const CellFit& fit, double padding)
{
    Content content;
    const double room = fit.width - 2 * padding;
    if (const Figure* figure = fit.cell->figure.get()) {
        const QSizeF size = FitFigure(*figure, room);
        PutFigure(*figure, {{(fit.width - size.width()) / 2, 0}, size}, content.items);
        content.height = size.height();
        return content;
    }
    const auto addLine = [&](const Text& line) {
        Box box = SetLine(line, fit.size, kCellLeading);
        const double spare = room - box.width - fit.inset;
        // The inset holds a right-aligned line back from the padding. In a cell 30 wide with
        // padding 2, room is 26; a box 10 wide with inset 4 leaves 12 spare, starts at 14 and ends
        // at 24, which is 30 - 2 - 4.
        const double x = padding + (fit.align == Align::Left ? 0 : fit.align == Align::Right ? spare : spare / 2);
        PutItems(std::move(box.items), {x, content.height + box.ascent}, content.items);
        content.height += box.Height();
    };
    // An inset was reckoned for a single line, and an overrunning text is to stay whole, so
    // neither is broken.
    if (fit.overruns || fit.inset > 0)
        addLine(fit.cell->text);
    else
        std::ranges::for_each(BreakLines(fit.cell->text, fit.size, room), addLine);
    return content;
}

// Gives 0 for a count of 0, as for a cell that continues the one above. `row + count` must not
// pass the last row.
double HeightOf(const std::vector<double>& heights, size_t row, size_t count)
{
    return std::accumulate(heights.begin() + row, heights.begin() + row + count, 0.0);
}

std::vector<double> RowHeights(const Table& table, const TableFit& fit,
                               const std::vector<std::vector<Content>>& contents)
{
    const double padding = 2 * fit.verticalPadding;
    std::vector<double> heights(fit.rows.size(), std::max(fit.rowHeight, kCellLeading * table.size + padding));
    // Cells of one row first; one that spans rows then shares out what it still lacks.
    for (const bool spanning : {false, true})
        for (size_t r = 0; r < fit.rows.size(); ++r)
            for (size_t c = 0; c < fit.rows[r].size(); ++c) {
                const size_t span = fit.rows[r][c].rowSpan;
                if (span == 0 || (span > 1) != spanning)
                    continue;
                // Two rows of 6 under a cell that needs 16 lack 4, so each grows by 2. Each later
                // spanning cell sees the heights already raised, and heights never shrink.
                const double lack = contents[r][c].height + padding - HeightOf(heights, r, span);
                for (size_t k = 0; lack > 0 && k < span; ++k)
                    heights[r + k] += lack / span;
            }
    return heights;
}

// Draws each cell's left and upper rule and the table's right edge. The table's top edge comes
// from the TableFrame, so row 0 gets no upper rule here.
void AddRules(const TableFit& fit, size_t row, Strip& strip)
{
    const double right = fit.left + fit.edges.back();
    size_t above = 0; // the rule above the cell to the left, which the next cell lengthens
    for (const CellFit& cell : fit.rows[row]) {
        const double x = fit.left + fit.edges[cell.column];
        strip.items.push_back({Item::Rule, {x, 0, 0, strip.height}, {}, cell.column == 0 ? kThickRule : kThinRule});
        // A rule here would cut through a cell that spans rows. The cell after it must start a new
        // rule, hence the reset.
        if (cell.rowSpan == 0 || row == 0) {
            above = 0;
        } else if (above) {
            strip.items[above].rect.setRight(x + cell.width);
        } else {
            // Never 0, because the cell's left rule has already been pushed, so 0 can stand for
            // "no rule to lengthen".
            above = strip.items.size();
            strip.items.push_back({Item::Rule, {x, 0, cell.width, 0}, {}, kThinRule});
        }
    }
    strip.items.push_back({Item::Rule, {right, 0, 0, strip.height}, {}, kThickRule});
}

} // namespace

// Works in passes, since a strip needs its final height before rules, shades and centred text can
// be placed: fit, contents, row heights, then strips.
void AddTableStrips(const Table& table, const QString& origin, double width, const LayoutContext& context,
                    std::vector<Strip>& strips)
{
    if (table.rows.empty())
        return;
    const TableFit fit = FitTable(table, width);
    if (fit.edges.back() > width + 2)
        context.Report(origin,
                       QString("表の幅 %1 mm が本文の幅を超えています。").arg(fit.edges.back() / kMm, 0, 'f', 1));
    std::vector<std::vector<Content>> contents(fit.rows.size());
    for (size_t r = 0; r < fit.rows.size(); ++r)
        for (const CellFit& cell : fit.rows[r]) {
            contents[r].push_back(SetCell(cell, table.padding));
            if (cell.overruns)
                context.Report(origin, "「" + PlainText(cell.cell->text) + "」がセルに収まりません。");
        }
    const std::vector<double> heights = RowHeights(table, fit, contents);

    const size_t first = strips.size(), headingRows = table.HeadingRows();
    size_t spannedTo = 0; // rows before this one are tied to the next by a cell
    for (size_t r = 0; r < fit.rows.size(); ++r) {
        Strip strip{.height = heights[r], .origin = origin, .heading = r < headingRows};
        strip.items.reserve(2 * fit.rows[r].size() + 2);
        for (size_t c = 0; c < fit.rows[r].size(); ++c) {
            const CellFit& cell = fit.rows[r][c];
            const double x = fit.left + fit.edges[cell.column];
            if (cell.shaded && table.ruled)
                strip.items.push_back({Item::Shade, {x, 0, cell.width, strip.height}});
            // The height of all the rows the cell covers. The text belongs to the strip of its
            // first row and may reach below that strip.
            const double height = HeightOf(heights, r, cell.rowSpan);
            const bool mayPart = cell.rowSpan > 1 && height > kTallestUnbrokenSpan;
            const bool atTop = mayPart || HangsFromTop(table, r);
            // A cell spanning 3 rows from row 2 sets this to 4, so rows 2 and 3 are held to the
            // next and row 4 follows its own flag. A cell that may be parted ties nothing.
            if (cell.rowSpan > 1 && !mayPart)
                spannedTo = std::max(spannedTo, r + cell.rowSpan - 1);
            PutItems(std::move(contents[r][c].items),
                     {x, atTop ? fit.verticalPadding : (height - contents[r][c].height) / 2}, strip.items);
            strip.text += QLatin1String(c == 0 ? "" : table.ruled ? " | " : " ") + PlainText(cell.cell->text);
        }
        strip.text = strip.text.simplified() + '\n';
        if (table.ruled)
            AddRules(fit, r, strip);
        strip.keep =
            r < spannedTo || (table.rows[r].heading && r + 1 < fit.rows.size()) ? Keep::Firm : table.rows[r].keep;
        strips.push_back(std::move(strip));
    }

    strips[first].before = strips.back().after = GapAround(table);
    const auto frame = std::make_shared<TableFrame>();
    // Copied once the strips are complete with rules and gaps, but before their `table` is set
    // below, so the heading strips inside the frame do not refer back to it.
    frame->heading.assign(strips.begin() + first, strips.begin() + first + headingRows);
    if (table.ruled)
        frame->edge.push_back({Item::Rule, {fit.left, 0, fit.edges.back(), 0}, {}, kThickRule});
    for (size_t i = first; i < strips.size(); ++i)
        strips[i].table = frame;
}

} // namespace print
