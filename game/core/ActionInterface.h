#pragma once

#include <string_view>

namespace game {

/// Takes an action text directly. Nothing splits it at ";" or fills in references on the way.
class ActionInterface {
public:
    virtual ~ActionInterface() = default;

    virtual void performAction(std::string_view text) = 0;
};

} // namespace game
