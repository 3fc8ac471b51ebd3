#pragma once

#include "shell/bridges/heyzap/Heyzap.h"
#include "shell/qngamewrapper/adservices/IntersitialAdBase.h"

namespace shell {

/// Interstitials of the Heyzap network (setting "zap"). It starts the client, for the leaderboards
/// too, and hears of failures only if the sub-setting "ads" is "true".
class HeyzapAd final : public IntersitialAdBase {
public:
    HeyzapAd(IntersitialAdManager& manager, Environment& env);
    void showAd(const std::string& location) override;

private:
    Heyzap client{env.app.extensions};
    runtime::Handle showFailures;
    runtime::Handle fetchFailures;
};

} // namespace shell
