#include "shell/qngamewrapper/adservices/ChartBoostAd.h"

namespace shell {

ChartBoostAd::ChartBoostAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("chartboost", manager, env) {
    client.initialize(env.settings.getSetting("cbi").value_or(""),
                      env.settings.getSetting("cbs").value_or(""));
}

void ChartBoostAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    client.showInterstitial(location);
}

} // namespace shell
