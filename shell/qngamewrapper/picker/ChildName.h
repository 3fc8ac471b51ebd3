#pragma once

#include "runtime/base/Text.h"

#include <optional>

namespace shell {

/// The name of one of the picker's children, read as "<kind>_<type>_<argument>". Further pieces
/// are ignored.
struct ChildName {
    explicit ChildName(std::string name) : whole(std::move(name)) {
        const std::vector<std::string> pieces = runtime::split(whole, '_');
        kind = pieces[0];
        if (pieces.size() > 1)
            type = pieces[1];
        if (pieces.size() > 2)
            argument = pieces[2];
    }

    /// The log's line for a name that is incomplete.
    std::string error(std::string_view complaint) const {
        return "Error: " + whole + ' ' + std::string(complaint);
    }

    std::string whole;
    std::string kind;
    std::optional<std::string> type;
    std::optional<std::string> argument;
};

} // namespace shell
