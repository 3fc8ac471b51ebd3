#pragma once

#include "shell/bridges/tapfortap/TapForTap.h"
#include "shell/qngamewrapper/adservices/IntersitialAdBase.h"

namespace shell {

/// Interstitials of the TapForTap network (setting "tft", the API key). It hears of no failures.
class TapForTapAd final : public IntersitialAdBase {
public:
    TapForTapAd(IntersitialAdManager& manager, Environment& env);
    void showAd(const std::string& location) override;

private:
    TapForTap client{env.app.extensions};
};

} // namespace shell
