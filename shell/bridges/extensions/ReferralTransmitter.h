#pragma once

#include "runtime/io/Http.h"
#include "runtime/io/Stores.h"

namespace shell {

class ReferralExtension;

/// The report of the installation to one destination. It is due at every start of the app until
/// the destination has accepted it once.
struct ReferralTransmitter {
    std::string destination;
    std::string context; ///< The platform string.
    std::string endpoint;
    std::string expectedResponse; ///< If empty, any reply accepts the report.
    std::string tagFilter;        ///< If not empty, only installs with this referral tag report.

    /// Starts the request if the report is due. The transmitter need not outlive the call.
    void run(ReferralExtension& referral, runtime::Scope& scope, runtime::Http& http,
             runtime::Stores& stores) const;

private:
    std::optional<runtime::Query> buildForm(ReferralExtension& referral) const;
    void onReply(std::string_view reply, ReferralExtension& referral,
                 runtime::LocalStore& accepted) const;
};

} // namespace shell
