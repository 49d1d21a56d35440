/*
 * Turns pasted text into points and labels, all or nothing. The text is cut into rows, Cells cuts
 * a row at the first kind of separator found in it, and Number reads the first two cells. A row
 * that cannot be used ends the work with a message that gives its number, counted with the blank
 * rows.
 */
#include "host/PastedRows.h"

#include "core/geometry/GroundLine.h"
#include "platform/widgets/Edit.h"

#include <QRegularExpression>

namespace {

QStringList Cells(const QString& row)
{
    static const QRegularExpression comma("[,，]");
    // Tabs are tried before commas, so a cell such as "1,234.5" stays whole in a row from a
    // spreadsheet.
    if (row.contains('\t'))
        return row.split('\t');
    if (row.contains(comma))
        return row.split(comma);
    // A label may have blanks of its own.
    const QString words = row.simplified();
    // "3 4 left bank" gives "3", "4" and "left bank".
    return {words.section(' ', 0, 0), words.section(' ', 1, 1), words.section(' ', 2)};
}

double Number(const QString& cell)
{
    static const QRegularExpression grouped(R"(^[+-]?\d,\d{3}\.\d*$)");
    QString text = ToHalfWidth(cell).trimmed();
    // Only before a point is a comma sure to stand between thousands.
    if (text.contains(grouped))
        text.remove(',');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : NO_VALUE;
}

} // namespace

PastedRows ParsePastedRows(const QString& text)
{
    // The pair comes first in the pattern, so that a Windows line end counts as one break and the
    // row numbers stay right.
    static const QRegularExpression lineBreak("\r\n|[\r\n]");
    PastedRows rows;
    int number = 0;
    bool first = true;
    for (const QString& row : text.split(lineBreak)) {
        ++number;
        if (row.trimmed().isEmpty())
            continue;
        const QStringList cells = Cells(row);
        const CDPoint point(Number(cells.value(0)), Number(cells.value(1)));
        // Only the first row with text can be a heading, and only if neither cell is a number:
        // "X,Y" is passed over, but "X,12" is reported as a bad row.
        if (std::exchange(first, false) && !HasValue(point.x) && !HasValue(point.y))
            continue;
        if (!point.IsSet())
            return {.problem =
                        QString("%1行目を座標として読めません。\nＸ座標、Ｙ座標の順に並べてください。").arg(number)};
        if (!CShape::kCoordinate.Admits(point.x) || !CShape::kCoordinate.Admits(point.y))
            return {.problem = QString("%1行目の座標が、入力できる範囲を超えています。").arg(number)};
        rows.points.push_back(point);
        rows.labels << cells.value(2).trimmed().left(CSpTikei::kHataage.length);
    }
    if (const QString problem = TooManyPoints(rows.points.size()); !problem.isEmpty())
        return {.problem = "貼り付ける座標が多すぎます。" + problem};
    if (rows.points.empty())
        rows.problem = "貼り付ける座標がありません。\nＸ座標とＹ座標の2列をコピーしてください。";
    return rows;
}
