// Turns the elements of a document into strips: the horizontal bands between which a page may break.
#pragma once

#include "print/Document.h"

#include <QStringList>
#include <map>

namespace print {

constexpr double kThinRule = 0.4 * kPoint;
constexpr double kThickRule = 0.8 * kPoint;
constexpr double kFormulaGap = 1.1 * kMm; // above and below each line of a formula
constexpr double kFigureGap = 2 * kMm;
constexpr double kSplitGap = 3 * kMm; // between columns

// Above and below a table.
inline double GapAround(const Table& table)
{
    return table.ruled ? 1.8 * kMm : 0.5 * kMm;
}

struct Strip;

// What the rows of one table have in common.
struct TableFrame {
    std::vector<Strip> heading; // repeated on each further page
    std::vector<Item> edge;     // the rule above the first and below the last row of a page
};

struct Strip {
    double height = 0;
    double before = 0; // room above, unless the strip is the first on its page
    double after = 0;
    std::vector<Item> items; // from the strip's top left corner
    QString text;
    Keep keep = Keep::No;
    bool blank = false; // mere space, which a page neither begins nor overflows with
    int anchor = 0;
    QString origin;
    std::shared_ptr<const TableFrame> table;
    bool heading = false; // one of the table's heading rows
};

struct LayoutContext {
    const std::map<int, int>& headingPages;
    QStringList& defects;

    void Report(const QString& origin, const QString& what) const;
};

std::vector<Strip> MakeStrips(const std::vector<Element>& elements, double width, const LayoutContext& context);
void AddTableStrips(const Table& table, const QString& origin, double width, const LayoutContext& context,
                    std::vector<Strip>& strips);

// The left indent of an entry of a contents page.
inline double IndentOf(const Contents::Entry& entry)
{
    return (2 * entry.level) * kTextSize;
}

inline double GapBefore(const Contents::Entry& entry)
{
    return entry.level == 1 ? 3 * kMm : 0;
}

void PutItems(std::vector<Item> items, QPointF offset, std::vector<Item>& target);
void PutFigure(const Figure& figure, const QRectF& rect, std::vector<Item>& target);

// Piles strips on one another.
class Pile
{
public:
    std::vector<Item> items;
    QString text;

    // Where the bottom would be with this strip added.
    double BottomWith(const Strip& strip) const { return m_bottom + GapBefore(strip) + strip.height; }
    double GapBefore(const Strip& strip) const { return m_empty ? 0 : std::max(m_after, strip.before); }
    double Bottom() const { return m_bottom; }
    bool IsEmpty() const { return m_empty; }
    void Add(Strip strip);
    void Close();

private:
    double m_bottom = 0;
    double m_after = 0;
    bool m_empty = true;
    std::shared_ptr<const TableFrame> m_table;
    std::map<double, size_t> m_verticals; // the last vertical rule at each x, which the next row lengthens
};

} // namespace print
