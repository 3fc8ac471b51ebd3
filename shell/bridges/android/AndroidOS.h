#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The bridge to Android itself: view intents, its log and its toasts.
class AndroidOS : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.quendra.android";
    static constexpr std::string_view CONTEXT_TYPE = "OSExtension";

    explicit AndroidOS(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    /// The whole address, with its protocol.
    void launchViewIntent(std::string_view address) const { call("launchViewIntent", {address}); }
    void logDebug(std::string_view text) const { call("logDebug", {text}); }
    void logError(std::string_view text) const { call("logError", {text}); }
    void makeToast(std::string_view text) const { call("makeToast", {text}); }
};

} // namespace shell
