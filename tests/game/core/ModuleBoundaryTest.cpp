/*
 * Loads the engine from a shared object and reaches it only through runtime objects. load() has to
 * come first: it returns the protocol client, which ScriptedShell plays against, and fills probe,
 * through which the tests run actions and read texts inside the module. The last test checks
 * pixels drawn by the module.
 */
#include "runtime/modules/CodeModuleLoader.h"
#include "tests/game/core/ScriptedShell.h"
#include "tests/support/TestApp.h"

namespace test {
namespace {

/// The engine as a real shared object; see programs/BridgeModule.cpp.
class ModuleBoundary : public testing::Test, public TestApp {
protected:
    ModuleBoundary() : TestApp(options()) {}

    // Static, because it is called to construct the TestApp base, before this object's own members
    // exist.
    static runtime::Application::Options options() {
        auto options = defaultOptions();
        options.appDirectory = VELLUMERE_BINARY_DIR "/tests/modules";
        return options;
    }

    /// Gives the protocol client.
    std::shared_ptr<runtime::Object> load() {
        loader->load("bridge.so");
        // Lets the loading finish; the classes are looked up right after.
        settle();
        probe = loader->findClass("Probe");
        if (!probe)
            throw std::runtime_error("the module did not load");
        return loader->findClass("com.quendra.qngameapi.QNGameAPI");
    }
    std::string read(std::string_view text) { return probe->call("replaceText", {text}).toText(); }

    // Declared before probe, so that probe is let go before this handle is.
    std::shared_ptr<runtime::CodeModuleLoader> loader =
        stage.add<runtime::CodeModuleLoader>(scope, services);
    std::shared_ptr<runtime::Object> probe;
};

TEST_F(ModuleBoundary, TheHandshakeCompletesInEitherOrder) {
    for (const bool gameFirst : {true, false}) {
        ScriptedShell shell(load());
        const auto takeTurn = [&](bool game) {
            if (game)
                probe->call("plugIn");
            else
                shell.connect();
        };
        takeTurn(gameFirst);
        // One side alone brings out nothing; the ready command waits for the second, whichever
        // that is.
        EXPECT_EQ(shell.takeHeard(), "");
        takeTurn(!gameFirst);
        EXPECT_EQ(shell.takeHeard(), "qnLog['started'] qnGameReady[]") << gameFirst;
        EXPECT_EQ(shell.gameId, "com.quendra.bridge");
        EXPECT_EQ(read("{playerName}"), "Guest");
    }
}

TEST_F(ModuleBoundary, TheNextInstanceReadsTheProgressAndNothingElseOfOneThatQuit) {
    ScriptedShell shell(load());
    probe->call("plugIn");
    shell.connect();
    // Plays a shell that quits on the first command it hears. The module is thus disposed of and
    // unloaded while its own doAction is still running, with moreGames yet to come.
    shell.onCommand = [&](const std::string&) {
        shell.notify("qnwGameQuitting");
        shell.client->call("__dispose");
        loader->unload();
    };
    probe->call("doAction", {"setVar,highestSceneReached,5;setVar,passing,1"});
    // Pausing saves the progress, which is how the 5 survives the unloading.
    shell.notify("qnwGamePausing");
    probe->call("doAction", {"externalAPICall,quitGame;externalAPICall,moreGames"});
    EXPECT_FALSE(loader->isLoaded());
    frames();
    // The shell still holds the old client, and a late notice to it must do no harm.
    shell.notify("qnwGamePausing");

    load();
    // "passing" was never part of the progress, so the new instance does not know it.
    EXPECT_EQ(read("{highestSceneReached} {passing}"), "5 null");
}

TEST_F(ModuleBoundary, TheCompiledContentIsShownWhereItsDocumentSays) {
    load();
    probe->call("showScene");
    EXPECT_EQ(colorAt({25, 25}), 0xFF0000U);
    EXPECT_EQ(colorAt({75, 45}), 0x0000FFU);
    EXPECT_EQ(colorAt({8, 8}), 0xFFFFFFU) << "a patch's padding is transparent";
    EXPECT_EQ(colorAt({105, 5}), 0x00FF00U);
}

} // namespace
} // namespace test
