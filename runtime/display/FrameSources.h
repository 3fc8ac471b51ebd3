#pragma once

#include "runtime/graphics/Bitmap.h"

#include <vector>

namespace runtime {

/// What a frame was built from besides the properties of the display tree: the bitmaps that it
/// drew, at their versions, and whether it showed anything that cannot tell of its changes. While
/// these hold and no property has changed, building the frame again would give the same steps.
class FrameSources {
public:
    void clear();
    void addBitmap(const BitmapPtr& bitmap);
    /// Something was drawn that may look different next time without a word.
    void addUnsteady() { unsteady = true; }

    /// Whether nothing unsteady was drawn and every bitmap keeps the version at which it was.
    bool unchanged() const;

private:
    /// Not kept alive: a frame's pictures go as soon as nothing shows them.
    struct Seen {
        std::weak_ptr<const Bitmap> bitmap;
        const Bitmap* address;
        std::uint64_t version;
    };

    std::vector<Seen> bitmaps;
    bool unsteady = false;
};

} // namespace runtime
