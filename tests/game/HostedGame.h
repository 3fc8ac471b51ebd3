#pragma once

#include "game/GameModule.h"
#include "game/Main.h"
#include "runtime/modules/CodeModuleLoader.h"
#include "tests/support/HeadlessApp.h"

namespace test {

/// A game module on an app's stage, loaded as the shell loads one, and a view of its insides.
/// Points are in the stage's coordinates. It does not need the test framework.
class HostedGame {
public:
    /// The module has started, but has had no frame yet.
    HostedGame(HeadlessApp& app, game::GameContent content);
    HostedGame(const HostedGame&) = delete;
    HostedGame& operator=(const HostedGame&) = delete;
    ~HostedGame();

    /// The shell's side of the handshake, for a shell that offers no operations.
    void handshake();

    game::Preloader& preloader() const { return *module->preloader; }
    game::Engine& engine() const { return module->engine; }
    /// These throw an Error until there is such a thing.
    game::DifferenceGame& game() const;
    game::GameInterface& round() const { return game().gameInterface(); }
    game::DifferenceScene& scene() const;

    /// Lets any transition of the screen or the scene run to its end.
    void waitForTransitions();

    runtime::Point inGame(runtime::Point point) const { return preloader().localToGlobal(point); }
    /// The indices of the current scene's differences that have not been found.
    std::vector<std::size_t> differencesLeft() const;
    /// The middle of a patch on the first picture.
    runtime::Point centerOf(std::size_t patch) const;

private:
    HeadlessApp& app;
    std::shared_ptr<runtime::CodeModuleLoader> loader;
    game::GameModule* module = nullptr;
};

} // namespace test
