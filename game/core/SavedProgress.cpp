/*
 * Copies a fixed list of game variables and the scene scores between the live game state and a
 * local store. Loading writes stored values over the state, so defaults put in afterwards would
 * undo it. Saving goes the other way, flushes the store and returns the scores as one XML element.
 */
#include "game/core/SavedProgress.h"

#include "game/core/GameState.h"
#include "runtime/io/Stores.h"

#include <array>

namespace game {
namespace {

/// Each is kept under the variable's own name.
constexpr std::array SAVED_VARIABLES{
    "highestSceneReached",  "hardModeUnlocked", "savedLevel",
    "savedHints",           "highestLevel",     "currentMode",
    "casualMode",           "challengeMode",    "itemsToMemorizePerLevel",
    "matchingMode",         "matchingPreview",  "useFiltersAndTools",
    "useMagnifying",        "wordMode",         "pictureModeLocked",
    "silhouetteModeLocked", "wordModeLocked",
};

constexpr int SCENE_SCORES_READ = 100;
/// Any action text can set `totalScenes`, to infinity too.
constexpr int MAX_SCENE_SCORES_WRITTEN = 1000;

// Without a space `find` gives npos and the whole name is used: "Word Safari" becomes
// "saveStateWord", "Safari" becomes "saveStateSafari".
std::string storeName(const std::string& gameName) {
    return "saveState" + gameName.substr(0, gameName.find(' '));
}

} // namespace

// `gameName` is read once, here, so it must be set before construction.
SavedProgress::SavedProgress(runtime::Stores& stores, GameState& state)
    : state(state), store(stores.open(storeName(state.text("gameName")))) {}

void SavedProgress::load() {
    // A variable that was never stored keeps the value the state already has.
    for (const char* name : SAVED_VARIABLES)
        if (const runtime::Value saved = store.get(name); !saved.isUnset())
            state.set(name, saved);
    for (int scene = 0; scene < SCENE_SCORES_READ; ++scene) {
        const std::string key = sceneVariable(scene, "score");
        const runtime::Value saved = store.get(key);
        // Unlike the variables above, a score that was never stored is overwritten, with 0.
        state.set(key, saved.isUnset() ? 0 : saved.toNumber());
    }
}

std::string SavedProgress::save() {
    // These two copies come first because the loop below takes `savedLevel` and `savedHints` out
    // of the state.
    state.set("savedLevel", state.get("currentLevel"));
    state.set("savedHints", state.get("hintsLeft"));
    for (const char* name : SAVED_VARIABLES)
        store.set(name, state.get(name));

    std::string record =
        fmt::format(R"(<saveGame highestSceneReached="{}")", state.text("highestSceneReached"));
    const double totalScenes = state.number("totalScenes");
    // A total of 3 covers scenes 0 to 2. NaN fails the comparison, so no score is written, and
    // infinity stops at the cap.
    for (int scene = 0; scene < totalScenes && scene < MAX_SCENE_SCORES_WRITTEN; ++scene) {
        const std::string key = sceneVariable(scene, "score");
        const double score = state.number(key);
        store.set(key, score);
        record += fmt::format(R"( {}="{}")", key, runtime::toText(score));
    }
    // Before the plug-ins hear of it, so that one that fails cannot cost the player's progress.
    store.flush();
    return record + "/>";
}

} // namespace game
