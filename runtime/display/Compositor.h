#pragma once

#include "runtime/graphics/ScaledPictures.h"

namespace runtime {

/// Keeps a frame equal to a list of drawing steps by repainting only where the list differs from
/// the one before.
class Compositor {
public:
    Compositor();

    /// An empty list for the next frame's steps.
    DrawList& begin();
    /// Paints the list and gives the rectangles that changed. It paints into `canvas` if that is
    /// given and of the frame's size; a canvas other than the last one is painted whole.
    std::span<const PixelRect> finish(Size frameSize, Color background, BitmapPtr canvas = nullptr);
    /// Makes the next frame a whole one.
    void invalidate() { stale = true; }

    const Bitmap& frame() const { return *pixels; }
    /// The scaled pictures kept to paint the next frames quickly; a frame's layers use them too.
    ScaledPictures& scaledPictures() { return pictures; }
    const ScaledPictures& scaledPictures() const { return pictures; }

private:
    void takeTarget(Size frameSize, BitmapPtr canvas);
    void findDamage();
    void addDamage(PixelRect rect);

    BitmapPtr pixels;
    bool onCanvas = false;
    DrawList current;
    DrawList previous;
    Color paintedBackground;
    std::vector<PixelRect> damage;
    bool stale = true;
    ScaledPictures pictures;
};

} // namespace runtime
