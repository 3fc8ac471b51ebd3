/*
 * Checks a picture's format, density and pixel count before handing its bytes to the PNG or JPEG
 * decoder, and lets a JPEG be decoded smaller when less detail will do.
 */
#include "runtime/graphics/Decoding.h"

#include "runtime/base/Error.h"
#include "runtime/graphics/Codecs.h"

#include <cmath>

namespace runtime {

bool isPicture(std::string_view bytes) {
    return png::recognises(bytes) || jpeg::recognises(bytes);
}

Size measurePicture(std::string_view bytes, double density) {
    if (!isPicture(bytes))
        throw Error("the file is not a PNG or JPEG picture");
    // `isnormal` turns away zero, NaN, infinity and subnormal numbers, any of which would spoil
    // the divisions below.
    if (!std::isnormal(density) || density < 0)
        throw Error("a picture's density must be a positive number", Error::BadArgument);
    const Size pixels = png::recognises(bytes) ? png::measure(bytes) : jpeg::measure(bytes);
    if (!Bitmap::canHold(pixels.width, pixels.height))
        throw Error("the picture is too large");
    return {pixels.width / density, pixels.height / density};
}

BitmapPtr decodePicture(std::string_view bytes, double density) {
    return decodePreview(bytes, density, density);
}

BitmapPtr decodePreview(std::string_view bytes, double density, double needed) {
    const Size size = measurePicture(bytes, density);
    if (png::recognises(bytes))
        return png::decode(bytes, size);
    int reduction = 1;
    // Halves only while enough detail remains: density 4 with 1 needed gives 4. Equal densities
    // give 1, the full size.
    while (reduction < 8 && density / (2 * reduction) >= needed)
        reduction *= 2;
    return jpeg::decode(bytes, size, reduction);
}

} // namespace runtime
