/*
 * Forwards the calls for interstitials and the page of more apps to a native extension and drops
 * the answers, so a caller cannot learn here whether something was shown.
 */
#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The bridge to the maker's extension for the Chartboost network. It reports nothing.
class ChartBoost : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.quendra.chartboost";
    static constexpr std::string_view CONTEXT_TYPE = "ChartBoost";

    explicit ChartBoost(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void initialize(std::string_view appId, std::string_view appSignature) const {
        call("init", {appId, appSignature});
    }
    // An empty name is left out rather than sent as an empty text, so the native side gets either
    // one argument or none.
    void showInterstitial(std::string_view name = {}) const {
        call("showInterstitial", name.empty() ? runtime::List{} : runtime::List{name});
    }
    void showMoreApps() const { call("showMoreApps"); }
};

} // namespace shell
