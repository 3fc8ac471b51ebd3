/*
 * Signs in once, at construction, through a bridge object that lives no longer than the
 * constructor, and reloads the button's picture at each `show`.
 */
#include "shell/qngamewrapper/GrambleOverlay.h"

#include "shell/bridges/gramble/Gramble.h"

namespace shell {

GrambleOverlay::GrambleOverlay(Environment& env)
    : console(env.console), button(env, [this] { buttonClicked(); }) {
    const Gramble gramble(env.app.extensions);
    gramble.signIn(env.settings.getSubSetting("gra", "id"),
                   env.settings.getSubSetting("gra", "key"));
}

void GrambleOverlay::show() {
    button.load("assets/grambleButton.png");
    button.putOnTop();
}

} // namespace shell
