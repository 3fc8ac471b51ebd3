#pragma once

#include "runtime/display/TextField.h"
#include "runtime/display/Windows.h"
#include "shell/ui/ICommand.h"

namespace shell {

/// The desktop test console: a window beside the game with the shell's log and a row of buttons
/// that stand in for what a device would do.
class TestHarness {
public:
    TestHarness(runtime::Windows& windows, const runtime::Fonts& fonts);

    /// Opens the window, if the app may open any. Without one the log still collects its lines.
    void createConsole(const std::vector<CommandPtr>& commands);

    /// Any level but 0 shows as an error.
    void log(std::string_view text, int level = 0);

    const std::string& text() const { return txtConsole->text(); }

private:
    runtime::SpritePtr createStrip(const std::vector<CommandPtr>& commands) const;

    runtime::Windows& windows;
    const runtime::Fonts& fonts;
    std::shared_ptr<runtime::TextField> txtConsole;
};

} // namespace shell
