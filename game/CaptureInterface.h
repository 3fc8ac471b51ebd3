#pragma once

#include "runtime/graphics/Bitmap.h"

#include <string_view>

namespace game {

/// Something that offers snapshots of its pictures by name.
class CaptureInterface {
public:
    virtual ~CaptureInterface() = default;

    /// A new bitmap, or null for a name that it does not know.
    virtual runtime::BitmapPtr getBitmapData(std::string_view name) const = 0;
};

} // namespace game
