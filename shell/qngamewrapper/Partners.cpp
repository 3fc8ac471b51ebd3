/*
 * Starts outside services one at a time, each from its own setting, and hands game events on to
 * those that run. A start method that returns early leaves its optional member empty, and the
 * event methods test that member, so an event for a service that is off passes by without effect.
 * Kochava and PlayHaven leave nothing behind here, because they are spoken to only during the
 * start-up.
 */
#include "shell/qngamewrapper/Partners.h"

#include "shell/bridges/admob/AdMob.h"
#include "shell/bridges/kochava/Kochava.h"
#include "shell/bridges/playhaven/PlayHaven.h"

namespace shell {

using namespace runtime;

void Partners::startRatingPrompt() {
    const RatingPrompt client(env.app.extensions);
    if (!settings.has("rat") || !client.isSupported())
        return;
    console.textDebug("creating rate box");
    client.create(settings.number("rat", 0));
    // Assigned last, so a filled member means that the prompt has been created.
    ratingPrompt = client;
}

void Partners::startKiip() {
    const Kiip client(env.app.extensions);
    const auto key = settings.getSetting("kik");
    if (!key || !client.isSupported())
        return;
    console.textDebug("Activating Kiip Integration");
    // Only "kik" decides whether the service starts; "kis" is passed on whether it is present or
    // not.
    client.create(*key, settings.getSetting("kis"));
    kiip = client;
}

void Partners::startKochava() {
    const Kochava client(env.app.extensions);
    const auto appId = settings.getSetting("kok");
    if (!appId || !client.isSupported())
        return;
    console.textDebug("KochavaCreated:" + *appId);
    client.create(*appId);
}

void Partners::startOffers() {
    if (settings.has("tpa"))
        tinyPartners.emplace(env);
}

void Partners::startPlayHaven() {
    const PlayHaven client(env.app.extensions);
    const auto token = settings.getSetting("pht");
    if (!token || !client.isSupported())
        return;
    client.create(*token, settings.getSetting("phs"));
    client.reportGameOpened();
}

void Partners::startGiftiz() {
    if (!settings.has("gif"))
        return;
    console.textDebug("Using Giftiz.  Creating Overlay");
    giftizOverlay.emplace(env);
}

void Partners::startSharing() {
    if (settings.isTrue("gov"))
        socialShare.emplace(env);
}

void Partners::startAdMob() {
    const auto publisherId = settings.getSetting("adm");
    if (!publisherId)
        return;
    console.textDebug("AdMob");
    const AdMob client(env.app.extensions);
    if (!client.isSupported())
        return;
    console.textDebug("is supported with:" + *publisherId);
    client.initialize(*publisherId);
    const auto onFailedReceiveAd = [this](const auto&) {
        console.textDebug("Admob failed to load");
    };
    // Kept in a member because the subscription has to outlast this method, while the client is
    // only a local.
    bannerFailures = client.onReport(env.scope, AdMob::FAILED_TO_RECEIVE, onFailedReceiveAd);
}

void Partners::startFlurry() {
    const auto key = settings.getSetting("flr");
    if (!key)
        return;
    console.textDebug("Found a Flurry analytics key");
    // The client is stored as the session starts, since onAppQuit needs it to end that session.
    flurry.emplace(env.app.extensions).startSession(*key);
}

void Partners::startGramble() {
    if (!settings.has("gra"))
        return;
    console.textDebug("creating gramble");
    grambleOverlay.emplace(env);
}

void Partners::onGameState(std::string_view state) {
    const auto follow = [this, state](auto& overlay, std::string_view partner) {
        // A change to any other state hides the overlays, so the game has to report "main_menu"
        // again to bring them back.
        if (state == "main_menu") {
            console.textDebug(fmt::format("Showing {} Overlay", partner));
            overlay.show();
        } else {
            overlay.hide();
        }
    };
    if (giftizOverlay)
        follow(*giftizOverlay, "Giftiz");
    console.textDebug(fmt::format("Gramble state:{}", useGramble()));
    if (grambleOverlay)
        follow(*grambleOverlay, "Gramble");
}

void Partners::onAchievement(const std::string& id) {
    // Two ids complete the Giftiz mission. Kiip is given every id, these two included.
    if (giftizOverlay && (id == "level0completed" || id == "giftizMissionComplete")) {
        console.textDebug("gift mission complete");
        giftizOverlay->missionComplete();
    }
    if (kiip) {
        console.textDebug("Calling Kiip Achievement with:" + id);
        kiip->saveMoment(id);
    }
}

void Partners::onShopScreen() {
    if (giftizOverlay)
        giftizOverlay->buttonClicked();
}

void Partners::onCustomCommand(std::string_view command) {
    // A command whose service is off fails its own test, matches none of the later names and so
    // does nothing.
    if (command == "postOnWall" && socialShare)
        socialShare->postOnWall();
    else if (command == "inviteFriend" && socialShare)
        socialShare->inviteFriend();
    else if (command == "showDavoZavuradPromo" && tinyPartners)
        tinyPartners->showOffer();
    else if (command == "executeDavoZavuradPromo" && tinyPartners)
        tinyPartners->executeOffer();
    else if (command == "incrementRateBox" && ratingPrompt)
        ratingPrompt->countEvent();
}

bool Partners::offerTurnToRatingPrompt() {
    if (!ratingPrompt)
        return false;
    console.textDebug("incrementing rate box");
    // The conditions are read before and after the count, so only the call that tips them returns
    // true. If a third event were what tipped them, calls one and two would return false, the
    // third true and the fourth false, because metBefore would then hold.
    const bool metBefore = ratingPrompt->conditionsMet();
    ratingPrompt->countEvent();
    return !metBefore && ratingPrompt->conditionsMet();
}

void Partners::onAppQuit() {
    // The exchange empties the member before the session is ended, so a second call finds nothing
    // to end.
    if (const std::optional<Flurry> started = std::exchange(flurry, std::nullopt))
        started->endSession();
}

} // namespace shell
