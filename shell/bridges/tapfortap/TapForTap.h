/*
 * Passes the key and the two interstitial requests on to the client package. Preparing and showing
 * are separate calls, neither of which returns a result, so a caller cannot tell from here whether
 * an advert appeared.
 */
#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The client package of the TapForTap network. It reports nothing.
class TapForTap : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "client.tapfortap";
    static constexpr std::string_view CONTEXT_TYPE = "TapForTap";

    explicit TapForTap(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void initialize(std::string_view apiKey) const { call("initialize", {apiKey}); }
    void prepareInterstitial() const { call("prepareInterstitial"); }
    void showInterstitial() const { call("showInterstitial"); }
};

} // namespace shell
