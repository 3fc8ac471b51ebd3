#pragma once

#include "runtime/graphics/Bitmap.h"

#include <vector>

namespace runtime {

/// Smoothly samples a bitmap along level lines at an even pace, as the rows of a picture that tips
/// about a horizontal axis are seen. It mixes the two rows round the line once and then only along
/// it, four pixels at a time, which is twice as fast as mixing four neighbours for each pixel.
class RowStretcher {
public:
    explicit RowStretcher(const Bitmap& source);

    /// Gives the columns from `firstColumn` on, where column n shows the source at `start` plus n
    /// steps across. They must lie within the source, give or take a pixel. A column's pixel does
    /// not depend on which others are asked for.
    void sample(Point start, double step, int firstColumn, std::span<Pixel> out);

private:
    /// Fills the line from the first of the source's columns to the last.
    void mixRows(double y, int first, int last);

    const Bitmap& source;
    std::vector<Pixel> line; ///< With the outermost pixels repeated on both sides.
};

} // namespace runtime
