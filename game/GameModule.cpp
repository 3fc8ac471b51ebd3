/*
 * Builds the engine from the content and the preloader on top of it, and answers class lookups
 * with one exported object.
 */
#include "game/GameModule.h"

namespace game {

GameModule::GameModule(const runtime::ModuleContext& context, GameContent content)
    : api(context.scope), engine(context.scope, context.services, std::move(content)),
      preloader(std::make_shared<Preloader>(engine, api)) {}

std::shared_ptr<runtime::Object> GameModule::findClass(std::string_view qualifiedName) const {
    return qualifiedName == QNGameAPI::CLASS_NAME ? api.exported() : nullptr;
}

} // namespace game
