#pragma once

#include "runtime/loop/Scope.h"
#include "runtime/modules/Services.h"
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
        std::filesystem::path storageDirectory; ///< See `defaultStorageDirectory`.
        std::filesystem::path descriptor;       ///< If empty, the installed "application.xml".
        std::string address = "installed:/";    ///< See `Services::appAddress`.
    };

    /// Throws an Error if there is no display, or if the build settings are not well-formed.
    Application(Platform& platform, Diagnostics& diagnostics, const Options& options);
    ~Application();

    Loop& loop() { return eventLoop; }
    /// For all that belongs to no module.
    Scope& scope() { return appScope; }
    Fonts& fonts() { return appFonts; }
    Windows& windows() { return appWindows; }
    Stage& stage() { return appWindows.stage(); }
    Services& services() { return appServices; }

    /// Until the app exits.
    void run();
    /// Handles the waiting events and all that falls due until the clock reaches `time`, or until
    /// the app exits.
    void runUntil(Milliseconds time);

private:
    Platform& platform;
    Options options;
    Loop eventLoop;
    Scope appScope;
    Fonts appFonts;
    Files files{options.appDirectory, options.storageDirectory};
    BuildSettings settings{files};
    Stores stores{files, eventLoop.diagnostics()};
    Http http;
    Loaders loaders{files, http};
    Audio audio{platform};
    Extensions extensions;
    Windows appWindows;
    Services appServices{
        .windows = appWindows,
        .stage = appWindows.stage(),
        .fonts = appFonts,
        .audio = audio,
        .http = http,
        .loaders = loaders,
        .files = files,
        .stores = stores,
        .extensions = extensions,
        .settings = settings,
        .system = platform,
        .descriptor = options.descriptor.empty() ? options.appDirectory / "application.xml"
                                                 : options.descriptor,
        .appAddress = options.address,
    };
};

} // namespace runtime
