#pragma once

#include "runtime/graphics/Bitmap.h"

#include <string>
#include <string_view>

namespace runtime {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

/// A picture that takes up memory only while it is in use: it is decoded when it is asked for, and
/// its pixels go when the last holder of the bitmap lets go.
class Picture {
    struct Private {};

public:
    /// Of a PNG or JPEG file that stays where it is for as long as the picture is used.
    /// `density` is the file's pixels per logical pixel.
    static PicturePtr embedded(std::string_view file, double density = 1);
    /// Of a file that the picture keeps.
    static PicturePtr fromBytes(std::string file, double density = 1);
    /// Of pixels that exist already, and that the picture keeps.
    static PicturePtr of(BitmapPtr bitmap);
    explicit Picture(Private) {}
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // These throw an Error if the file is damaged.

    /// The logical size. Nothing is decoded for it.
    Size size() const;
    /// Everyone who holds it has the same bitmap: clone it before drawing on it.
    BitmapPtr bitmap() const;
    /// For making a thumbnail: the same logical size with perhaps only `density` pixels per logical
    /// pixel, which takes less memory and is much quicker to resize.
    BitmapPtr preview(double density) const;
    /// As `preview`, but from the file even while the bitmap is in use, so that the pixels do not
    /// depend on whether it is.
    BitmapPtr previewOfFile(double density) const;
    /// Whether someone holds its bitmap, which `preview` then gives.
    bool isDecoded() const { return !decoded.expired(); }

private:
    std::string ownFile;
    std::string_view file;
    double fileDensity = 1;
    BitmapPtr kept;
    mutable std::weak_ptr<Bitmap> decoded;
};

} // namespace runtime
