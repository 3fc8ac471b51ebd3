#pragma once

#include "runtime/modules/Services.h"
#include "shell/bridges/extensions/LoggingBridge.h"

namespace shell {

/// The bridge to the install-referral extension, which knows what led the player to the store.
/// It also starts the reports of the installation.
class ReferralExtension : public LoggingBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.ostrel.extensions.referral";
    static constexpr std::string_view CONTEXT_TYPE = "SampleExtension";

    using Record = std::map<std::string, std::string, std::less<>>;

    ReferralExtension(runtime::Scope& scope, runtime::Services& app);

    /// Reports the installation to each destination that has not yet accepted a report. Without
    /// the extension it does nothing.
    void run(std::string_view platform = "unknown");

    void init() const { call("init"); }
    std::optional<std::string> getReferralTag() const;
    /// Nothing without the extension.
    std::optional<Record> getReferral() const;
    std::optional<std::string> getDeviceID() const;
    std::optional<std::string> getPackageName() const;

private:
    runtime::Scope& scope;
    runtime::Services& app;
};

} // namespace shell
