/*
 * Turns zip archives held in memory into contents by name and back, through libzip. Sources are
 * counted by reference: an archive or entry that takes one over will free it, so another reference
 * is kept for the handle here. A source only points at its bytes, which must outlive the archive's
 * use of them.
 */
#include "runtime/io/Archive.h"

#include "runtime/base/CHandle.h"
#include "runtime/base/Error.h"

#include <zip.h>

namespace runtime::archive {
namespace {

using Source = CHandle<zip_source_t, zip_source_free>;
using Zip = CHandle<zip_t, zip_discard>;

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw Error("the archive " + complaint);
}

Source sourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    require(source != nullptr, "cannot be opened");
    return source;
}

// The reference is added only after success: a failed opening leaves the source to the caller's
// handle alone.
Zip open(const Source& source, int flags) {
    Zip zip(zip_open_from_source(source.get(), flags, nullptr));
    require(zip != nullptr, "is damaged");
    zip_source_keep(source.get()); // The archive has taken over a reference.
    return zip;
}

std::string readEntry(zip_t* zip, const zip_stat_t& entry) {
    const CHandle<zip_file_t, zip_fclose> file(zip_fopen_index(zip, entry.index, 0));
    // Asking for a byte more shows up a false size, and makes the library test the checksum.
    std::string content(entry.size + 1, '\0');
    // For a stated size of 5, the first read asks for 6 bytes and must give 5; the second must
    // give 0.
    const auto size = static_cast<zip_int64_t>(entry.size);
    require(file && zip_fread(file.get(), content.data(), content.size()) == size &&
                zip_fread(file.get(), &content.back(), 1) == 0,
            "has a damaged entry " + std::string(entry.name));
    content.pop_back();
    return content;
}

void addEntry(zip_t* zip, const std::string& name, std::string_view content) {
    // Day 1 and month 1 in DOS form, 33 in all, mean the first of January 1980. A fixed date keeps
    // the clock out of the bytes.
    constexpr zip_uint16_t EARLIEST_DATE = 1 << 5 | 1;
    const Source source = sourceOf(content);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    require(index >= 0, "cannot hold " + name);
    zip_source_keep(source.get());
    zip_file_set_dostime(zip, index, 0, EARLIEST_DATE, 0);
}

} // namespace

Entries unpack(std::string_view bytes) {
    const Zip zip = open(sourceOf(bytes), ZIP_RDONLY);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    require(count <= ENTRY_LIMIT, "has too many entries");

    Entries entries;
    // Checked before an entry's memory is taken, so the subtraction cannot wrap: after 60 MiB, an
    // entry of 5 MiB is refused.
    std::size_t room = SIZE_LIMIT;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        require(zip_stat_index(zip.get(), index, 0, &entry) == 0, "is damaged");
        require(entry.size <= room, "is too large");
        room -= entry.size;
        entries[entry.name] = readEntry(zip.get(), entry);
    }
    return entries;
}

std::string pack(const Entries& entries) {
    // Outlives the archive, because the finished bytes are read back from it after closing.
    const Source buffer = sourceOf({});
    Zip zip = open(buffer, ZIP_TRUNCATE);
    for (const auto& [name, content] : entries)
        addEntry(zip.get(), name, content);
    require(zip_close(zip.get()) == 0, "cannot be written");
    static_cast<void>(zip.release()); // Closing has freed it.

    zip_stat_t written;
    require(zip_source_stat(buffer.get(), &written) == 0 && zip_source_open(buffer.get()) == 0,
            "cannot be written");
    std::string bytes(written.size, '\0');
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

} // namespace runtime::archive
