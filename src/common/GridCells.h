// Reading and writing one cell of a grid.
#pragma once

#include "platform/widgets/Grid.h"

QString SpreadGetText(const CSpreadSheet& grid, int col, int row);
// An empty cell gives `empty`; a text that is no number gives 0.
double SpreadGetDouble(const CSpreadSheet& grid, int col, int row, double empty = NO_VALUE);
int SpreadGetInt(const CSpreadSheet& grid, int col, int row);

void SpreadSetText(CSpreadSheet& grid, int col, int row, const QString& text);
// NO_VALUE empties the cell. Until the cell is edited, reading it gives back the value with all its digits.
void SpreadSetDouble(CSpreadSheet& grid, int col, int row, double value, int decimals);
void SpreadSetInt(CSpreadSheet& grid, int col, int row, int value);

void SpreadSetForeColor(CSpreadSheet& grid, int col, int row, COLORREF colour);
void SpreadSetBackColor(CSpreadSheet& grid, int col, int row, COLORREF colour);
void SpreadSetTextFore(CSpreadSheet& grid, int col, int row, COLORREF colour, const QString& text);
void SpreadSetDoubleFore(CSpreadSheet& grid, int col, int row, COLORREF colour, double value, int decimals);
void SpreadSetIntFore(CSpreadSheet& grid, int col, int row, COLORREF colour, int value);
void SpreadSetTextAlign(CSpreadSheet& grid, int col, int row, const QString& text, GridCell::Align align);
void SpreadSetLock(CSpreadSheet& grid, int col, int row, bool locked);

void SpreadSetColDecimals(CSpreadSheet& grid, int col, int decimals);
void SpreadSetColHidden(CSpreadSheet& grid, int col, bool hidden);
void SpreadSetRowHidden(CSpreadSheet& grid, int row, bool hidden);

// The chosen item of a list cell; -1 for none.
int Spread60GetComboSel(CSpreadSheet& grid, int col, int row);
void Spread60SetComboSel(CSpreadSheet& grid, int col, int row, int index);
// Moves the active cell on, along its row or down its column, and round at the end.
void Spread60MoveNextCell(CSpreadSheet& grid, bool alongRow);

// The cells of the result lists: grid.At(col, row) = VerdictCell(verdict).

// "－" in black, "OK" in blue, "OUT" in red.
GridCell VerdictCell(int verdict);
COLORREF VerdictColour(int verdict);
GridCell DashCell();
// A number already written as text, right-aligned; "－" for none.
GridCell NumberText(const QString& text);
// A dash where there is no value.
GridCell NumberCell(double value, int decimals);
// A safety factor is cut to its decimals, so that one that fails never reads like one that passes.
GridCell FactorCell(double factor, int decimals);
