/*
 * Builds picture, sound, font and archive files in memory and returns their bytes as strings, so
 * tests need no sample files on disk. Pictures go through cairo and libjpeg, sound through
 * libvorbis and libogg, each writing into a buffer that ends up in the returned string.
 */
#include "tests/support/Samples.h"

#include "runtime/graphics/Cairo.h"
#include "runtime/io/Archive.h"

#include <jpeglib.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace test {

using namespace runtime;

namespace {

// Good for one sound: the constructor already puts the headers into the file, and encoding ends
// the stream.
class VorbisEncoder {
public:
    explicit VorbisEncoder(int sampleRate) {
        vorbis_info_init(&info);
        vorbis_encode_init_vbr(&info, 1, sampleRate, 0.8F);
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);

        vorbis_comment comment{};
        std::array<ogg_packet, 3> headers{};
        // A decoder needs these three packets, in this order, before any audio.
        vorbis_analysis_headerout(&state, &comment, headers.data(), &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            append(header);
    }

    ~VorbisEncoder() {
        // Undoes the constructor in reverse, since the block refers to the state and the state to
        // the info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    std::string encode(const std::vector<float>& samples) {
        const int count = static_cast<int>(samples.size());
        std::ranges::copy(samples, vorbis_analysis_buffer(&state, count)[0]);
        vorbis_analysis_wrote(&state, count);
        // A count of zero marks the end of the sound. Without it the encoder would hold back the
        // last samples, waiting for more.
        vorbis_analysis_wrote(&state, 0);
        for (ogg_packet packet; vorbis_analysis_blockout(&state, &block) == 1;) {
            // The packet can be taken directly because the variable bit rate mode chosen above
            // uses no bit rate management.
            vorbis_analysis(&block, &packet);
            append(packet);
        }
        return file;
    }

private:
    void append(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing forces out a page even if it is not full, so nothing is left in the stream
        // after a packet and the audio starts on a fresh page, as the format demands. A long
        // packet may take several rounds.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.append(page.header, page.header + page.header_len);
            file.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string file;
};

} // namespace

std::string pngOf(const Bitmap& bitmap) {
    std::string file;
    // Captures nothing, so that it converts to the plain function pointer cairo wants; the string
    // travels through the untyped argument instead.
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(to)->append(bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surfaceOf(bitmap, bitmap.pixelRect()).get(), append, &file);
    return file;
}

std::string pngOf(Size size, Color color) {
    return pngOf(*Bitmap::create(size, 1, color));
}

std::string jpegOf(const Bitmap& bitmap) {
    jpeg_error_mgr errors{};
    // The error handler must be in place before the state is created. The standard one ends the
    // program on a fatal error.
    jpeg_compress_struct state{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&state);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&state, &bytes, &size);
    state.image_width = bitmap.pixelWidth();
    state.image_height = bitmap.pixelHeight();
    state.input_components = 4;
    // A pixel 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine. The defaults
    // below depend on this colour space, so it is set first.
    state.in_color_space = JCS_EXT_BGRA;
    jpeg_set_defaults(&state);
    jpeg_set_quality(&state, 95, TRUE);

    // The library takes rows through pointers to non-const data, hence the copy.
    std::vector<Pixel> pixels(bitmap.pixels().begin(), bitmap.pixels().end());
    jpeg_start_compress(&state, TRUE);
    for (std::size_t start = 0; start < pixels.size(); start += state.image_width) {
        auto* row = reinterpret_cast<JSAMPROW>(&pixels[start]);
        jpeg_write_scanlines(&state, &row, 1);
    }
    jpeg_finish_compress(&state);
    jpeg_destroy_compress(&state);
    // The library allocated this buffer with malloc and leaves it to the caller. Address and size
    // are final only once compression has finished.
    const CHandle<unsigned char, free> file(bytes);
    return {file.get(), file.get() + size};
}

std::string oggOf(double milliseconds, double hertz, int sampleRate) {
    // 10 ms at 44100 samples a second make 441 samples.
    std::vector<float> samples(std::lround(milliseconds * sampleRate / 1000));
    for (std::size_t at = 0; at < samples.size(); ++at)
        samples[at] =
            static_cast<float>(std::sin(2 * std::numbers::pi * hertz * at / sampleRate) / 2);
    return VorbisEncoder(sampleRate).encode(samples);
}

std::string renamedFont(std::string font, std::string_view from, std::string_view to) {
    if (from.size() != to.size())
        throw std::invalid_argument("a font's names can only be replaced by names as long");
    // The name table holds each name in one byte per letter, and in two, high byte first.
    const auto wide = [](std::string_view text) {
        // "Ab" becomes the bytes 00 41 00 62.
        std::string bytes;
        for (const char letter : text)
            bytes += {'\0', letter};
        return bytes;
    };
    for (const auto& [old, replacement] :
         {std::pair{std::string(from), std::string(to)}, {wide(from), wide(to)}})
        for (auto at = font.find(old); at != std::string::npos; at = font.find(old, at))
            font.replace(at, old.size(), replacement);
    return font;
}

std::string archiveOf(const std::map<std::string, std::string>& files) {
    return archive::pack(files);
}

} // namespace test
