/*
 * Turns each element into strips whose items are placed from the strip's own top left corner, and
 * piles strips up into one column of items. MakeStrips visits the elements in order with
 * StripMaker, which appends to one shared vector; a split calls MakeStrips again for each of its
 * columns and packs the results into a single strip. Pile then shifts the items down to their
 * final height, and draws table edges and joins vertical rules as rows arrive. Whoever takes the
 * items out of a pile must call Close first.
 */
#include "print/layout/Strips.h"

#include "print/layout/TableFit.h"
#include "print/layout/Typeset.h"

#include <utility>

namespace print {
namespace {

// Adds the strips of one element.
struct StripMaker {
    const Element& element;
    double width;
    const LayoutContext& context;
    std::vector<Strip>& strips;

    // Ties the line loosely to the next; MakeStrips later replaces this on the element's last
    // strip. The returned reference holds only until another strip is added.
    Strip& AddLine(Box box, double x)
    {
        if (x + box.width > width + 2)
            context.Report(element.origin, "行が本文の幅を超えています。");
        Strip& strip =
            strips.emplace_back(Strip{.height = box.Height(), .keep = Keep::Loose, .origin = element.origin});
        // Items of a box are placed from its baseline, so they move down by the ascent.
        PutItems(std::move(box.items), {x, box.ascent}, strip.items);
        return strip;
    }

    void operator()(const Paragraph& paragraph)
    {
        const size_t first = strips.size();
        for (const Text& line : BreakLines(paragraph.text, paragraph.size, width - paragraph.indent, paragraph.hang)) {
            Box box = SetLine(line, paragraph.size, kLeading);
            // No strip has been added yet for the first line, so only the following lines get the
            // hang.
            const double left = paragraph.indent + (strips.size() > first ? paragraph.hang : 0);
            const double spare = width - left - box.width;
            AddLine(std::move(box), left + (paragraph.align == Align::Left    ? 0
                                            : paragraph.align == Align::Right ? spare
                                                                              : spare / 2));
        }
        // The gaps belong to the paragraph's outer edges. Anchor and full text go with the first
        // line, so a paragraph that runs over a page break is listed on the page where it starts.
        strips[first].before = paragraph.before;
        strips[first].anchor = paragraph.anchor;
        strips[first].text = PlainText(paragraph.text) + '\n';
        strips.back().after = paragraph.after;
    }

    void operator()(const Formula& formula)
    {
        for (const FormulaLine& line : BreakFormula(formula, width)) {
            Box box = SetMath(line.math, line.size);
            // Put into the box itself, the gap becomes part of the strip's height and is kept even
            // at the top of a page.
            box.ascent += kFormulaGap;
            box.descent += kFormulaGap;
            AddLine(std::move(box), line.indent).text = PlainText(line.math) + '\n';
        }
    }

    void operator()(const Table& table) { AddTableStrips(table, element.origin, width, context, strips); }

    void operator()(const Figure& figure)
    {
        const QSizeF size = FitFigure(figure, width);
        if (size.isEmpty())
            context.Report(element.origin, "図 " + figure.name + " を描けません。");
        Strip& strip = strips.emplace_back(Strip{size.height(), kFigureGap, kFigureGap});
        strip.origin = element.origin;
        PutFigure(figure, {{(width - size.width()) / 2, 0}, size}, strip.items);
    }

    void operator()(const Space& space)
    {
        // A ruled space is not blank, so a page can begin with it and its line is not dropped.
        Strip& strip =
            strips.emplace_back(Strip{.height = space.height, .blank = !space.ruled, .origin = element.origin});
        if (space.ruled)
            strip.items.push_back({Item::Rule, {0, space.height / 2, width, 0}, {}, kThickRule});
    }

    void operator()(const Contents& contents)
    {
        for (const Contents::Entry& entry : contents.entries) {
            // A heading whose page is not known yet gets an empty number but still its one strip.
            const auto page = context.headingPages.find(entry.anchor);
            const QString number = page == context.headingPages.end() ? "" : QString::number(page->second);
            Box box = SetLine(entry.text, kTextSize, kLeading);
            Box right = SetText({{number}}, kTextSize);
            // The box is later shifted by the indent, which is taken off here so that the numbers
            // of all levels end at the same place.
            const double end = width - 2 * kTextSize - IndentOf(entry);
            const double dot = WidthOf({{"…"}}, kTextSize);
            // With end at 100, a text of 40 and dots of 10, int(60 / 10) - 3 gives 3 dots. They
            // run from 50 to 80, one dot clear of the text and two short of the end.
            const int dots = std::max(0, int((end - box.width) / dot) - 3);
            box.Put(SetText({{QString(dots, u'…')}}, kTextSize), end - (dots + 2) * dot);
            const double x = std::max(box.width, end - right.width);
            box.Put(std::move(right), x);
            Strip& strip = AddLine(std::move(box), IndentOf(entry));
            strip.before = GapBefore(entry);
            // Undoes the loose tie from AddLine, so that a page may break between entries.
            strip.keep = Keep::No;
            strip.text = PlainText(entry.text) + " … " + number + '\n';
        }
    }

