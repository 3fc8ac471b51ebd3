/*
 * Reads the size of a JPEG from its header, or decodes it into an opaque bitmap, through libjpeg.
 * A Reader serves one picture and its steps have an order: the constructor reads the header,
 * `reduceBy` settles the output size, and `read` fills a buffer of exactly that size. Errors in
 * the library jump back to `attempt`, which throws them as an Error.
 */
#include "runtime/base/CHandle.h"
#include "runtime/base/Error.h"
#include "runtime/graphics/Codecs.h"

#include <jpeglib.h>

#include <array>
#include <bit>
#include <csetjmp>

// Only after jpeglib.h.
#include <jerror.h>

namespace runtime::jpeg {
namespace {

/// A file can be made of so many progressive scans that decoding it would take minutes.
constexpr int SCAN_LIMIT = 100;

class Reader {
public:
    explicit Reader(std::string_view bytes) {
        state->err = jpeg_std_error(&errors);
        state->client_data = this;
        errors.error_exit = abandon;
        errors.emit_message = [](j_common_ptr common, int) {
            // The library would fill in the rest with grey.
            if (common->err->msg_code == JWRN_JPEG_EOF)
                abandon(common);
        };
        // The library calls this while it works, also as it takes in the scans of a progressive
        // file. ERREXIT ends in `abandon`.
        progress.progress_monitor = [](j_common_ptr common) {
            if (static_cast<Reader*>(common->client_data)->state->input_scan_number > SCAN_LIMIT)
                ERREXIT(common, JERR_BAD_SCAN_SCRIPT);
        };
        attempt([&] {
            jpeg_create_decompress(state.get());
            // jpeg_create_decompress clears all of the struct but `err` and `client_data`, so this
            // can only be set after it.
            state->progress = &progress;
            // The library reads from these bytes without copying them, so they must outlive the
            // reader.
            jpeg_mem_src(state.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                         bytes.size());
            jpeg_read_header(state.get(), TRUE);
        });
    }

    /// Gives the size that `read` will have.
    Size reduceBy(int reduction) {
        // The library rounds up: at a reduction of 2, a width of 101 becomes 51.
        state->scale_denom = reduction;
        // Either order of bytes puts alpha in the highest byte of a Pixel.
        state->out_color_space =
            std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        attempt([&] { jpeg_calc_output_dimensions(state.get()); });
        return {static_cast<double>(state->output_width),
                static_cast<double>(state->output_height)};
    }

    void read(std::span<Pixel> pixels) {
        attempt([&] {
            jpeg_start_decompress(state.get());
            while (state->output_scanline < state->output_height) {
                const std::size_t start = std::size_t{state->output_scanline} * state->output_width;
                auto* row = reinterpret_cast<JSAMPROW>(&pixels[start]);
                jpeg_read_scanlines(state.get(), &row, 1);
            }
        });
    }

private:
    /// The library fails by a long jump, so the calls must hold nothing that has a destructor.
    template <typename Calls>
    void attempt(Calls calls) {
        // setjmp gives 0 at first and 1 when `abandon` jumps back. Throwing here keeps the
        // exception out of the library's C frames.
        if (setjmp(escape) != 0)
            throw Error(std::string("the picture is damaged: ") + complaint.data());
        calls();
    }

    [[noreturn]] static void abandon(j_common_ptr common) {
        auto& reader = *static_cast<Reader*>(common->client_data);
        common->err->format_message(common, reader.complaint.data());
        std::longjmp(reader.escape, 1);
    }

    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
    std::array<char, JMSG_LENGTH_MAX> complaint{};
    jpeg_decompress_struct storage{};
    // Declared after the storage and the error manager, so it is destroyed while both still exist,
    // also when the constructor throws.
    CHandle<jpeg_decompress_struct, jpeg_destroy_decompress> state{&storage};
};

} // namespace

bool recognises(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8\xFF");
}

Size measure(std::string_view bytes) {
    return Reader(bytes).reduceBy(1);
}

BitmapPtr decode(std::string_view bytes, Size logicalSize, int reduction) {
    Reader reader(bytes);
    BitmapPtr bitmap = Bitmap::createWithPixels(logicalSize, reader.reduceBy(reduction));
    reader.read(bitmap->edit(bitmap->pixelRect()));
    bitmap->declareOpaque();
    return bitmap;
}

} // namespace runtime::jpeg
