#pragma once

#include "game/core/EmulatedMouseClickInterface.h"
#include "runtime/display/Sprite.h"

namespace game {

class Engine;

/// The thumbnail of one scene in a selector. If the player has reached the scene, it lights up
/// under the pointer and a click starts the game there; otherwise it is dark and takes no click.
class SceneThumb : public runtime::Sprite, public EmulatedMouseClickInterface {
public:
    SceneThumb(Engine& engine, std::size_t scene);

    std::size_t scene() const { return myID; }

    /// Shows the picture and decides, for good, whether the scene is locked.
    void receiveBitmapData(runtime::BitmapPtr picture);
    /// Scales the thumbnail to fit the box, with its proportions kept.
    void constrain(runtime::Size largest);

    /// The point plays no part.
    bool registerClick(double /*x*/, double /*y*/) override;
    void dispose();

private:
    void enable();
    void disable();
    void mouseIn();
    void mouseOut();
    void mouseClick();
    void followVirtualCursor();

    Engine& engine;
    std::size_t myID;
    runtime::Rect naturalRect;
    runtime::SpritePtr overlay; ///< Carries the lock cover or the highlight.
    bool active = false;
    bool mouseIsOver = false;
    std::vector<runtime::Handle> listeners;
};

} // namespace game