    void operator()(const Split& split)
    {
        // All columns go into one strip, so a page break cannot divide them.
        Strip whole{.before = kFigureGap, .after = kFigureGap, .origin = element.origin};
        double x = 0;
        for (size_t c = 0; c < split.columns.size(); x += split.WidthOf(c++, width)) {
            const double room = split.WidthOf(c, width) - (c < split.widths.size() ? kSplitGap : 0);
            // A column that is too narrow or sticks out is reported and left out; x still
            // advances, so the others keep their places.
            if (room < 5 * kMm || x + room > width + 2) {
                context.Report(element.origin, "列が本文の幅に収まりません。");
                continue;
            }
            Pile pile;
            for (Strip& strip : MakeStrips(split.columns[c], room, context))
                pile.Add(std::move(strip));
            pile.Close();
            whole.height = std::max(whole.height, pile.Bottom());
            whole.text += pile.text;
            PutItems(std::move(pile.items), {x, 0}, whole.items);
        }
        strips.push_back(std::move(whole));
    }
};

} // namespace

void LayoutContext::Report(const QString& origin, const QString& what) const
{
    // Sections may be laid out twice, and the same defect is then listed once.
    if (const QString text = origin + ": " + what; !defects.contains(text))
        defects << text;
}

void PutItems(std::vector<Item> items, QPointF offset, std::vector<Item>& target)
{
    for (Item& item : items) {
        item.rect.translate(offset);
        target.push_back(std::move(item));
    }
}

// The outline's points start from the rectangle's own corner, because later shifts move only the
// rectangle.
void PutFigure(const Figure& figure, const QRectF& rect, std::vector<Item>& target)
{
    target.push_back({figure.isFrame ? Item::Frame : Item::Picture, rect, figure.name});
    if (figure.boxed)
        target.push_back({.kind = Item::Stroke, .rect = rect, .size = kThinRule, .points = QRectF({}, rect.size())});
}

std::vector<Strip> MakeStrips(const std::vector<Element>& elements, double width, const LayoutContext& context)
{
    std::vector<Strip> strips;
    for (const Element& element : elements) {
        // An element that yields no strips must not change the tie of the one before it.
        const size_t before = strips.size();
        std::visit(StripMaker{element, width, context, strips}, element.content);
        if (strips.size() > before && !std::holds_alternative<Table>(element.content))
            strips.back().keep = element.keep;
    }
    return strips;
}

void Pile::Add(Strip strip)
{
    const double top = m_bottom + GapBefore(strip);
    // The old table is closed while m_bottom is still its last row's bottom. With a bottom of 100
    // and a gap of 8, its edge lands at 100 and the new table's at 108.
    if (strip.table != m_table) {
        Close();
        m_table = strip.table;
        if (m_table)
            PutItems(m_table->edge, {0, top}, items);
    }
    for (Item& item : strip.items) {
        item.rect.translate(0, top);
        if (m_table && item.kind == Item::Rule && item.rect.width() == 0) {
            // Rules at the same x that meet become one: rows from 0 to 20 and 20 to 40 give a
            // single rule from 0 to 40. Where a joined cell interrupts them, a new rule starts and
            // is remembered instead. Indices are kept, since items may move as the vector grows.
            const auto [last, isNew] = m_verticals.try_emplace(item.rect.x(), items.size());
            if (!isNew && qFuzzyCompare(items[last->second].rect.bottom(), top)) {
                items[last->second].rect.setBottom(item.rect.bottom());
                continue;
            }
            last->second = items.size();
        }
        items.push_back(std::move(item));
    }
    text += strip.text;
    m_bottom = top + strip.height;
    m_after = strip.after;
    m_empty = false;
}

void Pile::Close()
{
    // Clearing m_table makes a second call add nothing.
    if (const auto table = std::exchange(m_table, nullptr))
        PutItems(table->edge, {0, m_bottom}, items);
    // Otherwise a following table with a rule at the same x could lengthen this one's.
    m_verticals.clear();
}

} // namespace print
