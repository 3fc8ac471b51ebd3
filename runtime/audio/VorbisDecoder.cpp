/*
 * Decodes Ogg Vorbis from memory through libvorbisfile, which reads the bytes by way of callbacks
 * instead of a file. The constructor opens the stream and takes its rate and length; after that,
 * read and seek move the one playing position that the library keeps.
 */
#include "runtime/audio/VorbisDecoder.h"

#include "runtime/base/Error.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace runtime {
namespace {

constexpr double HIGHEST_RATE = 384'000;

/// Bytes in memory, behind the functions by which the library reads a file.
struct MemoryFile {
    std::string_view bytes;
    std::size_t position = 0;

    static std::size_t read(void* into, std::size_t size, std::size_t count, void* file) {
        auto& [bytes, position] = *static_cast<MemoryFile*>(file);
        // At the end this copies nothing, which the library takes as the end of the file. The copy
        // would throw if position lay beyond the bytes; seek never lets it.
        const std::size_t copied = bytes.copy(static_cast<char*>(into), size * count, position);
        position += copied;
        return copied / size;
    }

    static int seek(void* file, ogg_int64_t offset, int whence) {
        auto& [bytes, position] = *static_cast<MemoryFile*>(file);
        const std::size_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? position
                                                      : bytes.size();
        if (base + offset > bytes.size()) // Before the start, too: the sum is unsigned.
            return -1;
        position = base + offset;
        return 0;
    }

    static long tell(void* file) {
        return static_cast<long>(static_cast<MemoryFile*>(file)->position);
    }
};

} // namespace

// Kept on the heap, because the library holds a pointer to memory and that address must not
// change. If the decoder's constructor throws, this is destroyed all the same, and the library's
// state with it.
struct VorbisDecoder::Stream {
    MemoryFile memory;
    OggVorbis_File file{};

    ~Stream() { ov_clear(&file); }
};

VorbisDecoder::VorbisDecoder(std::string_view bytes) : stream(std::make_unique<Stream>()) {
    stream->memory.bytes = bytes;
    const ov_callbacks access{MemoryFile::read, MemoryFile::seek, nullptr, MemoryFile::tell};
    if (ov_open_callbacks(&stream->memory, &stream->file, nullptr, 0, access) != 0)
        throw Error("the file is not an Ogg Vorbis sound");
    rate = static_cast<double>(ov_info(&stream->file, 0)->rate);
    length = ov_time_total(&stream->file, -1) * 1000;
    // The negated test refuses NaN too, besides zero and the negative code the library gives when
    // it knows no length.
    if (rate > HIGHEST_RATE || !(length > 0))
        throw Error("the sound is damaged");
}

VorbisDecoder::~VorbisDecoder() = default;

void VorbisDecoder::seek(double milliseconds) {
    ov_time_seek(&stream->file, milliseconds / 1000);
}

std::size_t VorbisDecoder::read(std::span<StereoFrame> frames) {
    float** channels = nullptr;
    long count = OV_HOLE;
    // A hole is a gap in the data after which decoding can go on, so it is skipped. Other negative
    // codes end the sound just as its true end does.
    while (count == OV_HOLE)
        count = ov_read_float(&stream->file, &channels, static_cast<int>(frames.size()), nullptr);
    if (count <= 0)
        return 0;

    // Of more than two channels, the second is the centre, except where there are four.
    const int channelCount = ov_info(&stream->file, -1)->channels;
    // Mono plays channel 0 on both sides; five channels play 0 and 2 and drop the rest.
    const int right = channelCount == 1 ? 0 : channelCount == 2 || channelCount == 4 ? 1 : 2;
    std::transform(channels[0], channels[0] + count, channels[right], frames.begin(),
                   [](float first, float second) {
                       return StereoFrame{first, second};
                   });
    return count;
}

} // namespace runtime
