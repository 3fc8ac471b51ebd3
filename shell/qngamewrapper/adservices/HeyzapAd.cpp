/*
 * Starts the Heyzap client and shows its interstitials. The manager's backup takes over if the
 * client is absent or, with ads enabled, if it reports a failed show.
 */
#include "shell/qngamewrapper/adservices/HeyzapAd.h"

#include "shell/qngamewrapper/adservices/IntersitialAdManager.h"

namespace shell {

HeyzapAd::HeyzapAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("heyzap", manager, env) {
    // Needs the exact text "true"; "1", for example, leaves the check-in off.
    const bool checkIn = env.settings.getSubSetting("zap", "checkin") == "true";
    env.console.textDebug(checkIn ? "Using Heyzap with CheckIn" : "Using Heyzap, checkin off.");
    client.start(checkIn);
    // The client has been started by now, so this return skips just the enabling of ads and the
    // failure reports.
    if (env.settings.getSubSetting("zap", "ads") != "true")
        return;

    env.console.textDebug("Enabling Heyzap Ads");
    client.enableAds();
    showFailures = client.onReport(env.scope, Heyzap::SHOW_FAILED, [&env, &manager](const auto&) {
        env.console.textDebug("Heyzap Ad Failed");
        manager.showBackupAd();
    });
    // A failed fetch is only logged; the backup answers a failed show.
    fetchFailures = client.onReport(env.scope, Heyzap::FETCH_FAILED, [&env](const auto&) {
        env.console.textDebug("Heyzap Fetch Failed");
    });
}

void HeyzapAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    if (!client.isPresent()) {
        manager.showBackupAd();
        return;
    }
    client.showInterstitial(location);
}

} // namespace shell
