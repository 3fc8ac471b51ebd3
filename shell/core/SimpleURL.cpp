#include "shell/core/SimpleURL.h"

namespace shell {

namespace {
constexpr std::string_view SEPARATOR = "://";
} // namespace

SimpleURL SimpleURL::parseString(std::string_view text) {
    const std::size_t at = text.find(SEPARATOR);
    if (at == std::string_view::npos)
        return {std::nullopt, std::string(text)};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + SEPARATOR.size()))};
}

std::string SimpleURL::toString() const {
    // An empty protocol, as in "://x", still gets its separator back.
    return protocol ? *protocol + std::string(SEPARATOR) + rest : rest;
}

} // namespace shell
