/*
 * Breaks sections into pages and hands the pages out in order. FillPages piles strips up, decides
 * where each page ends and notes the anchors on it; MakePage then shifts the items from body to
 * paper coordinates and adds header and number. Pager carries the page count and heading pages
 * from section to section, so sections must be added in document order. Contents may list headings
 * that come later, so Paginate lays such sections out again once all pages are known and
 * overwrites their first version.
 */
#include "print/layout/Paginator.h"

#include "print/layout/Strips.h"
#include "print/layout/Typeset.h"

#include <algorithm>
#include <span>

namespace print {
namespace {

struct Filled {
    Pile pile;
    std::vector<int> anchors;
};

// The height of the strips from the first to the last that is tied to it at least that firmly, and their count.
std::pair<double, size_t> Chain(std::span<const Strip> strips, Keep firmness)
{
    double height = strips[0].height;
    size_t count = 1;
    for (; count < strips.size() && strips[count - 1].keep >= firmness; ++count)
        height += std::max(strips[count - 1].after, strips[count].before) + strips[count].height;
    return {height, count};
}

std::vector<Filled> FillPages(const Section& section, const LayoutContext& context)
{
    const QRectF body = Paper::A4(section.landscape).body;
    // One unit over the body height is tolerated, so that rounding in a sum of heights does not
    // push out a strip that just fits.
    const double room = body.height() + 1;
    std::vector<Strip> strips = MakeStrips(section.elements, body.width(), context);
    std::vector<Filled> pages(1);
    size_t looseEnd = 0, firmEnd = 0; // the strips before these belong to chains that were already measured
    for (size_t i = 0; i < strips.size(); ++i) {
        Strip& strip = strips[i];
        // On a cover, space counts like other strips, even at the top of the page.
        if (strip.blank && !section.cover &&
            (pages.back().pile.IsEmpty() || pages.back().pile.BottomWith(strip) > room)) {
            // Space that does not fit still ends the page.
            if (!pages.back().pile.IsEmpty())
                pages.emplace_back();
            continue;
        }
        const std::span<const Strip> repeated =
            strip.table && !strip.heading ? strip.table->heading : std::span<const Strip>();
        double freshRoom = room;
        for (const Strip& heading : repeated)
            freshRoom -= heading.height;
        double needed = strip.height;
        // A chain is measured once, at its first strip, and moves to a fresh page whole if it fits
        // there. With room for 100, five loosely tied strips of 30 make 150, so the loose chain is
        // ignored and only the firm chain, or the strip itself, must fit on the current page.
        for (const auto& [firmness, end] : {std::pair{Keep::Loose, &looseEnd}, {Keep::Firm, &firmEnd}}) {
            if (i < *end)
                continue;
            const auto [height, count] = Chain(std::span(strips).subspan(i), firmness);
            *end = i + count;
            needed = height <= freshRoom ? std::max(needed, height) : needed;
        }
        if (const Pile& pile = pages.back().pile;
            !pile.IsEmpty() && pile.Bottom() + pile.GapBefore(strip) + needed > room) {
            pages.emplace_back();
            if (strip.blank)
                continue;
        }
        Filled& page = pages.back();
        if (page.pile.IsEmpty())
            for (Strip heading : repeated) {
                // With the same table as the row, the heading and the rows count as one table for
                // the pile, which draws the edge above them only once.
                heading.table = strip.table;
                page.pile.Add(std::move(heading));
            }
        // The strip is added all the same, so nothing is lost from the output.
        if (page.pile.BottomWith(strip) > room || (section.cover && pages.size() > 1))
            context.Report(strip.origin, "ページの高さに収まりません。");
        if (strip.anchor)
            page.anchors.push_back(strip.anchor);
        // The strip is empty from here on; later chains start at i + 1 and do not look back at it.
        page.pile.Add(std::move(strip));
    }
    // Dropped space can leave an empty page at the end, and a section without strips leaves the
    // initial one.
    std::erase_if(pages, [](const Filled& page) { return page.pile.IsEmpty(); });
    return pages;
}

void AddHeaderAndNumber(const Section& section, const QRectF& body, int number, Page& page)
{
    const double rule = body.top() - kHeaderAboveBody;
    double room = body.width();
    for (const Text* side : {&section.headerLeft, &section.headerRight}) {
        // What the user's long names leave no room for is cut off.
        Box box = SetText(BreakLines(*side, kHeaderSize, std::max(room, kHeaderSize))[0], kHeaderSize);
        const double x = side == &section.headerLeft ? body.left() : body.right() - box.width;
        // The left side takes its room first. Of 100 with a size of 10, a left text of 60 leaves
        // 100 - 60 - 20 = 20 for the right.
        room -= box.width + 2 * kHeaderSize;
        PutItems(std::move(box.items), {x, rule - 1.3 * kMm}, page.items);
    }
    if (!section.headerLeft.empty() || !section.headerRight.empty())
        page.items.push_back({Item::Rule, {body.left(), rule, body.width(), 0}, {}, kThinRule});
    Box box = SetText({{QString("- %1 -").arg(number)}}, kTableSize);
    PutItems(std::move(box.items), {body.center().x() - box.width / 2, body.bottom() + kNumberBelowBody}, page.items);
}

Page MakePage(const Section& section, Pile pile, int number)
{
    const Paper paper = Paper::A4(section.landscape);
    // Must come before the items are moved out, as it adds the edge below a table that is still
    // open.
    pile.Close();
    Page page{paper.size, std::move(pile.items), {}, pile.text};
    for (Item& item : page.items) {
        item.rect.translate(paper.body.topLeft());
        if (const QRectF& r = item.rect; item.kind == Item::Frame)
            page.frames.push_back({item.name, {r.left(), -r.top(), r.right(), -r.bottom()}});
    }
    if (!section.cover)
        AddHeaderAndNumber(section, paper.body, number, page);
    return page;
}

} // namespace

void Pager::Add(const Section& section, const std::function<void(Page&&)>& out)
{
    const LayoutContext context{m_layout.headingPages, m_layout.defects};
    for (Filled& filled : FillPages(section, context)) {
        // Covers are counted too, though no number is printed on them. Anchors are entered only
        // after the whole section is laid out, so its own contents do not see them yet.
        const int number = ++m_pages;
        for (const int anchor : filled.anchors)
            m_layout.headingPages[anchor] = number;
        out(MakePage(section, std::move(filled.pile), number));
    }
}

void Pager::Redo(const Section& section, int first, const std::function<void(Page&&)>& out)
{
    // Leaves the page count and heading pages alone. `first` is an index from 0, so adding one
    // first gives the printed number.
    for (Filled& filled : FillPages(section, {m_layout.headingPages, m_layout.defects}))
        out(MakePage(section, std::move(filled.pile), ++first));
}

bool HasContents(const Section& section)
{
    return std::ranges::any_of(section.elements,
                               [](const Element& e) { return std::holds_alternative<Contents>(e.content); });
}

Layout Paginate(const Document& document)
{
    Pager pager;
    std::vector<Page> pages;
    const auto keep = [&](Page&& page) { pages.push_back(std::move(page)); };
    std::vector<std::pair<const Section*, int>> withContents; // and the index of the first page
    for (const Section& section : document) {
        // Read before Add, the count is the index of the section's first page: after three pages
        // it is 3, for page number 4.
        if (HasContents(section))
            withContents.emplace_back(&section, pager.PageCount());
        pager.Add(section, keep);
    }
    // Only now are the headings' pages known. Putting them in moves nothing.
    for (auto [section, index] : withContents)
        pager.Redo(*section, index, [&](Page&& page) { pages[index++] = std::move(page); });
    return {std::move(pages), std::move(pager.HeadingPages()), std::move(pager.Defects())};
}

double EndOf(const Section& section)
{
    // Takes the defects found while measuring and is then discarded, so they are not reported from
    // here.
    Layout unused;
    const std::vector<Filled> pages = FillPages(section, {unused.headingPages, unused.defects});
    return Paper::A4(section.landscape).body.top() + (pages.empty() ? 0 : pages.back().pile.Bottom());
}

} // namespace print
