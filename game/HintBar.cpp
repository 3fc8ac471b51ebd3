/*
 * A timer and the player's finds raise the game variable hintPower, and a hint that is shown
 * lowers it by its cost. The cost of each level is a game variable too, so nothing here keeps a
 * copy of the balance. A check on each frame turns balance and costs into one switch per level.
 */
#include "game/HintBar.h"

#include "game/DifferenceScene.h"
#include "game/core/Engine.h"

namespace game {
namespace {

constexpr double POWER_PER_SECOND = 35;
constexpr double POWER_PER_FIND = 150;
// The bar stops here: at 1900 a find adds 100, not 150.
constexpr double FULL_POWER = 2000;

/// The names of one level's game variables.
struct Level {
    std::string_view cost;
    std::string_view affordable;
    std::string_view used;

    bool isAffordable(const GameState& state) const {
        return state.number("hintPower") >= state.number(cost);
    }
};

constexpr std::array LEVELS{
    Level{"hint1Power", "smallHint", "smallHintsUsed"},
    Level{"hint2Power", "mediumHint", "mediumHintsUsed"},
    Level{"hint3Power", "bigHint", "largeHintsUsed"},
};

} // namespace

HintBar::HintBar(Engine& engine)
    : engine(engine), hintTimer(engine.scope, 1000, [this] { addPower(POWER_PER_SECOND); }),
      frameTick(engine.scope.everyFrameAfterChange([this] { publishAffordable(); })) {}

void HintBar::rewardFind() {
    addPower(POWER_PER_FIND);
}

bool HintBar::showHint(DifferenceScene& scene, int level) {
    GameState& state = engine.state;
    // Level 1 is at index 0; a level outside 1 to 3 makes at() throw std::out_of_range.
    const Level& hint = LEVELS.at(static_cast<std::size_t>(level - 1));
    // An unaffordable hint never reaches the scene, and one that the scene refuses costs nothing.
    if (!hint.isAffordable(state) || !scene.showHint(level))
        return false;
    state.add("hintPower", -state.number(hint.cost));
    state.count(hint.used);
    return true;
}

void HintBar::addPower(double amount) {
    engine.state.set("hintPower", std::min(engine.state.number("hintPower") + amount, FULL_POWER));
}

void HintBar::publishAffordable() {
    // Nearly every frame finds what the last one did: most find the variables untouched, and of
    // the rest, a look costs less than a store.
    if (published && engine.state.changes() == publishedAt)
        return;
    for (const Level& level : LEVELS)
        if (const bool affordable = level.isAffordable(engine.state);
            !engine.state.is(level.affordable, affordable ? "true" : "false"))
            engine.state.setSwitch(level.affordable, affordable);
    published = true;
    // Read after the loop, whose own stores would otherwise cause another look.
    publishedAt = engine.state.changes();
}

} // namespace game
