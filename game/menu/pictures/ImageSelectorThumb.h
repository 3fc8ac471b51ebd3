#pragma once

#include "runtime/display/Sprite.h"

namespace game {

class Engine;

/// A thumbnail that stands for one value of a game variable. A click stores the value, and the
/// thumbnail is dimmed unless the variable holds it or the pointer is on it.
class ImageSelectorThumb : public runtime::Sprite {
public:
    /// Without a picture it shows nothing, but still follows the variable.
    ImageSelectorThumb(Engine& engine, runtime::BitmapPtr picture, std::string varName,
                       std::string value);

    /// Stored in the game variable `selectedImageId` when the thumbnail is selected.
    int sceneId = 0;

    /// Follows the variable.
    void update();
    void selectItem();
    void dispose();

private:
    void mouseOver() { showOnState(); }
    void mouseOut();
    void showOnState();
    void showOffState();

    Engine& engine;
    std::string varName;
    std::string value;
    bool selected = false;
    runtime::SpritePtr cover;
    std::vector<runtime::Handle> listeners;
};

} // namespace game
