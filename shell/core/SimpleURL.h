#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

/// A link, split at its first "://".
struct SimpleURL {
    std::optional<std::string> protocol;
    std::string rest;

    /// A text without "://" has no protocol and is all rest.
    static SimpleURL parseString(std::string_view text);

    /// The link as it was before it was split.
    std::string toString() const;
};

} // namespace shell
