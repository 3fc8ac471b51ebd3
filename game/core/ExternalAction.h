#pragma once

#include "runtime/base/Value.h"
#include "runtime/base/Xml.h"

namespace game {

/// What the engine tells or asks of whatever hosts it. Each plug-in decides what a name means.
struct ExternalAction {
    /// A badge is reported with its `award` element.
    using Further = std::vector<std::variant<runtime::Value, runtime::Xml>>;

    std::string name;
    runtime::Value argument;
    Further further;

    /// Undefined if there is none at that place, or an element is.
    runtime::Value furtherValue(std::size_t index) const {
        const auto* value =
            index < further.size() ? std::get_if<runtime::Value>(&further[index]) : nullptr;
        return value ? *value : runtime::Value();
    }
};

} // namespace game
