// Shares a document's strips out among pages, and gives each page its header and number.
#pragma once

#include "print/Document.h"

#include <QStringList>
#include <functional>
#include <map>

namespace print {

constexpr double kHeaderAboveBody = 6 * kMm; // to the rule under the header
constexpr double kNumberBelowBody = 9 * kMm; // to the baseline

struct Layout {
    std::vector<Page> pages;
    std::map<int, int> headingPages; // by anchor, counted from 1
    QStringList defects;
};

Layout Paginate(const Document& document);

// Lays a document out one section at a time, so that a long job's pages can be output and dropped as they come. The
// pages of the numbered headings may be known from an earlier run of the same job; the contents show them at once.
class Pager
{
public:
    explicit Pager(std::map<int, int> headingPages = {}) { m_layout.headingPages = std::move(headingPages); }

    // Passes the section's pages on, numbered after those before.
    void Add(const Section& section, const std::function<void(Page&&)>& out);
    // Lays a section out again as the pages from `first` on, which it had filled before, now with the pages of the
    // headings that came after it.
    void Redo(const Section& section, int first, const std::function<void(Page&&)>& out);

    int PageCount() const { return m_pages; }
    std::map<int, int>& HeadingPages() { return m_layout.headingPages; }
    QStringList& Defects() { return m_layout.defects; }

private:
    Layout m_layout; // without its pages
    int m_pages = 0;
};

bool HasContents(const Section& section);

// How far down its last page a section reaches, from the top of the paper.
double EndOf(const Section& section);

} // namespace print
