/*
 * MakeZip opens the target, dropping what it held, and Add queues the entries; libzip reads and
 * writes their data only in zip_close.
 */
#include "print/word/Zip.h"

#include <algorithm>
#include <zip.h>

namespace print {
namespace {

bool Add(zip_t* archive, const ZipEntry& entry)
{
    constexpr int kQuickLevel = 2;
    // The buffer is not copied (last argument 0), so the entry must stay alive and unchanged until
    // zip_close.
    zip_source_t* source = entry.file.isEmpty()
                               ? zip_source_buffer(archive, entry.contents.constData(), entry.contents.size(), 0)
                               : zip_source_file(archive, entry.file.toLocal8Bit().constData(), 0, -1);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // Only a successful add hands the source over to the archive.
        zip_source_free(source);
        return false;
    }
    const bool compressed = entry.name.endsWith(".png");
    return zip_set_file_compression(archive, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    compressed ? 0 : kQuickLevel) == 0;
}

} // namespace

bool MakeZip(const std::vector<ZipEntry>& entries, const QString& path)
{
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        return false;
    if (!std::ranges::all_of(entries, [&](const ZipEntry& entry) { return Add(archive, entry); }) ||
        zip_close(archive) < 0) {
        // A failed zip_close leaves the archive open, so it still has to be released here.
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace print
