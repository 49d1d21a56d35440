/*
 * Stores pages as compressed records at the end of a temporary file and reads them back by index.
 * Put writes a page's fields through Packer and Get takes them through Unpacker in the same order,
 * so a change to Page, Item or PictureFrame must be made in both. The place, length and paper size
 * of each record stay in memory, which lets SizeOf answer without reading the file.
 */
#include "print/Spool.h"

#include <array>
#include <cstring>

namespace print {
namespace {

constexpr int kQuickLevel = 1; // a list page shrinks to about a sixth even so

// Values as they lie in memory: the file is read back only by the process that wrote it.
struct Packer {
    QByteArray bytes;

    // Copies the raw bytes, so it suits only types without pointers or storage of their own; those
    // need an overload, as QString has.
    template <typename T>
    void operator()(const T& value)
    {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // A length of -1 stands for a null text and 0 for an empty one, so the difference survives.
    // "ab" takes 4 + 4 bytes.
    void operator()(const QString& text)
    {
        (*this)(qint32(text.isNull() ? -1 : text.size()));
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    }
    void operator()(const QSizeF& size) { (*this)(std::array{size.width(), size.height()}); }
    void operator()(const QRectF& rect) { (*this)(std::array{rect.x(), rect.y(), rect.width(), rect.height()}); }
    void operator()(const QPolygonF& points)
    {
        (*this)(qint32(points.size()));
        bytes.append(reinterpret_cast<const char*>(points.constData()), points.size() * qsizetype(sizeof(QPointF)));
    }
};

struct Unpacker {
    const char* at;
    const char* end;

    // Zero when the bytes have run out.
    template <typename T>
    T Take()
    {
        T value{};
        if (end - at >= qsizetype(sizeof value))
            std::memcpy(&value, at, sizeof value);
        // A value cut short uses up the rest, so what is read after it is zero too.
        at = std::min(end, at + sizeof value);
        return value;
    }
    // Keeps a count only if that many units can still follow. With 8 bytes left and units of 2, a
    // count of 10 becomes 0; a negative one is passed on, as Text needs it for null.
    qint32 Count(qsizetype unit)
    {
        const qint32 count = Take<qint32>();
        return count < 0 || (end - at) / unit < count ? std::min(count, 0) : count;
    }
    QString Text()
    {
        const qint32 count = Count(sizeof(char16_t));
        if (count < 0)
            return {};
        QString text(reinterpret_cast<const QChar*>(at), count);
        at += count * sizeof(char16_t);
        return text;
    }
    QSizeF Size()
    {
        const auto [width, height] = Take<std::array<double, 2>>();
        return {width, height};
    }
    QRectF Rect()
    {
        const auto [x, y, width, height] = Take<std::array<double, 4>>();
        return {x, y, width, height};
    }
    QPolygonF Points()
    {
        const qint32 count = std::max(Count(sizeof(QPointF)), 0);
        QPolygonF points(count);
        if (count > 0) // an empty polygon has no storage to copy into
            std::memcpy(static_cast<void*>(points.data()), at, count * sizeof(QPointF));
        at += count * sizeof(QPointF);
        return points;
    }
};

} // namespace

bool PageSpool::Open()
{
    return m_file.open();
}

bool PageSpool::Put(int index, const Page& page)
{
    Packer out;
    out(page.size);
    out(page.text);
    out(qint32(page.items.size()));
    for (const Item& item : page.items) {
        out(qint32(item.kind));
        out(item.face);
        out(item.rect);
        out(item.name);
        out(item.size);
        out(item.points);
    }
    out(qint32(page.frames.size()));
    for (const PictureFrame& frame : page.frames) {
        out(frame.name);
        out(frame.rect);
    }
    const QByteArray bytes = qCompress(out.bytes, kQuickLevel);
    // Also a replaced page goes to the end, since its new record may be longer; the old bytes stay
    // in the file unused. The entry changes only after the whole record is written, so a failed
    // Put leaves the earlier page readable.
    const Entry entry{m_file.size(), bytes.size(), page.size};
    // Get may have left the file position elsewhere.
    if (!m_file.seek(entry.offset) || m_file.write(bytes) != bytes.size())
        return false;
    // The index must not be beyond Count(), or the page would be stored under Count() instead.
    if (index < Count())
        m_entries[index] = entry;
    else
        m_entries.push_back(entry);
    return true;
}

Page PageSpool::Get(int index)
{
    const Entry& entry = m_entries.at(index);
    if (!m_file.seek(entry.offset))
        return {entry.size};
    const QByteArray bytes = qUncompress(m_file.read(entry.length));
    Unpacker in{bytes.constData(), bytes.constData() + bytes.size()};
    Page page{in.Size()};
    page.text = in.Text();
    // An item takes more than one byte, so Count(1) is only a rough limit; the loop also ends when
    // the bytes do.
    for (qint32 count = in.Count(1); count > 0 && in.at < in.end; --count) {
        Item& item = page.items.emplace_back();
        item.kind = Item::Kind(in.Take<qint32>());
        item.face = in.Take<Face>();
        item.rect = in.Rect();
        item.name = in.Text();
        item.size = in.Take<double>();
        item.points = in.Points();
    }
    for (qint32 count = in.Count(1); count > 0 && in.at < in.end; --count)
        page.frames.push_back({in.Text(), in.Take<CRect>()});
    return page;
}

} // namespace print
