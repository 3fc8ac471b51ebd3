#pragma once

#include "shell/qngamewrapper/adservices/AdServer.h"
#include "shell/qngamewrapper/adservices/IntersitialAdBase.h"

namespace shell {

/// The mediation: it picks the provider of each interstitial, and tries the others in turn when
/// that one fails. On its first use it asks the game-data service which network to prefer; until
/// it knows, it picks at random. The name keeps its spelling.
class IntersitialAdManager {
public:
    IntersitialAdManager(Environment& env, const AppContext& context, const Orvid& orvid);

    /// Makes a provider and registers it. The first is the default, and the order is that of the
    /// backup chain.
    template <typename Provider, typename... Needs>
    void create(Needs&... needs) {
        includeAdProvider(std::make_unique<Provider>(*this, env, needs...));
    }

    void showAd(const std::string& location);
    /// Tries the next provider at the last location. The chain starts again with every `showAd`
    /// and does not leave out the provider that failed.
    void showBackupAd();

private:
    void includeAdProvider(std::unique_ptr<IntersitialAdBase> provider);
    void startOnFirstUse();
    /// Null if there is none.
    IntersitialAdBase* pickProvider() const;

    Environment& env;
    AdServer server;
    bool started = false;
    std::vector<std::unique_ptr<IntersitialAdBase>> adProviders;
    std::string networkMode;
    std::string lastLocation;
    std::size_t backupCount = 0;
};

} // namespace shell
