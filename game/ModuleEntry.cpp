#include "game/GameModule.h"
#include "game/playerUnique/EmbeddedContent.h"

namespace {

/// The game whose content is built into this shared object.
class EmbeddedGame : public game::GameModule {
public:
    explicit EmbeddedGame(const runtime::ModuleContext& context)
        : GameModule(context, game::embeddedContent()) {}
};

} // namespace

VELLUMERE_MODULE(EmbeddedGame)
