#pragma once

#include "game/core/Engine.h"
#include "tests/support/TestApp.h"

namespace test {

/// A document with the elements of `body`, for the game "fixture" of 800 x 600. `config` holds
/// further children of `config`.
std::string gameDocument(std::string_view body = {}, std::string_view config = {});

/// A picture of one colour.
runtime::BitmapPtr plainBitmap(runtime::Size size, std::uint32_t rgb);
runtime::PicturePtr plainPicture(runtime::Size size, std::uint32_t rgb);

/// An engine in a test app, without a module or a preloader. The variables are initialised, the
/// game's size and the document's `gameVars` applied, and the engine's own actions registered.
/// The asset library starts empty: fill it directly, or by the manifests.
class TestEngine : public TestApp {
public:
    explicit TestEngine(game::GameContent content,
                        const runtime::Application::Options& options = defaultOptions());
    explicit TestEngine(std::string document = gameDocument(),
                        const runtime::Application::Options& options = defaultOptions());
    /// Empties the stage first, so that no display object outlives the engine.
    ~TestEngine();

    game::Engine engine;
    game::GameState& state = engine.state;
    game::ActionManager& actions = engine.actions;
    game::AssetLibrary& assets = engine.assets;

    /// From now on, notes in `unhandled` each piece of an action text that no handler takes.
    void recordUnhandled();
    std::vector<std::string> unhandled;

    /// From now on, notes in `externalActions` all that is sent to the host plug-ins.
    void recordExternalActions();
    std::vector<game::ExternalAction> externalActions;
};

} // namespace test
