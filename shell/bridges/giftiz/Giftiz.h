#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The client package of the Giftiz rewards service.
class Giftiz : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "client.giftiz";
    static constexpr std::string_view CONTEXT_TYPE = "Giftiz";

    /// Its one report.
    static constexpr std::string_view BUTTON_STATE_CHANGED = "buttonStateChanged";
    using NativeBridge::onReport;

    explicit Giftiz(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void create() const { call("create"); }
    /// From now on the package tells when its button's state changes.
    void activate() const { call("activate"); }

    /// Such as "ButtonBadge"; empty if the package gives none.
    std::string buttonState() const { return askText("buttonState", "", "").value_or(""); }
    void buttonClicked() const { call("buttonClicked"); }
    void missionComplete() const { call("missionComplete"); }
};

} // namespace shell
