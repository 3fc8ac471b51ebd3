#pragma once

#include "shell/ui/ScreenPicture.h"
#include "shell/ui/TapToClose.h"

namespace shell {

/// The picture that stands in for the rewards service's shop on the desktop.
class ShowPocketChangeShop final : public TapToClose {
public:
    explicit ShowPocketChangeShop(const Environment& env) {
        add<ScreenPicture>(env, "assets/pocketLandscape.png", "assets/pocketPortrait.png");
    }
};

} // namespace shell
