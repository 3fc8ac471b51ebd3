#pragma once

#include "runtime/base/Url.h"
#include "runtime/io/LoadEvents.h"
#include "runtime/loop/Scope.h"

#include <optional>

namespace runtime {

class HttpConnections;

struct HttpReply {
    std::string body;
    std::string address; ///< Where it came from, after any redirects.
    std::string contentType;
};

/// Web requests that never hold up a frame. A status outside 2xx is a failure. So is an address
/// that is not http or https, an empty one for instance; nothing is sent then.
class Http {
public:
    /// A request fails when nothing has arrived for this long, or when it has lasted too long in
    /// all.
    static constexpr Milliseconds STALL_LIMIT = 30'000;
    static constexpr Milliseconds TIME_LIMIT = 600'000;
    static constexpr std::size_t SIZE_LIMIT = 64 << 20;

    static bool isWebAddress(std::string_view address);

    Handle get(Scope& scope, std::string_view address, LoadEvents<HttpReply> events,
               std::size_t sizeLimit = SIZE_LIMIT);
    /// Sends the fields as application/x-www-form-urlencoded.
    Handle post(Scope& scope, std::string_view address, const Query& form,
                LoadEvents<HttpReply> events);

    /// Whether any request is waiting for the network.
    bool isBusy() const;

    /// Gives the body that is at an address, or nothing for a failure.
    using Responder = std::function<std::optional<std::string>(const std::string& address)>;
    /// From now on nothing is sent: the responder stands in for the whole web, on a later turn of
    /// the loop. For a fuzzer, whose addresses must lead nowhere.
    void replaceNetwork(Responder responder) { standIn = std::move(responder); }

private:
    Handle start(Scope& scope, std::string_view address, const std::optional<std::string>& body,
                 LoadEvents<HttpReply> events, std::size_t sizeLimit);

    std::shared_ptr<HttpConnections> connections; ///< Made for the first request that can be sent.
    Responder standIn;
};

} // namespace runtime
