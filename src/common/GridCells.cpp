/*
 * Reads and writes single cells of a grid and builds finished cells for result lists. A cell holds
 * its text and, when it was set from a double, the number behind it. The setters that combine a
 * value with a colour or an alignment set that attribute, then go through SpreadSetText or
 * SpreadSetDouble, which change text and number together. The cell builders touch no grid: they
 * return a GridCell, and NumberCell and NumberText fall back on DashCell where there is nothing to
 * show.
 */
#include "common/GridCells.h"

#include "core/numbers/Format.h"
#include "core/numbers/Rounding.h"
#include "core/numbers/Verdict.h"

QString SpreadGetText(const CSpreadSheet& grid, int col, int row)
{
    return grid.Get(col, row).text;
}

double SpreadGetDouble(const CSpreadSheet& grid, int col, int row, double empty)
{
    return grid.Get(col, row).Number(empty);
}

int SpreadGetInt(const CSpreadSheet& grid, int col, int row)
{
    // Clamped before the cast, because converting a double beyond the range of int is undefined:
    // 5e9 gives 2,000,000,000. An empty cell gives 0, and a fraction is cut, so 3.7 gives 3.
    return int(std::clamp(SpreadGetDouble(grid, col, row, 0), -2.0e9, 2.0e9));
}

void SpreadSetText(CSpreadSheet& grid, int col, int row, const QString& text)
{
    GridCell& cell = grid.At(col, row);
    cell.text = text;
    // Without this, the number of an earlier SpreadSetDouble would stay behind the new text.
    cell.number = NO_VALUE;
}

void SpreadSetDouble(CSpreadSheet& grid, int col, int row, double value, int decimals)
{
    grid.At(col, row).SetNumber(value, AdjPtNum(value, decimals));
}

void SpreadSetInt(CSpreadSheet& grid, int col, int row, int value)
{
    SpreadSetText(grid, col, row, QString::number(value));
}

void SpreadSetForeColor(CSpreadSheet& grid, int col, int row, COLORREF colour)
{
    grid.At(col, row).fore = colour;
}

void SpreadSetBackColor(CSpreadSheet& grid, int col, int row, COLORREF colour)
{
    grid.At(col, row).back = colour;
}

void SpreadSetTextFore(CSpreadSheet& grid, int col, int row, COLORREF colour, const QString& text)
{
    SpreadSetForeColor(grid, col, row, colour);
    SpreadSetText(grid, col, row, text);
}

void SpreadSetDoubleFore(CSpreadSheet& grid, int col, int row, COLORREF colour, double value, int decimals)
{
    SpreadSetForeColor(grid, col, row, colour);
    SpreadSetDouble(grid, col, row, value, decimals);
}

void SpreadSetIntFore(CSpreadSheet& grid, int col, int row, COLORREF colour, int value)
{
    SpreadSetTextFore(grid, col, row, colour, QString::number(value));
}

void SpreadSetTextAlign(CSpreadSheet& grid, int col, int row, const QString& text, GridCell::Align align)
{
    grid.At(col, row).align = align;
    SpreadSetText(grid, col, row, text);
}

void SpreadSetLock(CSpreadSheet& grid, int col, int row, bool locked)
{
    grid.At(col, row).locked = locked;
}

void SpreadSetColDecimals(CSpreadSheet& grid, int col, int decimals)
{
    grid.GetColumn(col).spec.decimals = decimals;
}

void SpreadSetColHidden(CSpreadSheet& grid, int col, bool hidden)
{
    grid.SetColHidden(col, hidden);
}

void SpreadSetRowHidden(CSpreadSheet& grid, int row, bool hidden)
{
    grid.SetRowHidden(row, hidden);
}

int Spread60GetComboSel(CSpreadSheet& grid, int col, int row)
{
    // Compares by text, so of two equal items the first is found.
    return int(grid.GetColumn(col).items.indexOf(SpreadGetText(grid, col, row)));
}

void Spread60SetComboSel(CSpreadSheet& grid, int col, int row, int index)
{
    // An index outside the list, such as the -1 for no choice, writes an empty text.
    SpreadSetText(grid, col, row, grid.GetColumn(col).items.value(index));
}

void Spread60MoveNextCell(CSpreadSheet& grid, bool alongRow)
{
    // Tells whether the position came round to 1, which is when the other direction moves on too.
    // In 3 columns and 2 rows, along the row, (3, 1) goes to (1, 2) and (3, 2) to (1, 1).
    const auto advance = [](int& position, int last) {
        position = position < last ? position + 1 : 1;
        return position == 1;
    };
    int col = grid.GetActiveCol();
    int row = grid.GetActiveRow();
    if (alongRow && advance(col, grid.GetMaxCols()))
        advance(row, grid.GetMaxRows());
    if (!alongRow && advance(row, grid.GetMaxRows()))
        advance(col, grid.GetMaxCols());
    grid.SetActiveCell(col, row);
}

COLORREF VerdictColour(int verdict)
{
    return verdict == HANTEI_OK ? kBlue : verdict == HANTEI_OUT ? kRed : kBlack;
}

GridCell VerdictCell(int verdict)
{
    return {.text = NumHanteiChangeStr(verdict), .fore = VerdictColour(verdict), .align = GridCell::kCentre};
}

GridCell DashCell()
{
    return VerdictCell(HANTEI_NONE);
}

GridCell NumberCell(double value, int decimals)
{
    return HasValue(value) ? GridCell{.text = AdjPtNum(value, decimals), .align = GridCell::kRight} : DashCell();
}

GridCell NumberText(const QString& text)
{
    return text.isEmpty() ? DashCell() : GridCell{.text = text, .align = GridCell::kRight};
}

GridCell FactorCell(double factor, int decimals)
{
    // Cut before the number is formatted: to two decimals 1.198 shows as 1.19, where rounding
    // would show 1.20.
    return NumberCell(RoundDown(factor, DecimalStep(decimals)), decimals);
}
