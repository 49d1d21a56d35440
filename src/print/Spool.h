// Laid-out pages kept in a temporary file, so that a long job need not hold them all in memory: the preview and the
// printer read them back one at a time.
#pragma once

#include "print/Page.h"

#include <QTemporaryFile>
#include <optional>

namespace print {

class PageSpool
{
public:
    // False when there is no room for the temporary file.
    [[nodiscard]] bool Open();
    // Appends a page when `index` is the count; a smaller index replaces the page that was written there.
    [[nodiscard]] bool Put(int index, const Page& page);
    int Count() const { return int(m_entries.size()); }
    QSizeF SizeOf(int index) const { return m_entries.at(index).size; }
    // An empty page when the file can no longer be read.
    Page Get(int index);

private:
    struct Entry {
        qint64 offset;
        qint64 length;
        QSizeF size;
    };
    QTemporaryFile m_file;
    std::vector<Entry> m_entries;
};

} // namespace print
