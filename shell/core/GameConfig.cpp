/*
 * Splits a build's text into named variables, echoes each to the debug console, and answers
 * lookups by name.
 */
#include "shell/core/GameConfig.h"

#include "shell/core/DebugConsole.h"

namespace shell {

using namespace runtime;

void GameConfig::load(std::string_view items, DebugConsole& console) {
    for (const std::string& item : split(items, '|')) {
        const std::vector<std::string> pieces = split(item, ',');
        // "lives,3|debug" stores the text "3" and a null, so `get` answers alike for a bare name
        // and an unknown one.
        const Value value = pieces.size() > 1 ? Value(pieces[1]) : Value(nullptr);
        variables[pieces.front()] = value;
        console.textDebug("Adding variable:" + pieces.front() + " with value:" + value.toText());
    }
}

Value GameConfig::get(std::string_view name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? Value(nullptr) : found->second;
}

} // namespace shell
