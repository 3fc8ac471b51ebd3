/*
 * Decodes a picture on request and remembers the result weakly, so that holders share one bitmap
 * and a later request decodes anew.
 */
#include "runtime/graphics/Picture.h"

#include "runtime/graphics/Decoding.h"

namespace runtime {

PicturePtr Picture::embedded(std::string_view file, double density) {
    const auto picture = std::make_shared<Picture>(Private{});
    picture->file = file;
    picture->fileDensity = density;
    return picture;
}

PicturePtr Picture::fromBytes(std::string file, double density) {
    const auto picture = std::make_shared<Picture>(Private{});
    picture->ownFile = std::move(file);
    // Set after the move, as the view must point into the picture's own string.
    picture->file = picture->ownFile;
    picture->fileDensity = density;
    return picture;
}

PicturePtr Picture::of(BitmapPtr bitmap) {
    const auto picture = std::make_shared<Picture>(Private{});
    picture->kept = std::move(bitmap);
    // As `kept` holds the bitmap, this never expires, and `size` and `bitmap` never turn to the
    // empty file.
    picture->decoded = picture->kept;
    return picture;
}

Size Picture::size() const {
    const BitmapPtr inUse = decoded.lock();
    return inUse ? inUse->size() : measurePicture(file, fileDensity);
}

BitmapPtr Picture::bitmap() const {
    BitmapPtr inUse = decoded.lock();
    // The local pointer keeps the new bitmap alive until it is returned; the weak one alone would
    // lose it at once.
    if (!inUse)
        decoded = inUse = decodePicture(file, fileDensity);
    return inUse;
}

BitmapPtr Picture::previewOfFile(double density) const {
    return kept ? kept : decodePreview(file, fileDensity, density);
}

BitmapPtr Picture::preview(double density) const {
    const BitmapPtr inUse = decoded.lock();
    return inUse ? inUse : decodePreview(file, fileDensity, density);
}

} // namespace runtime
