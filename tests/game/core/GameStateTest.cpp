/*
 * Exercises the game's variables and its saved progress through a headless engine. Variables are
 * set directly or by action text and read back with their kinds checked; progress is written by
 * saveProgress and read by a later engine. Such engines share nothing but a temporary directory
 * given to both as storage, so whatever the second one knows has come from disk.
 */
#include "runtime/base/Error.h"
#include "tests/game/Allocations.h"
#include "tests/game/TestEngine.h"

#include <cmath>

namespace test {
namespace {

using runtime::Value;

// Changes only the storage directory of the headless defaults, so two engines given the same
// directory use the same store.
runtime::Application::Options storedIn(const std::filesystem::path& directory) {
    auto options = HeadlessApp::defaultOptions();
    options.storageDirectory = directory;
    return options;
}

// The name is pasted in unescaped, so it must not hold a quote or other XML markup.
std::string gameNamed(std::string_view name) {
    return fmt::format(R"(<difGame><config><gameName name="{}"/></config></difGame>)", name);
}

TEST(GameState, ReadingAVariableAllocatesNothing) {
    // Names and texts too long to fit inside a std::string, so that a copy would show.
    const char* created = "aVariableThatAnActionCreated";
    TestEngine game;
    // Storing a long text must allocate. This shows that the counter works, without which the
    // zeros below would prove nothing.
    EXPECT_GT(countAllocations([&] { game.state.set(created, "1234567890.0987654321"); }), 0);

    // The last name is never stored, so the lookups that miss are counted too.
    for (const char* name : {created, "differencesNeededToAdvance", "customNextSceneFlag",
                             "externalAssetDownloadPercent", "aVariableThatWasNeverStored"}) {
        const auto read = [&] {
            game.state.get(name);
            game.state.is(name, "a text of more than a few letters");
            game.state.isOn(name);
            game.state.flag(name);
            game.state.numberOr(name, 0);
        };
        EXPECT_EQ(countAllocations(read), 0) << name;
    }
}

TEST(GameState, AStoreConvertsToTheDeclaredKind) {
    struct Case {
        const char* name;
        Value stored;
        Value read;
    };
    TestEngine game;
    // Each row stores a value and reads it back in the variable's kind: text for story, number for
    // score, whole number for difficultyLevel, truth value for allowResize. "2.9" is cut to 2,
    // "hard" gives 0 and "0x10" is read as hexadecimal. A text is true by not being empty, so
    // "false" reads as true. The undeclared "created" takes on the kind of whatever was stored
    // last.
    for (const auto& [name, stored, read] : std::initializer_list<Case>{
             {"story", 0.5, "0.5"},
             {"story", true, "true"},
             {"story", {}, nullptr},
             {"score", "", 0.0},
             {"score", "0x10", 16.0},
             {"score", nullptr, 0.0},
             {"difficultyLevel", "2.9", 2},
             {"difficultyLevel", "hard", 0},
             {"allowResize", "false", true},
             {"allowResize", "", false},
             {"created", "7", "7"},
             {"created", true, true},
         }) {
        game.state.set(name, stored);
        EXPECT_EQ(game.state.get(name), read) << name << " from " << stored.toText();
    }
    game.actions.doAction("setVar,score,many");
    // Unlike the whole-number kind, which turned "hard" into 0, score becomes NaN. NaN does not
    // equal itself as a number, hence isnan.
    EXPECT_TRUE(std::isnan(game.state.number("score")));
}

TEST(GameState, TogglingKeepsTheVariablesKind) {
    TestEngine game;
    // The results keep the kind held before: a text for musicOn, a number for level. "created"
    // does not exist yet and becomes true first, so a missing variable toggles as if it were
    // false.
    for (auto [name, first, second] :
         {std::tuple<std::string, Value, Value>{"musicOn", "false", "true"},
          {"level", 1.0, 0.0},
          {"created", true, false}}) {
        game.actions.doAction("toggleVar," + name);
        EXPECT_EQ(game.state.get(name), first) << name;
        game.actions.doAction("toggleVar," + name);
        EXPECT_EQ(game.state.get(name), second) << name;
    }
}

TEST(GameState, ConfiguredValuesApplyInOrderAndAFlagIsAlwaysTrue) {
    TestEngine game(gameDocument(R"(<gameVars>
        <gameVar varName="link" varValue="first"/> <gameVar varName="link" varValue="{host}"/>
        <gameVar varName="mobileApp" varValue=""/> <gameVar varName="hintPower" varValue="7"/>
    </gameVars>)"));
    // The later of two entries wins, and {host} is kept as written, since braces are not replaced
    // on storing.
    EXPECT_EQ(game.state.get("link"), "{host}");
    // Flags in the configuration are true whatever their text says, even an empty one, although an
    // empty text stored at run time gives false.
    EXPECT_EQ(game.state.get("mobileApp"), true);
    EXPECT_EQ(game.state.get("hintPower"), 7.0);
    // Going back to the defaults drops the configured 7 as well.
    game.state.setDefaults();
    EXPECT_EQ(game.state.get("hintPower"), 1000.0);
}

TEST(SavedProgress, IsReadByTheNextRunAndSentToThePlugins) {
    const TemporaryDirectory storage;
    {
        // The enclosing block ends this engine before the next one opens the same store.
        TestEngine game(gameNamed("Two Words"), storedIn(storage.path()));
        game.recordExternalActions();
        game.state.saveProgress();
        game.actions.doAction("setVar,highestSceneReached,4;setVar,hardModeUnlocked,true;"
                              "setVar,currentLevel,3;setVar,totalScenes,2;setVar,score,9;"
                              "setVar,scene1score,12.5;setVar,scene2score,99");
        game.state.saveProgress();
        ASSERT_EQ(game.externalActions.size(), 2U);
        EXPECT_EQ(game.externalActions[0].name, "saveGame");
        // Before anything is played the message holds no scene scores.
        EXPECT_EQ(game.externalActions[0].argument, R"(<saveGame highestSceneReached="0"/>)");
        // totalScenes is 2, so scenes 0 and 1 are listed. Scene 0 has no score and is sent as 0;
        // the 99 of scene 2 lies beyond the count and is left out.
        EXPECT_EQ(game.externalActions[1].argument,
                  R"(<saveGame highestSceneReached="4" scene0score="0" scene1score="12.5"/>)");
    }
    TestEngine next(gameNamed("Two"), storedIn(storage.path()));
    // The store's name takes the game's name only up to the first blank, so "Two Words" and "Two"
    // share one store.
    EXPECT_TRUE(next.services.files.isStored("saveStateTwo"));
    // The level comes back as savedLevel 3 while currentLevel starts at 0 again. The score of 9 is
    // not carried over and reads as NaN, and scene 2, which was outside the count, reads as 0.
    EXPECT_EQ(next.engine.utility.replaceText("{highestSceneReached} {hardModeUnlocked} "
                                              "{savedLevel} {currentLevel} {savedHints} {score} "
                                              "{scene1score} {scene2score} {scene99score}"),
              "4 true 3 0 NaN NaN 12.5 0 0");
}

TEST(SavedProgress, IsKeptEvenIfAPluginFailsOnIt) {
    const TemporaryDirectory storage;
    TestEngine game(gameDocument(), storedIn(storage.path()));
    game.state.saving.connect([](const std::string&) { throw runtime::Error("down"); }).detach();
    // The listener's error reaches the caller, so the store has to be written before the listeners
    // are told.
    EXPECT_THROW(game.state.saveProgress(), runtime::Error);
    EXPECT_TRUE(game.services.files.isStored("saveStatefixture"));
}

TEST(SavedProgress, AnUnreadableStoreStartsAFreshGameAndAnUnwritableOneLetsPlayGoOn) {
    const TemporaryDirectory storage;
    // A plain file used as the storage directory makes writing fail, while the torn text in the
    // real directory makes reading fail.
    const auto notADirectory = storage.write("plain file", "");
    storage.write("saveStatefixture", "\xff torn");
    for (const auto& directory : {storage.path(), notADirectory}) {
        TestEngine game(gameDocument(), storedIn(directory));
        EXPECT_EQ(game.state.number("highestSceneReached"), 0);
        // An infinite scene count must not keep saveProgress going for ever when it collects the
        // scene scores.
        game.actions.doAction("setVar,highestSceneReached,2;setVar,totalScenes,Infinity");
        game.state.saveProgress();
        EXPECT_EQ(game.state.number("highestSceneReached"), 2);
        // Both failures are reported under the store's name instead of being thrown at the game.
        EXPECT_TRUE(game.takeError("saveStatefixture"));
    }
}

TEST(SavedProgress, TheGamesNameCannotSteerThePath) {
    const TemporaryDirectory outer;
    // Creates a real saveState directory, so that a path built by plain joining,
    // saveState/../../escaped, would resolve to a place outside the storage directory. The two
    // parent_path calls lead back from the file to "storage".
    const auto storage = outer.write("storage/saveState/present", "").parent_path().parent_path();
    TestEngine(gameNamed("/../../escaped"), storedIn(storage)).state.saveProgress();
    EXPECT_FALSE(exists(outer.path() / "escaped"));
    // The two entries are the prepared saveState directory and the store just written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage), {}), 2);
}

} // namespace
} // namespace test
