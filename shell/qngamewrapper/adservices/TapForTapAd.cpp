/*
 * Prepares a TapForTap interstitial on construction and shows it on request, or hands the request
 * to the backup chain when the client is not present.
 */
#include "shell/qngamewrapper/adservices/TapForTapAd.h"

#include "shell/qngamewrapper/adservices/IntersitialAdManager.h"

namespace shell {

TapForTapAd::TapForTapAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("tapfortap", manager, env) {
    client.initialize(env.settings.getSetting("tft").value_or(""));
    client.prepareInterstitial();
}

void TapForTapAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    // No failure report is subscribed to, so without this test an absent client would leave the
    // request without a backup.
    if (!client.isPresent()) {
        manager.showBackupAd();
        return;
    }
    client.showInterstitial();
}

} // namespace shell
