#pragma once

#include "shell/bridges/pocketchange/PocketChange.h"
#include "shell/stores/AppContext.h"

namespace shell {

/// The app's part in the PocketChange rewards service: its native screens, and what is shown in
/// their place in the stores where it does not run.
class Rewards {
public:
    Rewards(Environment& env, const AppContext& context)
        : env(env), context(context), pocketChange(env.app.extensions, env.scope.diagnostics()) {}

    /// A step of the start-up; it does nothing unless the settings ask for the service.
    void start();
    bool isActive() const { return pocketChangeActive; }

    void onGameLoaded() const;
    void showRewardScreen() const;
    void showShopScreen() const;
    /// In any store, if the service is on.
    void showNativeShop() const;

private:
    bool isComingSoon() const;

    Environment& env;
    const AppContext& context;
    PocketChange pocketChange;
    bool pocketChangeActive = false;
    bool pocketChangeRewardOnGameStart = false;
};

} // namespace shell
