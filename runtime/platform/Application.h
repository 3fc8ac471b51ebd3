#pragma once

#include "runtime/display/Windows.h"
#include "runtime/graphics/Fonts.h"
#include "runtime/loop/Scope.h"
#include "runtime/platform/Platform.h"

#include <filesystem>

namespace runtime {

/// One running app: the runtime's parts, put together on a platform.
class Application {
public:
    struct Options {
        std::string title;
        std::filesystem::path appDirectory; ///< Holds the installed files.
        bool utilityWindows = false;
        std::uint64_t seed = 0;
    };

    /// Throws an Error if there is no display.
    Application(Platform& platform, Diagnostics& diagnostics, const Options& options);
    ~Application();

    Loop& loop() { return eventLoop; }
    /// For all that belongs to no module.
    Scope& scope() { return appScope; }
    Fonts& fonts() { return appFonts; }
    Windows& windows() { return appWindows; }
    Stage& stage() { return appWindows.stage(); }

    /// Until the app exits.
    void run();
    /// Handles the waiting events and all that falls due until the clock reaches `time`, or until
    /// the app exits.
    void runUntil(Milliseconds time);

private:
    Platform& platform;
    Loop eventLoop;
    Scope appScope;
    Fonts appFonts;
    Windows appWindows;
};

} // namespace runtime
