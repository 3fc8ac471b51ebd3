/*
 * Wires up a clickable picture in a loader view that belongs to no parent until putOnTop adds it
 * to the stage.
 */
#include "shell/qngamewrapper/PartnerButton.h"

namespace shell {

using namespace runtime;

PartnerButton::PartnerButton(Environment& env, std::function<void()> onClick)
    : stage(env.stage),
      view(std::make_shared<LoaderView>(env.scope, env.app.loaders, env.app.fonts)) {
    // The handler keeps `this`, so a button must stay at one address.
    const auto onFailed = [this, &env](const std::string& reason) {
        env.console.textDebug("No picture for a partner's button: " + reason);
        view->unload();
    };
    view->moveTo({10, 5});
    view->handCursor = true;
    view->clicked.connect([onClick = std::move(onClick)](PointerEvent&) { onClick(); }).detach();
    view->failed.connect(onFailed).detach();
}

} // namespace shell
