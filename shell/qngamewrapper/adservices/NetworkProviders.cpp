/*
 * Connects four ad networks to the mediation. Each constructor sets up its network's client, from
 * the settings where it needs any, and each show logs through the base class before it passes the
 * request on. Heyzap and AdBudiz ask the manager for a backup when their clients report a failure;
 * the other two ask for none here.
 */
#include "shell/qngamewrapper/adservices/NetworkProviders.h"

#include "shell/qngamewrapper/adservices/IntersitialAdManager.h"

namespace shell {

HeyzapAd::HeyzapAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("heyzap", manager, env) {
    const bool checkIn = env.settings.getSubSetting("zap", "checkin") == "true";
    env.console.textDebug(checkIn ? "Using Heyzap with CheckIn" : "Using Heyzap, checkin off.");
    client.start(checkIn);
    // This returns after the client has started, so check-in does not depend on the adverts being
    // on.
    if (env.settings.getSubSetting("zap", "ads") != "true")
        return;

    env.console.textDebug("Enabling Heyzap Ads");
    client.enableAds();
    showFailures = client.onReport(env.scope, Heyzap::SHOW_FAILED, [&env, &manager](const auto&) {
        env.console.textDebug("Heyzap Ad Failed");
        manager.showBackupAd();
    });
    // A failed fetch is only logged. A backup appears at once, so asking for one here could bring
    // up an advert when no show was under way.
    fetchFailures = client.onReport(env.scope, Heyzap::FETCH_FAILED, [&env](const auto&) {
        env.console.textDebug("Heyzap Fetch Failed");
    });
}

void HeyzapAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    client.showInterstitial(location);
}

TapForTapAd::TapForTapAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("tapfortap", manager, env) {
    // A missing setting is passed on as an empty key; the constructor does not stop for it.
    client.initialize(env.settings.getSetting("tft").value_or(""));
    client.prepareInterstitial();
}

void TapForTapAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    // The client's call takes no location, so the location gets no further than the log line.
    client.showInterstitial();
}

ChartBoostAd::ChartBoostAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("chartboost", manager, env) {
    client.initialize(env.settings.getSetting("cbi").value_or(""),
                      env.settings.getSetting("cbs").value_or(""));
}

void ChartBoostAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    client.showInterstitial(location);
}

AdBudizAd::AdBudizAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("adbudiz", manager, env) {
    client.cacheAds();
    const auto onFailure = [&env, &manager](const std::string& cause) {
        env.console.textDebug("Adbuddiz Failed:" + cause);
        manager.showBackupAd();
    };
    failures = client.onReport(env.scope, AdBuddiz::LOAD_FAILED, onFailure);
}

void AdBudizAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    client.showAd(location);
}

} // namespace shell
