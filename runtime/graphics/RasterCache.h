#pragma once

#include "runtime/graphics/Bitmap.h"

namespace runtime {

/// The pixels of something drawn from vectors, kept until it is wanted at another scale or in
/// another part.
class RasterCache {
public:
    /// `area` is in the object's coordinates times `scale`. `paint` gets a transparent bitmap and
    /// the matrix from the object's coordinates onto it. Null if the area is empty or too large.
    template <typename Paint>
    const BitmapPtr& get(Point scale, const PixelRect& area, Paint paint) {
        if (!valid || scale != keptScale || area != keptArea) {
            if (prepare(scale, area))
                paint(*bitmap, toPixels(scale, area));
        }
        return bitmap;
    }

    void invalidate() { valid = false; }

    static Matrix toPixels(Point scale, const PixelRect& area);

private:
    bool prepare(Point scale, const PixelRect& area);

    BitmapPtr bitmap;
    Point keptScale;
    PixelRect keptArea;
    bool valid = false;
};

} // namespace runtime
