// Coordinates as a spreadsheet or a text file puts them on the clipboard.
#pragma once

#include "core/geometry/Point.h"

#include <QStringList>

struct PastedRows {
    Points points;
    QStringList labels; // one for each point
    QString problem;    // names the first row that is not a point; there are no points then
};

// A row is X, Y and perhaps a label, apart by tabs, commas or blanks. A heading and empty rows are passed over.
PastedRows ParsePastedRows(const QString& text);
