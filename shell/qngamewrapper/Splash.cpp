/*
 * Covers the stage with a coloured sheet and plays an animation over it; a finished load starts
 * the timer, and a failed one ends the splash at once.
 */
#include "shell/qngamewrapper/Splash.h"

namespace shell {

using namespace runtime;

Splash::Splash(Environment& env, const std::function<void()>& onEnded)
    : background(env.stage.add<Sprite>()),
      animation(env.stage.add<LoaderView>(env.scope, env.app.loaders, env.app.fonts)) {
    const Color color{toColor(env.settings.getSetting("bgc").value_or(""))};
    background->graphics.drawRect(Rect::of(env.stage.size()), color);

    loaded = animation->loaded.connect([this, &env, onEnded] {
        timer = env.scope.after(SPLASH_DURATION, onEnded);
        // The content's size is needed, so this waits for the load. A stage of 800 by 600 and
        // content of 200 by 100 give 300, 250.
        animation->moveTo(Rect::of(env.stage.size()).center() -
                          Rect::of(animation->contentSize()).center());
    });
    failed = animation->failed.connect([&env, onEnded](const std::string& reason) {
        env.console.textDebug("No splash: " + reason);
        onEnded();
    });
    animation->load(SPLASH_URL);
}

Splash::~Splash() {
    animation->unload();
    animation->removeFromParent();
    background->removeFromParent();
}

} // namespace shell
