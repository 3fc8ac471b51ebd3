#pragma once

#include "shell/bridges/chartboost/ChartBoost.h"
#include "shell/qngamewrapper/adservices/IntersitialAdBase.h"

namespace shell {

/// Interstitials of the Chartboost network (settings "cbi" and "cbs", the app's id and its
/// signature). It hears of no failures.
class ChartBoostAd final : public IntersitialAdBase {
public:
    ChartBoostAd(IntersitialAdManager& manager, Environment& env);
    void showAd(const std::string& location) override;

private:
    ChartBoost client{env.app.extensions};
};

} // namespace shell
