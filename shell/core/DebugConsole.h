#pragma once

#include "runtime/base/Diagnostics.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace shell {

/// The shell's lines, shown over the game for a developer on a device that has no terminal.
/// It is off unless it is switched on. On or off, every line is also a trace line.
class DebugConsole {
public:
    DebugConsole(runtime::Sprite& parent, const runtime::Fonts& fonts,
                 runtime::Diagnostics& diagnostics);

    void switchOn() { on = true; }

    void textDebug(std::string_view line);

    /// Null until the first line is written while the console is on.
    const runtime::TextField* field() const { return tField.get(); }

private:
    void createField();
    void hideText();

    runtime::Sprite& parent;
    const runtime::Fonts& fonts;
    runtime::Diagnostics& diagnostics;
    bool on = false;
    std::shared_ptr<runtime::TextField> tField;
    runtime::Handle click;
};

} // namespace shell
