#pragma once

#include "runtime/modules/LoaderView.h"
#include "shell/core/Environment.h"

namespace shell {

/// The animation that comes before a game. It covers the stage for as long as it exists.
class Splash {
public:
    static constexpr std::string_view SPLASH_URL = "qnSplashAnim.dat";
    /// In milliseconds, from when it has loaded.
    static constexpr int SPLASH_DURATION = 3000;

    /// `onEnded` is called when the time is up, or when the file turns out to be unreadable. It may
    /// destroy the splash.
    Splash(Environment& env, const std::function<void()>& onEnded);
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;
    ~Splash();

private:
    runtime::SpritePtr background;
    std::shared_ptr<runtime::LoaderView> animation;
    runtime::Handle loaded;
    runtime::Handle failed;
    runtime::Handle timer;
};

} // namespace shell
