#include "print/Spool.h"

#include <QDataStream>

namespace print {
namespace {

constexpr int kQuickLevel = 1; // a list page shrinks to about a fifth even so

QDataStream& operator<<(QDataStream& out, const Item& item)
{
    return out << qint32(item.kind) << item.rect << item.name << item.size << quint8(item.face) << item.points;
}

QDataStream& operator>>(QDataStream& in, Item& item)
{
    qint32 kind = 0;
    quint8 face = 0;
    in >> kind >> item.rect >> item.name >> item.size >> face >> item.points;
    item.kind = Item::Kind(kind);
    item.face = Face(face);
    return in;
}

QDataStream& operator<<(QDataStream& out, const PictureFrame& frame)
{
    return out << frame.name << frame.rect.left << frame.rect.top << frame.rect.right << frame.rect.bottom;
}

QDataStream& operator>>(QDataStream& in, PictureFrame& frame)
{
    return in >> frame.name >> frame.rect.left >> frame.rect.top >> frame.rect.right >> frame.rect.bottom;
}

template <typename T>
void Write(QDataStream& out, const std::vector<T>& list)
{
    out << quint32(list.size());
    for (const T& element : list)
        out << element;
}

template <typename T>
void Read(QDataStream& in, std::vector<T>& list)
{
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        in >> list.emplace_back();
}

} // namespace

bool PageSpool::Open()
{
    return m_file.open();
}

bool PageSpool::Put(int index, const Page& page)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << page.size << page.text;
    Write(out, page.items);
    Write(out, page.frames);
    bytes = qCompress(bytes, kQuickLevel);
    const Entry entry{m_file.size(), bytes.size(), page.size};
    if (!m_file.seek(entry.offset) || m_file.write(bytes) != bytes.size())
        return false;
    if (index < Count())
        m_entries[index] = entry;
    else
        m_entries.push_back(entry);
    return true;
}

Page PageSpool::Get(int index)
{
    const Entry& entry = m_entries.at(index);
    Page page{entry.size};
    if (!m_file.seek(entry.offset))
        return page;
    const QByteArray bytes = qUncompress(m_file.read(entry.length));
    QDataStream in(bytes);
    in >> page.size >> page.text;
    Read(in, page.items);
    Read(in, page.frames);
    return page;
}

} // namespace print
