#pragma once

namespace runtime {

/// No frame has more pixels to a logical one: past it the platform scales. So whatever is drawn
/// at this density is sharp in the largest window.
constexpr double DENSEST_FRAME = 2;

} // namespace runtime
