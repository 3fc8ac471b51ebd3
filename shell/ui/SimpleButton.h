#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/graphics/Fonts.h"
#include "shell/ui/ICommand.h"

namespace shell {

/// A green button, drawn in code, that shows a command's label and runs it.
class SimpleButton : public runtime::Sprite {
public:
    SimpleButton(const runtime::Fonts& fonts, CommandPtr cmd);

    /// The button stays where it is, but no longer answers.
    void dispose() { click.cancel(); }

private:
    runtime::Handle click;
};

} // namespace shell
