#pragma once

#include "runtime/base/Geometry.h"

#include <benchmark/benchmark.h>

namespace bench {

/// The window in which frames are measured: the stage at the height of a full-HD screen.
constexpr runtime::Size WINDOW{1844, 1080};

/// The unit R of all figures; the report gives every other benchmark as a multiple of it.
constexpr const char* REFERENCE = "Reference/scaledPaint";

} // namespace bench
