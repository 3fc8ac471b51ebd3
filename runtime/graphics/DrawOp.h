#pragma once

#include "runtime/graphics/Bitmap.h"
#include "runtime/graphics/Projection.h"

#include <vector>

namespace runtime {

class ScaledPictures;

/// Opaque pixels that are made as they are painted, for a picture that would otherwise be made
/// whole in a bitmap of its own only to be copied into another. Any area is painted alike.
class PixelSource {
public:
    virtual ~PixelSource() = default;
    /// Overwrites `area` of the target, which lies within `placed`, where the source's pixels lie
    /// on the target.
    virtual void paint(Bitmap& target, const PixelRect& area, const PixelRect& placed) const = 0;
};

/// One step of painting: a rectangle of one colour, or a part of a bitmap. Everything on the screen
/// comes down to a list of these. Two equal steps paint equal pixels, whatever area they are asked
/// for, which is what lets the compositor repaint only where two lists differ.
struct DrawOp {
    /// The step for a part of a bitmap, with `placement` from its pixels to the target's.
    /// Its bounds are empty if it would paint nothing.
    static DrawOp forBitmap(std::shared_ptr<const Bitmap> bitmap, const Rect& part,
                            const Projection& placement, double alpha, bool smooth);
    static DrawOp forColor(const PixelRect& bounds, Color color);
    /// The step for a source of that pixel size, or nothing where it could only be painted from a
    /// bitmap: where the placement scales or turns it, or the alpha lets the ground show through.
    static std::optional<DrawOp> forSource(std::shared_ptr<const PixelSource> source, Size size,
                                           const Projection& placement, double alpha);

    /// Paints inside `area`, which lies within the bounds. `origin` is where the target's first
    /// pixel is in the coordinates of the step. A scaled picture is painted from `pictures`, if
    /// given, and kept there for the next frames.
    void paint(Bitmap& target, const PixelRect& area, Point origin = {},
               ScaledPictures* pictures = nullptr) const;

    PixelRect bounds; ///< No pixel outside them is touched.
    std::shared_ptr<const Bitmap> bitmap;
    std::shared_ptr<const PixelSource> source; ///< Instead of a bitmap, placed by whole pixels.
    std::uint64_t version = 0;
    Pixel color = 0; ///< Without a bitmap.
    std::uint32_t alpha = 255;
    bool smooth = false;
    /// Where it meets the bounds, the step hides all that lies beneath.
    PixelRect solid;
    Rect part;
    Projection placement;

    bool operator==(const DrawOp&) const = default;
};

using DrawList = std::vector<DrawOp>;

/// Paints `area` of the list, leaving out whatever a later opaque step hides. What no such step
/// covers is first set to the background, if there is one. Tells whether all was covered.
bool paintList(const DrawList& list, Bitmap& target, const PixelRect& area,
               std::optional<Color> background, Point origin = {},
               ScaledPictures* pictures = nullptr);

/// Composites the opaque pixels `above` at `alpha`, from 0 to 255, onto the opaque `under`, into
/// `target`: the pixels that painting one step of each would give, in one pass. All three are as
/// long.
void paintFade(std::span<const Pixel> under, std::span<const Pixel> above, std::uint32_t alpha,
               std::span<Pixel> target);

} // namespace runtime
