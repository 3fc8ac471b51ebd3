/*
 * Watches an object it does not own: the weak pointer lets that object be destroyed elsewhere,
 * after which dispose has nothing to remove.
 */
#include "shell/ui/StageButtonAdapter.h"

#include <utility>

namespace shell {

using namespace runtime;

StageButtonAdapter::StageButtonAdapter(const DisplayObjectPtr& button, CommandPtr cmd) {
    // Nothing is stored in this case, so dispose leaves the object in its parent.
    if (button->clicked.hasListeners())
        return;
    this->button = button;
    click = button->clicked.connect([cmd = std::move(cmd)](PointerEvent&) { cmd->execute(); });
}

void StageButtonAdapter::dispose() {
    click.cancel();
    if (const DisplayObjectPtr bound = std::exchange(button, {}).lock())
        bound->removeFromParent();
}

} // namespace shell
