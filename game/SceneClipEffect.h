#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/loop/Scope.h"

namespace game {

/// Plays a clip once, for a number of frames. Between runs the clip is off the stage, and so
/// hidden and still.
class SceneClipEffect : public runtime::Sprite {
public:
    SceneClipEffect(runtime::Scope& scope, runtime::SpritePtr clip, int lastFrame = 15);

    runtime::Signal<> completed;

    /// From the clip's first frame, also if it is playing.
    void run();

private:
    runtime::Scope& scope;
    runtime::SpritePtr clip;
    int lastFrame;
    runtime::Handle frameTick;
};

} // namespace game
