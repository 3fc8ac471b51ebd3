/*
 * Shows a loaded display module at a configured place and turns its named children into buttons.
 * The first show creates the view and starts the load; later ones only move it and make it
 * visible. The buttons are bound when the loaded signal arrives, apart from the placing.
 */
#include "shell/qngamewrapper/PocketChangeOverlay.h"

#include "shell/ui/InlineCommand.h"

namespace shell {

using namespace runtime;

PocketChangeOverlay::PocketChangeOverlay(Environment& env, const Rewards& rewards,
                                         std::function<void()> showRewardsGames)
    : env(env), rewards(rewards), showRewardsGames(std::move(showRewardsGames)) {}

PocketChangeOverlay::~PocketChangeOverlay() {
    // Null until a show has found the setting, so hide has to make the same test.
    if (loader)
        loader->removeFromParent();
}

void PocketChangeOverlay::show() {
    const auto place = env.settings.getSetting("pco");
    if (!place)
        return;
    if (!loader)
        load();
    const std::vector<std::string> numbers = split(*place, ',');
    // A place of "10,20" gives x 10 and y 20; "10" alone gives y 0.
    loader->moveTo({toNumber(numbers[0]), numbers.size() > 1 ? toNumber(numbers[1]) : 0});
    loader->visible = true;
}

void PocketChangeOverlay::hide() {
    if (loader)
        loader->visible = false;
}

void PocketChangeOverlay::load() {
    env.console.textDebug("Getting ready to create pc overlay");
    loader = env.stage.add<LoaderView>(env.scope, env.app.loaders, env.app.fonts);
    env.console.textDebug("pc overlay created");
    const auto onLoaded = [this] {
        if (const ClipPtr root = loader->clip())
            bindButtons(*root);
    };
    // Connected before the load begins, so that its end cannot be missed.
    loader->loaded.connect(onLoaded).detach();
    loader->load(env.app.settings.get("rewardsOverlayModule"));
}

void PocketChangeOverlay::bindButtons(const Sprite& root) {
    for (const DisplayObjectPtr& child : root.children()) {
        const auto bind = [&](const char* label, auto operation) {
            buttons.emplace_back(child, std::make_shared<InlineCommand>(label, operation, this));
        };
        // An id may follow as a third piece. It means nothing here.
        const std::vector<std::string> pieces = split(child->name, '_');
        // "btn_showPocketChangeShop" splits into "btn" and the type. A child named "back" is
        // skipped, a bare "btn" is logged as an error, and an unknown type is passed over
        // silently.
        if (pieces[0] != "btn")
            continue;
        if (pieces.size() < 2)
            env.log("[ERROR] A button of the rewards overlay has no type", Log::ERROR);
        else if (pieces[1] == "morepocketchangegames")
            bind("showMorePocketChangeGames", &PocketChangeOverlay::showMorePocketChangeGames);
        else if (pieces[1] == "showPocketChangeShop")
            bind("showPocketChangeShop", &PocketChangeOverlay::showPocketChangeShop);
    }
}

void PocketChangeOverlay::showMorePocketChangeGames() const {
    env.console.textDebug("show more pocket change games");
    showRewardsGames();
}

} // namespace shell
