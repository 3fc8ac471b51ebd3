#pragma once

#include "game/Preloader.h"
#include "game/core/Engine.h"
#include "game/qngameapi/QNGameAPI.h"
#include "runtime/modules/Module.h"

namespace game {

/// One load of a game: its engine, its side of the container protocol, and all that it shows.
class GameModule : public runtime::Module {
public:
    static constexpr double FRAME_RATE = 60;

    /// Throws an Error if the content's document is not well-formed.
    GameModule(const runtime::ModuleContext& context, GameContent content);

    runtime::DisplayObjectPtr root() const override { return preloader; }
    double frameRate() const override { return FRAME_RATE; }
    std::shared_ptr<runtime::Object> findClass(std::string_view qualifiedName) const override;

    // In this order: each uses those before it.
    QNGameAPI api;
    Engine engine;
    const std::shared_ptr<Preloader> preloader;
};

} // namespace game
