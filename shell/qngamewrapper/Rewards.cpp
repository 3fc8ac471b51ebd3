/*
 * Starts the rewards bridge if "pcm" gives an id, and chooses by platform what a request shows: a
 * picture, a native screen, or in two stores a notice for the shop and nothing for the rewards.
 */
#include "shell/qngamewrapper/Rewards.h"

#include "shell/qngamewrapper/ShowMessage.h"
#include "shell/qngamewrapper/ShowPocketChangeRewards.h"
#include "shell/qngamewrapper/ShowPocketChangeShop.h"

namespace shell {

void Rewards::start() {
    const auto appId = env.settings.getSetting("pcm");
    if (!appId)
        return;
    env.console.textDebug("Try init pocketchange");
    pocketChangeActive = true;
    pocketChange.init(*appId);
    env.console.textDebug("Called init pocketchange");
    // Read only once the service is on. Without "pcm" it stays false, and onGameLoaded shows
    // nothing whatever "pcs" says.
    pocketChangeRewardOnGameStart = env.settings.isTrue("pcs");
}

void Rewards::onGameLoaded() const {
    if (pocketChangeRewardOnGameStart)
        pocketChange.showRewards();
}

void Rewards::showRewardScreen() const {
    if (context.platform == PlatformType::DESKTOP)
        env.stage.add<ShowPocketChangeRewards>(env);
    else if (!isComingSoon())
        pocketChange.showRewards();
}

void Rewards::showShopScreen() const {
    if (context.platform == PlatformType::DESKTOP)
        env.stage.add<ShowPocketChangeShop>(env);
    else if (isComingSoon())
        env.stage.add<ShowMessage>(env.app.fonts, context.usableArea(env.originalScreenRect, env),
                                   "Coming Soon...  Tap to close.");
    else
        showNativeShop();
}

void Rewards::showNativeShop() const {
    // Tested here because PocketChangeOverlay calls this directly, past the choice made in
    // showShopScreen.
    if (pocketChangeActive)
        pocketChange.showShop();
}

bool Rewards::isComingSoon() const {
    return context.platform == PlatformType::APPWORLD || context.platform == PlatformType::ARK;
}

} // namespace shell
