/*
 * Joins a base address, a path and an encoded query as they stand; the path is not encoded here,
 * so callers pass it ready for use.
 */
#include "runtime/io/ServiceAddress.h"

#include <fmt/core.h>

namespace runtime {

std::string serviceRequest(std::string_view base, std::string_view request) {
    return servicePage(base, fmt::format("api/{}", request));
}

std::string serviceRequest(std::string_view base, std::string_view request, const Query& query) {
    return fmt::format("{}?{}", serviceRequest(base, request), encodeQuery(query));
}

std::string servicePage(std::string_view base, std::string_view path) {
    return fmt::format("{}/{}", base, path);
}

} // namespace runtime
