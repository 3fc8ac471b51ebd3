#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace game {

class ActionInterface;
class Engine;

/// A modal box that says that full screen was refused and offers a link to the game's own page.
/// It builds itself when it arrives on the stage, and keeps its parent's pointer input on until its
/// close button removes it.
class FullScreenDisabledPopup : public runtime::Sprite {
public:
    FullScreenDisabledPopup(Engine& engine, ActionInterface& gameActions);

private:
    void centerAndShow();
    void addTexts(runtime::Sprite& content);
    std::shared_ptr<runtime::TextField> addText(runtime::Sprite& content, std::string_view text,
                                                double size, runtime::TextAlign align, double top);
    void addCloseButton(runtime::Sprite& box);
    void close();

    Engine& engine;
    ActionInterface& gameActions;
    bool parentMouseEnabled = false;
    bool parentMouseChildren = false;
    runtime::Handle arrival;
};

} // namespace game
