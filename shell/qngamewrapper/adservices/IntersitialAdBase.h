#pragma once

#include "shell/core/Environment.h"

namespace shell {

class IntersitialAdManager;

/// One source of interstitials, for the mediation to pick. One whose network's client is missing
/// from the device still takes its turns, and fails each at once. The name keeps its spelling.
class IntersitialAdBase {
public:
    IntersitialAdBase(const IntersitialAdBase&) = delete;
    IntersitialAdBase& operator=(const IntersitialAdBase&) = delete;
    virtual ~IntersitialAdBase() = default;

    /// What the network choice calls this provider.
    const std::string_view networkName;

    /// An override calls this first. If it cannot show an advert, then or later, it asks the
    /// manager for a backup.
    virtual void showAd(const std::string& location) {
        env.console.textDebug(
            fmt::format("Showing ad in location:{} using provider:{}", location, networkName));
    }

protected:
    IntersitialAdBase(std::string_view networkName, IntersitialAdManager& manager, Environment& env)
        : networkName(networkName), manager(manager), env(env) {}

    IntersitialAdManager& manager;
    Environment& env;
};

} // namespace shell
