/*
 * Shows interstitials through the Chartboost client, which the constructor initializes, and passes
 * the turn to the manager's backup if the client is absent.
 */
#include "shell/qngamewrapper/adservices/ChartBoostAd.h"

#include "shell/qngamewrapper/adservices/IntersitialAdManager.h"

namespace shell {

ChartBoostAd::ChartBoostAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("chartboost", manager, env) {
    // A missing setting becomes empty text, so the client is initialized in any case.
    client.initialize(env.settings.getSetting("cbi").value_or(""),
                      env.settings.getSetting("cbs").value_or(""));
}

void ChartBoostAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    if (!client.isPresent()) {
        manager.showBackupAd();
        return;
    }
    client.showInterstitial(location);
}

} // namespace shell
