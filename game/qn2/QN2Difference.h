#pragma once

#include "runtime/display/BitmapView.h"

namespace game {

/// One patch on a picture of the survival mode.
class QN2Difference : public runtime::BitmapView {
public:
    /// Null hides the patch.
    void receiveBitmapData(runtime::BitmapPtr pixels) {
        bitmap = std::move(pixels);
        visible = bitmap != nullptr;
    }
};

} // namespace game
