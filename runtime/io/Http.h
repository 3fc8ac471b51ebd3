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

private:
    Handle start(Scope& scope, std::string_view address, const std::optional<std::string>& body,
                 LoadEvents<HttpReply> events, std::size_t sizeLimit);

    std::shared_ptr<HttpConnections> connections; ///< Made for the first request that can be sent.
};

} // namespace runtime
