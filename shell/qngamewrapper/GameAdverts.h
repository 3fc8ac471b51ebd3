#pragma once

#include "shell/qngamewrapper/PocketChangeOverlay.h"
#include "shell/qngamewrapper/adbox/InGameAd.h"
#include "shell/qngamewrapper/adservices/InterstitialAdInternalSystem.h"

namespace shell {

class GameWrapper;
struct ShellServices;

/// The adverts that the game host shows for its game: the interstitials, and the ad box with the
/// rewards overlay that accompanies it.
class GameAdverts {
public:
    /// Between two interstitials that come with the ad box.
    static constexpr runtime::Milliseconds SYNCED_AD_GAP = 45'000;

    explicit GameAdverts(GameWrapper& host);

    /// An interstitial, from the internal ad server or through the mediation, as the store needs.
    /// The rating prompt may take the mediation's turn.
    void showAdvertisement(const std::string& location);

    /// A new ad box in place of any other, at a point of the game's screen.
    void showAdBox(runtime::Point position);
    void showNextAd();
    void removeAdBox();
    /// The rewards overlay outlasts the game.
    void onGameShutDown() { inGameAd.reset(); }

private:
    void showSyncedAdvertisement();

    GameWrapper& host;
    ShellServices& services;
    Environment& env;
    InterstitialAdInternalSystem interstitialAd;
    std::optional<InGameAd> inGameAd;
    PocketChangeOverlay pcOverlay;
    std::optional<runtime::Milliseconds> lastAdShown;
};

} // namespace shell
