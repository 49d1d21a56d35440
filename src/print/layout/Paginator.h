// Shares a document's strips out among pages, and gives each page its header and number.
#pragma once

#include "print/Document.h"

#include <QStringList>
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

// How far down its last page a section reaches, from the top of the paper.
double EndOf(const Section& section);

} // namespace print
