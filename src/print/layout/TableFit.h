// Fitting a table to a width: its columns, and the size and place of the text in each cell. Pages and Word files follow
// the same fit.
#pragma once

#include "print/Document.h"

namespace print {

struct CellFit {
    const Cell* cell = nullptr; // never null: a row that is too short is filled with empty cells
    size_t column = 0;
    size_t columnSpan = 1;
    size_t rowSpan = 1; // 0 for a cell that continues the one above
    double width = 0;
    double size = 0;
    Align align = Align::Left; // never Decimal: that is Right with an inset
    double inset = 0;
    bool shaded = false;
    bool overruns = false;
};

struct TableFit {
    double left = 0;
    std::vector<double> edges; // of the columns, from 0 to the table's width
    std::vector<std::vector<CellFit>> rows;
    double rowHeight = 0; // the least
    double verticalPadding = 0;
};

TableFit FitTable(const Table& table, double width);

// In a list without rules the cells' first lines are level, unless a fraction makes the row tall.
bool HangsFromTop(const Table& table, size_t row);

// The size of a figure in that much room. A picture keeps its proportions.
QSizeF FitFigure(const Figure& figure, double room);

} // namespace print
