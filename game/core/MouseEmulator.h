#pragma once

#include "game/core/EmulatedMouseClickInterface.h"
#include "runtime/display/Sprite.h"

namespace game {

class Engine;

/// An unseen cursor for builds without a pointer. While it is on the stage the arrow keys move it
/// and Enter clicks. Whatever can be clicked watches its position and claims it.
class MouseEmulator : public runtime::Sprite {
public:
    /// Registers "setCursorPosition".
    explicit MouseEmulator(Engine& engine);

    /// In the game's coordinates.
    runtime::Point mousePoint() const { return point; }
    double xPos() const { return point.x; }
    double yPos() const { return point.y; }

    /// The target under the cursor, or null.
    EmulatedMouseClickInterface* activeButton() const { return active.lock().get(); }
    /// The target is a display object; it is forgotten when it is destroyed.
    template <typename Target>
    void setActiveButton(Target& target) {
        active = std::shared_ptr<EmulatedMouseClickInterface>(target.shared_from_this(), &target);
    }
    /// Does nothing if another target has claimed the cursor since.
    void releaseActiveButton(const EmulatedMouseClickInterface& target);

private:
    void place(runtime::Point position);
    void handleKey(int code);

    Engine& engine;
    runtime::Point point;
    std::weak_ptr<EmulatedMouseClickInterface> active;
    runtime::Handle positionAction;
    runtime::Handle keys;
};

} // namespace game
