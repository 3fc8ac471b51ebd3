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
    /// A step of the last frame, remembered only to be told apart from the steps of the next. It
    /// does not keep its picture: a screen that has gone lets go of its pictures at once, rather
    /// than hold them until the next frame while the next screen is being made.
    struct PaintedStep {
        explicit PaintedStep(const DrawOp& step);

        /// Whether the step paints what this one painted. A picture that has gone can be the
        /// picture of no step.
        bool operator==(const DrawOp& step) const;

        DrawOp shape; ///< Its pictures only pointed at, not held.
        std::weak_ptr<const Bitmap> bitmap;
        std::weak_ptr<const PixelSource> source;
    };

    void takeTarget(Size frameSize, BitmapPtr canvas);
    void findDamage();
    void addDamage(PixelRect rect);

    BitmapPtr pixels;
    bool onCanvas = false;
    DrawList current;
    std::vector<PaintedStep> previous;
    Color paintedBackground;
    std::vector<PixelRect> damage;
    bool stale = true;
    ScaledPictures pictures;
};

} // namespace runtime
