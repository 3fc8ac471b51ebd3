/*
 * Makes the grid as long as the list of pictures, and traces the width of a scene's own
 * `thumbArea` before a cut.
 */
#include "game/menu/pictures/SceneSelectorItem.h"

#include "game/core/Engine.h"

namespace game {

using namespace runtime;

double SceneSelectorItem::totalScenes() const {
    return static_cast<double>(engine.assets.get("images").size());
}

void SceneSelectorItem::noteCut(std::size_t scene) const {
    if (const Xml thumbArea = engine.data.imageSet(scene).child("thumbArea"))
        engine.diagnostics().trace("THERE IS A THUMB AREA!!!{}", rectOf(thumbArea).width);
}

} // namespace game
