#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The client package of the Heyzap network: interstitials and leaderboards. Its advert provider
/// starts it for both.
class Heyzap : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "client.heyzap";
    static constexpr std::string_view CONTEXT_TYPE = "Heyzap";

    // Its reports.
    static constexpr std::string_view SHOW_FAILED = "showFailed";
    static constexpr std::string_view FETCH_FAILED = "fetchFailed";
    using NativeBridge::onReport;

    explicit Heyzap(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void start(bool withCheckIn) const { call("start", {withCheckIn}); }
    void enableAds() const { call("enableAds"); }
    void showInterstitial(std::string_view tag) const { call("showInterstitial", {tag}); }

    // These two throw if the package fails.
    void showLeaderboard(std::string_view levelId) const {
        callOrThrow("showLeaderboard", {levelId});
    }
    void submitScore(std::int32_t score, std::string_view displayText,
                     std::string_view levelId) const {
        callOrThrow("submitScore", {score, displayText, levelId});
    }
};

} // namespace shell
