#include "tools/content/Jpeg.h"

// The library's header needs FILE and size_t to be declared already.
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <bit>
#include <cstdlib>

namespace tools {
namespace {

/// Enough at double density. Decoding takes as long as the file is large, and the scene selector
/// decodes every scene at once.
constexpr int QUALITY = 90;

} // namespace

std::string encodeJpeg(const Canvas& canvas) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);

    encoder.image_width = canvas.width();
    encoder.image_height = canvas.height();
    encoder.input_components = 4;
    encoder.in_color_space =
        std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, QUALITY, TRUE);
    encoder.optimize_coding = TRUE;
    // Colour at full resolution: halved, it would bleed out of the ink lines.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(canvas.row(y).data());
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, std::free);
    return {bytes, bytes + size};
}

} // namespace tools
