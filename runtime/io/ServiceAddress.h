#pragma once

#include "runtime/base/Url.h"

#include <cstddef>

namespace runtime {

// The maker's web services are reached alike by the shell and by its games. A service's base
// address is a build setting that holds a scheme and a host, perhaps with a path, and no final "/".
// The service's requests lie below its "/api/", its pages beside that.

/// Dozens of requests may be under way at once, and each keeps all that it has been sent.
constexpr std::size_t SERVICE_REPLY_LIMIT = 1 << 20;

/// "<base>/api/<request>", as a form is posted to.
std::string serviceRequest(std::string_view base, std::string_view request);
/// "<base>/api/<request>?<query>", as it is asked for; the "?" stays when the query is empty.
std::string serviceRequest(std::string_view base, std::string_view request, const Query& query);

/// "<base>/<path>".
std::string servicePage(std::string_view base, std::string_view path);

} // namespace runtime
