#include "game/SceneClipEffect.h"

namespace game {

SceneClipEffect::SceneClipEffect(runtime::Scope& scope, runtime::SpritePtr clip, int lastFrame)
    : scope(scope), clip(std::move(clip)), lastFrame(lastFrame) {
    this->clip->moveTo({0, 0});
}

void SceneClipEffect::run() {
    // A clip starts afresh each time it comes onto the stage.
    removeChild(*clip);
    addChild(clip);
    frameTick = scope.everyFrame([this, frame = 1]() mutable {
        if (++frame < lastFrame)
            return;
        frameTick.cancel();
        removeChild(*clip);
        completed.emit();
    });
}

} // namespace game
