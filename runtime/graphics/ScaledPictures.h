#pragma once

#include "runtime/graphics/DrawOp.h"

#include <functional>

namespace runtime {

/// Pictures that are scaled on their way to the screen and then painted again, unchanged, frame
/// after frame, as the still ground beneath a moving layer is. Each is kept scaled to the pixels it
/// covers, with its source, so that painting it again is a plain copy. A picture is kept once as
/// many of its pixels have been painted as it covers, so keeping it costs at most one more painting
/// of it. What is kept is scaled a tile at a time, as the tiles are first asked for: no frame pays
/// for more of it than it shows, and none for what is never shown.
///
/// All that is kept holds at most `BUDGET` bytes, the least recently painted going first to make
/// room, and no picture larger than `LARGEST` is kept. A picture goes once `IDLE_FRAMES` frames
/// have ended without painting it; since a still screen ends no frames, its owner also lets go of
/// everything when no frame has ended for that long.
class ScaledPictures {
public:
    /// Scales the step's pixels into `area` of a bitmap of the kept size, on which the target's
    /// first pixel lies at `shift`.
    using Scale = std::function<void(Bitmap& pixels, const PixelRect& area, Point shift)>;

    /// Some four full screens at twice the density.
    static constexpr std::size_t BUDGET = 96U << 20;
    static constexpr long LARGEST = 40L << 20;
    /// The damage of a frame may leave out a picture that the next one paints again.
    static constexpr std::uint64_t IDLE_FRAMES = 4;

    ScaledPictures() = default;
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;
    ~ScaledPictures();

    /// Paints `area` of the target with the step from what is kept, if it is kept, and tells
    /// whether it did. `placement` takes the step's pixels to the target's, `origin` is where the
    /// target's first pixel lies in the step's coordinates, and `scale` makes what is kept.
    bool paint(const DrawOp& op, const Matrix& placement, Point origin, Bitmap& target,
               const PixelRect& area, const Scale& scale);

    /// Lets go of the pictures that the last few frames have not painted: the screen under them no
    /// longer moves, or has gone.
    void endFrame();
    /// Lets go of every picture, for a screen that has gone still.
    void letGo();

    std::uint64_t framesEnded() const { return frames; }
    /// The bytes of the scaled pixels kept.
    std::size_t heldBytes() const { return held; }

private:
    struct Kept;

    bool makeRoom(std::size_t bytes);

    std::vector<std::weak_ptr<Kept>> all;
    std::size_t held = 0;
    std::uint64_t frames = 0;
};

} // namespace runtime
