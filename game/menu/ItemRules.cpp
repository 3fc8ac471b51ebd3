/*
 * Reads an item's visibility and enabling rules once, then evaluates them against the current
 * state on request. An empty result means that the rules have no opinion, and the caller decides.
 */
#include "game/menu/ItemRules.h"

#include "game/core/GameState.h"

#include <algorithm>

namespace game {

using namespace runtime;

ItemRules::ItemRules(const Xml& item)
    : visibleVar(readSwitch(item, "visibleVar")), enableVar(readSwitch(item, "enableVar")) {
    // Each always has an opinion, so `hideOnHost` leaves nothing of `visibleOnHost`.
    if (item.has("hideOnHost"))
        hosts = Hosts{split(item.attribute("hideOnHost"), ','), false};
    else if (item.has("visibleOnHost"))
        hosts = Hosts{split(item.attribute("visibleOnHost"), ','), true};
}

std::optional<bool> ItemRules::visibility(const GameState& state) const {
    // The variable outranks the hosts. A value that is neither true nor false, such as "maybe",
    // falls through to the host rule.
    if (visibleVar) {
        const Value& value = state.get(visibleVar->variable);
        if (value.matches("true") || value.looselyEquals(1))
            return !visibleVar->inverted;
        if (value.matches("false") || value.looselyEquals(0))
            return visibleVar->inverted;
    }
    if (!hosts)
        return std::nullopt;

    const Value& host = state.get("host");
    const bool listed = std::ranges::any_of(
        hosts->names, [&](const std::string& name) { return host.matches(name); });
    // With `visibleOnHost` "a,b" and host "c", listed is false and shown is true, so the item is
    // hidden. With `hideOnHost` the same host shows it.
    return listed == hosts->shown;
}

std::optional<bool> ItemRules::activity(const GameState& state) const {
    if (enableVar) {
        // Only the texts count here, not the true value or a number.
        const Value& value = state.get(enableVar->variable);
        if (value.matches("true"))
            return !enableVar->inverted;
        if (value.matches("false"))
            return enableVar->inverted;
    }
    return std::nullopt;
}

std::optional<ItemRules::Switch> ItemRules::readSwitch(const Xml& item,
                                                       std::string_view attribute) {
    if (!item.has(attribute))
        return std::nullopt;
    const std::string text = item.attribute(attribute);
    // "!done" becomes the variable "done", inverted.
    const bool inverted = text.starts_with('!');
    return Switch{text.substr(inverted ? 1 : 0), inverted};
}

} // namespace game
