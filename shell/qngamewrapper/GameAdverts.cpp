/*
 * Picks a source for each interstitial by store and lays the ad box, with its overlay, over the
 * running game. Opening a box can first bring an interstitial, held back by a time that only this
 * path records. The box lives in `inGameAd`, and asking for the next ad without one does nothing.
 */
#include "shell/qngamewrapper/GameAdverts.h"

#include "shell/qngamewrapper/AppController.h"
#include "shell/qngamewrapper/ModulePlacement.h"
#include "shell/qngamewrapper/ShellServices.h"

namespace shell {

using namespace runtime;

GameAdverts::GameAdverts(GameWrapper& host)
    : host(host), services(host.services), env(host.env),
      interstitialAd(env, services.ctx, services.orvid, host.gameId),
      pcOverlay(env, services.rewards,
                [&host] { host.appController.showMorePocketChangeGames(); }) {}

void GameAdverts::showAdvertisement(const std::string& location) {
    env.console.textDebug("show advertisement:" + location);
    env.log("Showing 3rd Party Ad");
    const PlatformType store = services.ctx.platform;
    if (store == PlatformType::DESKTOP || store == PlatformType::NOOK)
        interstitialAd.loadAndShowAd();
    else if (!services.partners.offerTurnToRatingPrompt())
        services.mediation.showAd(location);
}

void GameAdverts::showAdBox(Point position) {
    if (env.settings.isTrue("gas"))
        showSyncedAdvertisement();
    inGameAd.emplace(env, services.ctx, services.gameData, host.gameId.value_or(""));
    env.console.textDebug("showing ad");
    // The game gives the point in its own coordinates, so the game's origin on the stage is added.
    inGameAd->loadAndShowAd(position + rounded(host.gamePosition()));
    pcOverlay.show();
}

void GameAdverts::showSyncedAdvertisement() {
    // After an advert at 100000 ms, a call at 145000 is still refused and one at 145001 passes.
    // Interstitials asked for directly neither wait for this gap nor restart it.
    if (lastAdShown && env.scope.now() <= *lastAdShown + SYNCED_AD_GAP) {
        env.console.textDebug("Ad already shown within the last 45 seconds.");
        return;
    }
    // The networks know the location by this spelling.
    showAdvertisement("synced with internall 300x250");
    lastAdShown = env.scope.now();
}

void GameAdverts::showNextAd() {
    if (inGameAd)
        inGameAd->showNextAd();
}

void GameAdverts::removeAdBox() {
    inGameAd.reset();
    pcOverlay.hide();
}

} // namespace shell
