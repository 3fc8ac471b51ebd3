#pragma once

#include "runtime/display/DisplayObject.h"
#include "shell/ui/ICommand.h"

namespace shell {

/// Makes a click on a display object run a command, for as long as the adapter lives. An object
/// that already answers clicks is left alone, so it keeps its first command.
class StageButtonAdapter {
public:
    StageButtonAdapter(const runtime::DisplayObjectPtr& button, CommandPtr cmd);

    bool isBound() const { return click.active(); }

    /// Unbinds the object and takes it out of its parent.
    void dispose();

private:
    std::weak_ptr<runtime::DisplayObject> button;
    runtime::Handle click;
};

} // namespace shell
