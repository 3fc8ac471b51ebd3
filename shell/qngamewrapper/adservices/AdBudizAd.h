#pragma once

#include "shell/bridges/adbuddiz/AdBuddiz.h"
#include "shell/qngamewrapper/adservices/IntersitialAdBase.h"

namespace shell {

/// Interstitials of the AdBuddiz network (setting "adb"). The class and its network name keep their
/// spelling.
class AdBudizAd final : public IntersitialAdBase {
public:
    AdBudizAd(IntersitialAdManager& manager, Environment& env);
    void showAd(const std::string& location) override;

private:
    AdBuddiz client{env.app.extensions};
    runtime::Handle failures;
};

} // namespace shell
