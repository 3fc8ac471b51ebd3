#pragma once

#include "runtime/graphics/Bitmap.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace runtime {

/// A small image that is laid over a canvas many times a frame, smoothed and multiplied by a
/// colour. Unlike `Bitmap::draw` it costs next to nothing to set up, which is what counts for a
/// thousand particles a frame. On the vector tiers, which sum a pixel's channels together, the
/// image is tinted as it is painted; on the plain one, since a particle's colour changes slowly, it
/// is tinted once for each colour that it is asked for, not once for each pixel that it paints.
/// Only the part of its square that holds ink which would show is sampled at all.
class StampImage {
public:
    explicit StampImage(BitmapPtr image);

    const BitmapPtr& image() const { return original; }

    /// `toPixels` takes the image's logical pixels to the canvas's pixels. Gives the pixels of the
    /// canvas that it may have changed.
    PixelRect stamp(Bitmap& canvas, const Matrix& toPixels, Color tint);

    /// The image at one of its reductions, tinted, with a transparent border, so that a sample
    /// near its edge needs no tests.
    struct Reduction {
        static constexpr int BORDER = 2;

        int width = 0; ///< Of the image, without the border.
        int height = 0;
        std::vector<Pixel> pixels;
        /// The least and the most of column, row, column + row and column - row over some of
        /// its pixels, which bound them by an octagon.
        struct Ink {
            int columns[2];
            int rows[2];
            int sums[2];
            int differences[2];
        };
        /// For each level from 1 on, round the pixels with a channel of at least that level; none
        /// where there are none. Only the first level is known of a tinted reduction.
        std::vector<std::optional<Ink>> inkFrom;

        const std::optional<Ink>& inkAtLeast(std::uint32_t level) const {
            return inkFrom[std::min<std::size_t>(level, inkFrom.size()) - 1];
        }

        Pixel at(int column, int row) const {
            return pixels[(row + BORDER) * (width + 2 * BORDER) + column + BORDER];
        }
    };

private:
    const Reduction& reduction(const Bitmap& reduced, int halvings, Pixel tint);

    BitmapPtr original;
    std::uint64_t version;
    std::unordered_map<std::uint64_t, Reduction> reductions;
    /// The untinted ones among them, by their number of halvings.
    std::array<const Reduction*, 32> plainReductions{};
};

} // namespace runtime
