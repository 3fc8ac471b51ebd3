#pragma once

#include "runtime/base/Error.h"

#include <string_view>

namespace game {

/// Counts one level of actions that run actions, so that a configuration's endless recursion ends
/// in an Error and not in a crash.
class ActionNesting {
public:
    /// Far deeper than any configuration nests its actions, and far shallower than the stack.
    static constexpr int MAX_DEPTH = 64;

    ActionNesting(int& depth, std::string_view text) : depth(depth) {
        if (depth == MAX_DEPTH)
            throw runtime::Error("actions are nested too deeply at \"" + std::string(text) + "\"");
        ++depth;
    }
    ActionNesting(const ActionNesting&) = delete;
    ActionNesting& operator=(const ActionNesting&) = delete;
    ~ActionNesting() { --depth; }

private:
    int& depth;
};

} // namespace game
