/*
 * Chooses which registered provider shows an interstitial, and walks the list when one reports a
 * failure. Registering a provider or showing an advert first triggers a single request for the
 * preferred network, and the reply overwrites the mode that later picks read. A show resets the
 * backup position and stores the location, which the backup calls then reuse.
 */
#include "shell/qngamewrapper/adservices/IntersitialAdManager.h"

namespace shell {

using namespace runtime;

namespace {

constexpr std::string_view ANY_NETWORK = "all";

} // namespace

IntersitialAdManager::IntersitialAdManager(Environment& env, const AppContext& context,
                                           const Orvid& orvid)
    : env(env), server(env, context, orvid, "gameDataBase"), networkMode(ANY_NETWORK) {}

void IntersitialAdManager::includeAdProvider(std::unique_ptr<IntersitialAdBase> provider) {
    startOnFirstUse();
    env.console.textDebug(fmt::format("Created Ad Provider:{}", provider->networkName));
    adProviders.push_back(std::move(provider));
}

void IntersitialAdManager::startOnFirstUse() {
    // The flag is set before the request goes out, so later calls return here even while no reply
    // has come.
    if (std::exchange(started, true))
        return;
    env.console.textDebug("Intersitial Ad Manager Created");
    const std::string address = server.requestOf("network", env.settings.applicationId());
    env.console.textDebug("ad provider request:" + address);
    server.ask(address, [this](const Value& reply) {
        // A reply without a network gives the text "null", which is not the random mode: unless a
        // provider has that name, the first one registered is picked.
        networkMode = reply["network"].isUnset() ? "null" : reply["network"].toText();
        env.console.textDebug("Network mode is:" + networkMode);
        return true;
    });
}

void IntersitialAdManager::showAd(const std::string& location) {
    startOnFirstUse();
    backupCount = 0;
    lastLocation = location;
    if (IntersitialAdBase* provider = pickProvider())
        provider->showAd(location);
}

IntersitialAdBase* IntersitialAdManager::pickProvider() const {
    std::size_t index = 0;
    if (networkMode == ANY_NETWORK) {
        env.console.textDebug(fmt::format("number of providers:{}", adProviders.size()));
        // The cast drops the fraction, so a draw of 2.7 among three providers gives index 2.
        index = static_cast<std::size_t>(
            env.scope.random().between(0, static_cast<double>(adProviders.size())));
        env.console.textDebug(fmt::format("pick num:{}", index));
    } else {
        for (const auto& provider : adProviders)
            if (provider->networkName == networkMode)
                return provider.get();
    }
    // Index 0 remains when no name has matched, which makes the first provider the fallback. The
    // bound check gives null for an empty list.
    return index < adProviders.size() ? adProviders[index].get() : nullptr;
}

void IntersitialAdManager::showBackupAd() {
    env.console.textDebug(fmt::format("showing backup ad. count:{}", backupCount));
    // The position advances before the provider is called, so one that fails at once and calls
    // back in here reaches the next provider, and the chain ends after the last.
    if (backupCount < adProviders.size())
        adProviders[backupCount++]->showAd(lastLocation);
    else
        env.console.textDebug("no more backup ad providers.");
}

} // namespace shell
