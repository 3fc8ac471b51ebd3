#include "runtime/base/Url.h"

#include "runtime/base/Text.h"

#include <fmt/core.h>

namespace runtime {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
    std::string encoded;
    for (const char& byte : text) {
        if (contains(UNRESERVED, {&byte, 1}))
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string encodeQuery(const Query& query) {
    std::string text;
    for (const auto& [name, value] : query)
        text += (text.empty() ? "" : "&") + percentEncode(name) + "=" + percentEncode(value);
    return text;
}

} // namespace runtime
