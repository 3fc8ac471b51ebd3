#include "runtime/display/FrameSources.h"

#include <algorithm>

namespace runtime {

void FrameSources::clear() {
    bitmaps.clear();
    unsteady = false;
}

void FrameSources::addBitmap(const BitmapPtr& bitmap) {
    // A bitmap is usually drawn by one step, or by several in a row.
    if (bitmap && (bitmaps.empty() || bitmaps.back().address != bitmap.get()))
        bitmaps.push_back({bitmap, bitmap.get(), bitmap->version()});
}

bool FrameSources::unchanged() const {
    return !unsteady && std::ranges::all_of(bitmaps, [](const Seen& seen) {
        const auto bitmap = seen.bitmap.lock();
        return bitmap && bitmap->version() == seen.version;
    });
}

} // namespace runtime
