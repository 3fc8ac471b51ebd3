#include "game/menu/pictures/HiddenObjectSceneSelectorItem.h"

#include "game/core/Engine.h"

namespace game {

double HiddenObjectSceneSelectorItem::totalScenes() const {
    return engine.state.number("totalScenes");
}

std::string HiddenObjectSceneSelectorItem::readyThumbKey(std::size_t scene) const {
    return fmt::format("images/thumbs/{}.jpg", scene);
}

} // namespace game
