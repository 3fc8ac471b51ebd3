/*
 * Measures and decodes PNG data through libpng's simplified interface, and multiplies the colours
 * by their alpha afterwards. Constructing a Reader parses the header, which is enough for the
 * size; the pixels follow in `read`, so the bytes must last until then.
 */
#include "runtime/base/Error.h"
#include "runtime/graphics/Codecs.h"

#include <png.h>

#include <bit>

namespace runtime::png {
namespace {

class Reader {
public:
    explicit Reader(std::string_view bytes) {
        check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { png_image_free(&image); }

    Size size() const {
        return {static_cast<double>(image.width), static_cast<double>(image.height)};
    }

    /// The colours are not yet multiplied by the alpha.
    void read(std::span<Pixel> pixels) {
        image.format =
            std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
        // Has 16-bit samples that come without gamma information taken as sRGB instead of linear.
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        check(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    }

private:
    void check(int succeeded) const {
        if (!succeeded)
            throw Error(std::string("the picture is damaged: ") + image.message);
    }

    png_image image{.version = PNG_IMAGE_VERSION};
};

} // namespace

bool recognises(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

Size measure(std::string_view bytes) {
    return Reader(bytes).size();
}

BitmapPtr decode(std::string_view bytes, Size logicalSize) {
    Reader reader(bytes);
    BitmapPtr bitmap = Bitmap::createWithPixels(logicalSize, reader.size());
    const std::span<Pixel> pixels = bitmap->edit(bitmap->pixelRect());
    reader.read(pixels);

    bool opaque = true;
    for (Pixel& pixel : pixels) {
        if (alphaOf(pixel) != 255) {
            // Alpha is set to 255 first, so that scaling gives back alpha itself instead of its
            // square. At alpha 128, a red of 200 becomes 100 and alpha stays 128, where it would
            // otherwise fall to 64.
            pixel = scalePixel(pixel | 0xFF000000, alphaOf(pixel));
            opaque = false;
        }
    }
    if (opaque)
        bitmap->declareOpaque();
    return bitmap;
}

} // namespace runtime::png
