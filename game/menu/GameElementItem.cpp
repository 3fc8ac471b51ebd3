/*
 * Looks up a game element by the item's `id` and adds it as a child; if there is none, the item
 * stays empty and a trace is written.
 */
#include "game/menu/GameElementItem.h"

#include "game/core/Engine.h"

namespace game {

GameElementItem::GameElementItem(Engine& engine, runtime::Xml element)
    : MenuItemBase(engine, std::move(element)) {
    engine.diagnostics().trace("Game Element Item Created");
}

void GameElementItem::afterBuild() {
    const std::string key = myData.attribute("id");
    const auto myGameElement = engine.assets.getGameElement(key);
    if (!myGameElement) {
        engine.diagnostics().trace("Game element not found: {}", key);
        return;
    }
    // The element has its data before it is added as a child.
    myGameElement->receiveData(myData);
    engine.actions.doAction("gameElementAddedToStage");
    addChild(myGameElement);
}

} // namespace game
