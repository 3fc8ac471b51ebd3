#include "fuzz/Checksums.h"

#include <ogg/ogg.h>
#include <zlib.h>

#include <numeric>
#include <span>

namespace fuzz {
namespace {

using Bytes = std::span<unsigned char>;

/// A chunk is the length of its data, a type, the data, and the checksum of type and data.
void mendChunks(Bytes rest) {
    constexpr std::size_t WORD = 4;
    while (rest.size() >= 3 * WORD) {
        std::size_t length = 0;
        for (const unsigned char byte : rest.first(WORD))
            length = length << 8 | byte;
        if (length > rest.size() - 3 * WORD)
            return;
        const uLong sum = crc32_z(0, &rest[WORD], WORD + length);
        rest = rest.subspan(2 * WORD + length);
        for (std::size_t i = 0; i < WORD; ++i)
            rest[i] = static_cast<unsigned char>(sum >> 8 * (WORD - 1 - i));
        rest = rest.subspan(WORD);
    }
}

/// The fixed part of a page's header ends with the number of segments, whose lengths follow.
void mendPages(Bytes rest) {
    constexpr long FIXED = 27;
    while (std::ssize(rest) >= FIXED && std::ssize(rest) >= FIXED + rest[FIXED - 1]) {
        const long header = FIXED + rest[FIXED - 1];
        const long body = std::accumulate(rest.begin() + FIXED, rest.begin() + header, 0L);
        if (header + body > std::ssize(rest))
            return;
        ogg_page page{rest.data(), header, rest.data() + header, body};
        ogg_page_checksum_set(&page);
        rest = rest.subspan(header + body);
    }
}

} // namespace

std::string withChecksums(std::string file) {
    constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
    const Bytes bytes(reinterpret_cast<unsigned char*>(file.data()), file.size());
    if (file.starts_with(PNG_SIGNATURE))
        mendChunks(bytes.subspan(PNG_SIGNATURE.size()));
    else if (file.starts_with("OggS"))
        mendPages(bytes);
    return file;
}

} // namespace fuzz
