#include "print/word/Zip.h"

#include <memory>
#include <zip.h>

namespace print {
namespace {

bool Add(zip_t* archive, const ZipEntry& entry)
{
    constexpr int kQuickLevel = 2;
    zip_source_t* source = zip_source_buffer(archive, entry.contents.constData(), entry.contents.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const bool compressed = entry.name.endsWith(".png");
    return zip_set_file_compression(archive, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    compressed ? 0 : kQuickLevel) == 0;
}

} // namespace

QByteArray MakeZip(const std::vector<ZipEntry>& entries)
{
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = memory ? zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr) : nullptr;
    if (!archive)
        return {};
    zip_source_keep(memory.get()); // closing the archive releases it once
    if (!std::ranges::all_of(entries, [&](const ZipEntry& entry) { return Add(archive, entry); }) ||
        zip_close(archive) < 0) {
        zip_discard(archive);
        return {};
    }
    zip_stat_t status;
    if (zip_source_stat(memory.get(), &status) < 0 || zip_source_open(memory.get()) < 0)
        return {};
    QByteArray bytes(qsizetype(status.size), Qt::Uninitialized);
    const bool whole = zip_source_read(memory.get(), bytes.data(), status.size) == bytes.size();
    zip_source_close(memory.get());
    return whole ? bytes : QByteArray();
}

} // namespace print
