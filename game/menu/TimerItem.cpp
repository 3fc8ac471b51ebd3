#include "game/menu/TimerItem.h"

#include "game/core/Engine.h"

namespace game {

TimerItem::TimerItem(Engine& engine, const runtime::Xml& element) {
    // It does not use the item, which the first action may destroy along with its screen.
    const auto fire = [&actions = engine.actions, element] {
        actions.doAction(element.attribute("action"));
        if (element.has("action2"))
            actions.doAction(element.attribute("action2"));
    };
    const double time = element.number("time");
    timer =
        element.flag("repeat") ? engine.scope.every(time, fire) : engine.scope.after(time, fire);
}

} // namespace game
