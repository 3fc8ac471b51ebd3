#pragma once

#include "shell/bridges/adbuddiz/AdBuddiz.h"
#include "shell/bridges/chartboost/ChartBoost.h"
#include "shell/bridges/heyzap/Heyzap.h"
#include "shell/bridges/tapfortap/TapForTap.h"
#include "shell/qngamewrapper/adservices/IntersitialAdBase.h"

// The providers that pass an interstitial on to an outside network. One whose client is missing
// from the device still takes its turns, and shows nothing.
namespace shell {

/// Setting "zap". It hears of failures only if the sub-setting "ads" is "true".
class HeyzapAd final : public IntersitialAdBase {
public:
    HeyzapAd(IntersitialAdManager& manager, Environment& env);
    void showAd(const std::string& location) override;

private:
    Heyzap client{env.app.extensions};
    runtime::Handle showFailures;
    runtime::Handle fetchFailures;
};

/// Setting "tft", the API key.
class TapForTapAd final : public IntersitialAdBase {
public:
    TapForTapAd(IntersitialAdManager& manager, Environment& env);
    void showAd(const std::string& location) override;

private:
    TapForTap client{env.app.extensions};
};

/// Settings "cbi" and "cbs", the app's id and its signature.
class ChartBoostAd final : public IntersitialAdBase {
public:
    ChartBoostAd(IntersitialAdManager& manager, Environment& env);
    void showAd(const std::string& location) override;

private:
    ChartBoost client{env.app.extensions};
};

/// Setting "adb". The class and its network name keep their spelling.
class AdBudizAd final : public IntersitialAdBase {
public:
    AdBudizAd(IntersitialAdManager& manager, Environment& env);
    void showAd(const std::string& location) override;

private:
    AdBuddiz client{env.app.extensions};
    runtime::Handle failures;
};

} // namespace shell
