/*
 * Writes a movie as an AVI file of JPEG pictures. Open writes a provisional header, AddFrame
 * appends one chunk for each picture and keeps its size, and Close adds the index and then
 * overwrites the header with the final counts before it commits the file. The header and the index
 * are both computed from the sizes in m_frameBytes. A failure anywhere goes through Fail, which
 * discards the file, so that IsOpen turns false and later calls stop at once.
 */
#include "core/drawing/MakeAvi.h"

#include "core/model/Problem.h"
#include "platform/base/SaveFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <numeric>

namespace {

constexpr QSize kStandardSize(960, 640);
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 65500;         // of a JPEG picture
constexpr qint64 kLargestFile = 2000000000; // the format's sizes have 31 bits
constexpr int kJpegQuality = 88;
constexpr quint32 kChunkHead = 8;
constexpr quint32 kIndexEntry = 16;
constexpr quint32 kHasIndex = 0x10;
constexpr quint32 kKeyFrame = 0x10;

// The format stores its numbers with the low byte first, whatever the machine does.
QByteArray Words(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    for (const quint32 value : values) {
        const quint32 little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    }
    return bytes;
}

constexpr quint32 Halves(quint32 first, quint32 second)
{
    // Packs two 16-bit fields into one word, the first in the low half, so that it comes first in
    // the file. Both have to be below 65536.
    return first | second << 16;
}

// Chunks begin at even offsets.
constexpr quint32 ChunkSize(quint32 contents)
{
    // Five bytes of contents take 8 + 5 + 1 = 14 bytes in the file.
    return kChunkHead + contents + contents % 2;
}

QByteArray Chunk(const char* name, const QByteArray& contents)
{
    // The size field gives the contents without the padding byte, as the format requires, although
    // the byte is written.
    return name + Words({quint32(contents.size())}) + contents + QByteArray(contents.size() % 2, '\0');
}

} // namespace

bool CMakeAvi::ChooseCompressor(int /*bAsk*/, int cx, int cy) const
{
    return std::max(cx, cy) <= kLargestSide && QImageWriter::supportedImageFormats().contains("jpeg");
}

bool CMakeAvi::Open(int cx, int cy, int millisecondsPerFrame, const QString& path, const QString& title)
{
    Discard();
    // Players want even sides.
    m_size = std::min(cx, cy) < kSmallestSide ? kStandardSize : QSize(cx / 2 * 2, cy / 2 * 2);
    m_nFrameTime = std::max(millisecondsPerFrame, 1);
    m_title = title;
    // Has to happen before Header is called below, which would otherwise count the frames of the
    // previous recording.
    m_frameBytes.clear();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly))
        return Fail(m_file.errorString());
    return Write(Header());
}

// Everything before the first frame. Its length does not depend on the frames, so it can be written again at the end.
QByteArray CMakeAvi::Header() const
{
    const quint32 width = m_size.width();
    const quint32 height = m_size.height();
    const quint32 time = m_nFrameTime;
    const quint32 frames = quint32(m_frameBytes.size());
    const quint32 largest = frames ? std::ranges::max(m_frameBytes) : 0;
    // Begins with 4 for the word "movi". Frames of 100 and 101 bytes give 4 + 108 + 110 = 222.
    const quint32 movie = std::transform_reduce(m_frameBytes.begin(), m_frameBytes.end(), 4u, std::plus(), ChunkSize);

    // The frame time is given here in microseconds, and in the stream's header as the fraction
    // 1000 / time: 40 ms make 25 frames per second.
    const QByteArray main = Words({time * 1000, 0, 0, kHasIndex, frames, 0, 1, largest, width, height, 0, 0, 0, 0});
    const QByteArray stream =
        "vidsMJPG" + Words({0, 0, 0, time, 1000, 0, frames, largest, ~0u, 0, 0, Halves(width, height)});
    const QByteArray format =
        Words({40, width, height, Halves(1, 24)}) + "MJPG" + Words({width * height * 3, 0, 0, 0, 0});
    const QByteArray streamList = Chunk("LIST", "strl" + Chunk("strh", stream) + Chunk("strf", format));
    const QByteArray head = "AVI " + Chunk("LIST", "hdrl" + Chunk("avih", main) + streamList) +
                            Chunk("LIST", "INFO" + Chunk("INAM", m_title.toUtf8() + '\0'));
    // Counts what follows the size field itself: the head, the list of frames and the index.
    const quint32 total = quint32(head.size()) + ChunkSize(movie) + ChunkSize(frames * kIndexEntry);
    // The list of frames is opened by hand and not through Chunk, because its contents are
    // appended later, one by one.
    return "RIFF" + Words({total}) + head + "LIST" + Words({movie}) + "movi";
}

bool CMakeAvi::AddFrame(const QImage& image)
{
    if (!IsOpen())
        return false;
    QBuffer jpeg;
    if (!jpeg.open(QIODevice::WriteOnly) || image.size() != m_size || !image.save(&jpeg, "jpeg", kJpegQuality))
        return Fail("画像を圧縮できません。");
    // Checked before writing. The limit lies about 147 million bytes below 2^31, which is left for
    // the chunk heads and the index.
    if (m_file.pos() + jpeg.size() > kLargestFile)
        return Fail("ファイルが 2GB を超えます。計算するケース数を減らしてください。");
    m_frameBytes.push_back(quint32(jpeg.size()));
    return Write(Chunk("00dc", jpeg.data()));
}

bool CMakeAvi::Close()
{
    // Discard closes the file, so a recording without frames ends at the next test and answers
    // false without a message.
    if (m_frameBytes.empty())
        Discard();
    if (!IsOpen())
        return false;
    QByteArray index;
    // Offsets count from the word "movi", hence the 4. After a first frame of 100 bytes the second
    // one is at 4 + 108 = 112.
    quint32 offset = 4;
    for (const quint32 bytes : m_frameBytes) {
        index += "00dc" + Words({kKeyFrame, offset, bytes});
        offset += ChunkSize(bytes);
    }
    if (!Write(Chunk("idx1", index)))
        return false;
    if (!m_file.seek(0))
        return Fail(m_file.errorString());
    return Write(Header()) && (m_file.commit() || Fail(m_file.errorString()));
}

void CMakeAvi::Discard()
{
    if (!IsOpen())
        return;
    // Committing a cancelled file removes its temporary copy.
    m_file.cancelWriting();
    m_file.commit();
}

bool CMakeAvi::Write(const QByteArray& bytes)
{
    // Flushed at once, since a failure of the last buffered write would not reach commit().
    const QString reason = WriteAll(m_file, bytes);
    return reason.isEmpty() || Fail(reason);
}

bool CMakeAvi::Fail(const QString& reason)
{
    // Also used when opening failed; Discard then finds nothing open and does nothing.
    const QString message = QString("動画ファイル「%1」を作成できません。%2").arg(m_file.fileName(), reason);
    Discard();
    return ReportProblem(message);
}
