/*
 * Builds the one set of shared parts for a run and joins the game variables to the loop and the
 * host plug-ins.
 */
#include "game/core/Engine.h"

#include "runtime/modules/Services.h"

namespace game {

// `data` reads `this->content`, because the parameter of that name has been moved from by then.
Engine::Engine(runtime::Scope& scope, runtime::Services& services, GameContent content)
    : scope(scope), services(services), content(std::move(content)), data(this->content.document),
      state(services.stores), utility(state), actions(scope, utility), stats(*this),
      externalAPI(*this), sound(*this), downloads(*this), bundles(*this), prepared(scope),
      assets(diagnostics()) {
    state.reportStoresTo(scope.loop());
    state.saving
        .connect([this](const std::string& record) { externalAPI.doAction("saveGame", record); })
        .detach();
}

runtime::Fonts& Engine::fonts() const {
    return services.fonts;
}

} // namespace game
