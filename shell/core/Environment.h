#pragma once

#include "runtime/modules/Services.h"
#include "shell/core/ALSettings.h"
#include "shell/core/DebugConsole.h"
#include "shell/core/Log.h"

namespace shell {

/// What every part of the shell stands on: the runtime, the build's settings, the two diagnostic
/// outputs, and what the start-up found out about the screen. The entry object owns it.
struct Environment {
    /// The debug console appears in `root`.
    Environment(runtime::Scope& scope, runtime::Services& app, runtime::Sprite& root);

    runtime::Scope& scope;
    /// Its `settings` are the build settings: the addresses and values that a publisher sets.
    runtime::Services& app;
    runtime::Stage& stage;

    ALSettings settings;
    DebugConsole console;
    Log log;

    /// The stage as it was before any scaling setting was applied.
    runtime::Rect originalScreenRect;
    /// "landscape" or "portrait", once the start-up has measured the stage.
    std::string orientation = "unknown";
    std::string renderMode = "cpu";

    /// Writes a line to the debug console and to the log.
    void tellBoth(std::string_view line, int level = Log::INFO);

    bool isLandscape() const { return orientation == "landscape"; }
    /// The screen for which the shell's pictures are drawn, in this orientation.
    runtime::Size designSize() const;
    /// Stretches a view that is laid out for `designSize` to the stage, if the build forces that.
    void applyForcedScale(runtime::DisplayObject& view) const;
};

} // namespace shell
