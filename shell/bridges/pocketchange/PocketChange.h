#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The bridge to the PocketChange rewards service, whose native side shows screens of its own.
class PocketChange : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.quendra.pocketchange";
    static constexpr std::string_view CONTEXT_TYPE = "PocketChangeExtension";

    PocketChange(const runtime::Extensions& extensions, runtime::Diagnostics& diagnostics)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE), diagnostics(diagnostics) {}

    void init(std::string_view appId) const { traceAndCall("initPocketChange", {appId}); }
    void initInTestMode(std::string_view appId) const {
        traceAndCall("initPocketChangeInTestMode", {appId});
    }
    void showRewards() const { traceAndCall("showPocketChangeRewards"); }
    void showShop() const { traceAndCall("showPocketChangeShop"); }

private:
    void traceAndCall(std::string_view function, const runtime::List& arguments = {}) const {
        if (isPresent()) // The line has no blank after its tag, and keeps it so.
            diagnostics.trace("[PocketChange]Call {}", function);
        call(function, arguments);
    }

    runtime::Diagnostics& diagnostics;
};

} // namespace shell
