#pragma once

#include "runtime/display/Stage.h"

namespace runtime {

/// The app's windows: the main one, whose closing ends the app, and any utility windows.
class Windows {
public:
    static constexpr Size STAGE_SIZE{1024, 600};
    /// How long, in milliseconds, the focus may take to pass from one of our windows to another.
    static constexpr int FOCUS_GRACE = 50;

    /// Throws an Error if there is no display.
    Windows(Scope& scope, WindowSystem& system, const std::string& title, bool utilityWindows);

    Stage& stage() const { return *stages.front(); }

    bool supportsUtilityWindows() const { return utilityWindows; }
    /// A window of fixed size with an unscaled stage, which lives until the player closes it.
    /// Throws an Error if utility windows are not supported.
    std::shared_ptr<Stage> openUtilityWindow(const std::string& title, Size size);

    /// Ends the app once the current event has returned.
    void exit() { exiting = true; }
    bool isExiting() const { return exiting; }

    void handle(const Window& window, const WindowEvent& event);
    /// Gives the number of pixels repainted.
    long render();

private:
    void noticeFocus(const Window& window, bool gained);
    void setActive(bool now);

    Scope& scope;
    WindowSystem& system;
    bool utilityWindows;
    std::vector<std::shared_ptr<Stage>> stages;
    const Window* focused = nullptr;
    Handle focusGrace;
    bool active = true;
    bool exiting = false;
};

} // namespace runtime
