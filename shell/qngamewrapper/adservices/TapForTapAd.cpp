#include "shell/qngamewrapper/adservices/TapForTapAd.h"

namespace shell {

TapForTapAd::TapForTapAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("tapfortap", manager, env) {
    client.initialize(env.settings.getSetting("tft").value_or(""));
    client.prepareInterstitial();
}

void TapForTapAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    client.showInterstitial();
}

} // namespace shell
