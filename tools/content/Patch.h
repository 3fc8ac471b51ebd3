#pragma once

#include "tools/content/Canvas.h"

#include <optional>

namespace tools {

/// The margin round a change, in logical pixels, in which a tap still finds it.
constexpr int PATCH_PADDING = 4;

/// What is laid over a scene's plain picture to show one difference.
struct Patch {
    Box box;       ///< In the picture, padding included.
    Canvas pixels; ///< Of the size of `box`; transparent wherever nothing changes.
    /// The logical pixels whose grey value changes clearly.
    int greyArea = 0;
};

/// Compares two renderings of one region of a picture. Gives nothing if they are alike.
std::optional<Patch> cutPatch(const Canvas& plain, const Canvas& changed, const Box& region);

} // namespace tools
