#pragma once

#include "shell/ui/ScreenPicture.h"
#include "shell/ui/TapToClose.h"

namespace shell {

/// The picture that stands in for the rewards service's daily reward on the desktop.
class ShowPocketChangeRewards final : public TapToClose {
public:
    explicit ShowPocketChangeRewards(const Environment& env) {
        add<ScreenPicture>(env, "assets/dailyRewardLandscape.png",
                           "assets/dailyRewardPortrait.png");
    }
};

} // namespace shell
