#pragma once

#include "runtime/base/Text.h"
#include "runtime/base/Value.h"

namespace shell {

class DebugConsole;

/// The variables that a build hands to its game, which asks for them by name.
class GameConfig {
public:
    /// Reads "name,value|name,value". A later item replaces an earlier one of the same name.
    void load(std::string_view items, DebugConsole& console);

    /// A text, or null.
    runtime::Value get(std::string_view name) const;

private:
    runtime::TextMap<runtime::Value> variables;
};

} // namespace shell
