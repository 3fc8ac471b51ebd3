#pragma once

#include "runtime/display/Sprite.h"

namespace shell {

/// A screen that goes for good at the first tap on anything in it.
class TapToClose : public runtime::Sprite {
public:
    TapToClose() : tap(clicked.connect([this](runtime::PointerEvent&) { dispose(); })) {}

    /// Destroys the screen if its parent was its last owner.
    void dispose() {
        visible = false;
        tap.cancel();
        removeFromParent();
    }

private:
    runtime::Handle tap;
};

} // namespace shell
