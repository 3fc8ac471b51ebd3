/*
 * Takes the number of thumbnails from a game variable, not from the pictures.
 */
#include "game/menu/pictures/HiddenObjectSceneSelectorItem.h"

#include "game/core/Engine.h"

namespace game {

double HiddenObjectSceneSelectorItem::totalScenes() const {
    return engine.state.number("totalScenes");
}

} // namespace game
