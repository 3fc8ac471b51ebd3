#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The bridge to the A/B-testing service: the variations of a project, and custom events.
class AmazonInsightsExtension : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.quendra.amazoninsights";
    static constexpr std::string_view CONTEXT_TYPE = "AmazonInsightsExtension";

    AmazonInsightsExtension(const runtime::Extensions& extensions, runtime::Scope& scope)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE), scope(scope) {}

    // After `initialize`, each status event of the native side goes to the one, then the other.
    std::function<void(const std::string& code, const std::string& level)> statusCallback;
    runtime::Signal<const runtime::StatusEvent&> eventHandler;

    /// The service gives meaning to the two texts.
    void initialize(std::string_view first, std::string_view second);
    void loadVariations(std::string_view project) const;
    bool isVariationLoaded(std::string_view project) const;
    /// The fallback is also the answer if the native side gives none.
    std::string getVariationVariable(std::string_view project, std::string_view name,
                                     std::string_view fallback = {}) const;
    void recordCustomEvent(std::string_view name) const;

private:
    runtime::Scope& scope;
    runtime::Handle statusEvents;
};

} // namespace shell
