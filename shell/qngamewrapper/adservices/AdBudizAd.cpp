/*
 * Shows interstitials through the AdBuddiz client, and passes the turn to the manager's backup
 * when the client is absent or reports a failed load.
 */
#include "shell/qngamewrapper/adservices/AdBudizAd.h"

#include "shell/qngamewrapper/adservices/IntersitialAdManager.h"

namespace shell {

AdBudizAd::AdBudizAd(IntersitialAdManager& manager, Environment& env)
    : IntersitialAdBase("adbudiz", manager, env) {
    client.cacheAds();
    const auto onFailure = [&env, &manager](const std::string& cause) {
        env.console.textDebug("Adbuddiz Failed:" + cause);
        manager.showBackupAd();
    };
    // The handler keeps a reference to the manager, which must therefore outlive this
    // registration.
    failures = client.onReport(env.scope, AdBuddiz::LOAD_FAILED, onFailure);
}

void AdBudizAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    if (!client.isPresent()) {
        manager.showBackupAd();
        return;
    }
    client.showAd(location);
}

} // namespace shell
