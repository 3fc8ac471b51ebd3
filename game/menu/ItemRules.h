#pragma once

#include "runtime/base/Xml.h"

#include <optional>

namespace game {

class GameState;

/// The rules by which the host and the game variables show, hide, enable and disable an item.
/// They are read once, as they are asked in every frame.
class ItemRules {
public:
    explicit ItemRules(const runtime::Xml& item);

    /// Each gives nothing while no rule has an opinion, and the item then stays as it is.
    std::optional<bool> visibility(const GameState& state) const;
    std::optional<bool> activity(const GameState& state) const;

private:
    struct Hosts {
        std::vector<std::string> names;
        bool shown; ///< On those hosts; on all others it is the opposite.
    };

    struct Switch {
        std::string variable;
        bool inverted;
    };

    static std::optional<Switch> readSwitch(const runtime::Xml& item, std::string_view attribute);

    std::optional<Hosts> hosts;
    std::optional<Switch> visibleVar;
    std::optional<Switch> enableVar;
};

} // namespace game
