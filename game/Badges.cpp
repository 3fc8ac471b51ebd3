/*
 * Matches the configuration's awards against the game state at set moments of play. Each check
 * builds a short list of rules, pairing an award type with a test, and hands it to one shared pass
 * over the awards. An award whose type is not in that list is skipped, so the calling check
 * decides which types can be granted.
 */
#include "game/Badges.h"

#include "game/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace game {

void Badges::checkScore() const {
    grantEarned(
        {{"score", [this](double value) { return engine.state.number("score") >= value; }}});
}

void Badges::checkSceneTime(double seconds) const {
    grantEarned({{"scenetime", [seconds](double value) { return seconds <= value; }}});
}

void Badges::checkScene() const {
    const double scene = engine.state.number("currentScene");
    // The configured value is rounded down, so 3.7 matches scene 3.
    grantEarned({
        {"completeSceneNum", [scene](double value) { return scene == std::floor(value); }},
        noneOf("noMistakesScene", {"badClicksScene"}),
    });
}

void Badges::checkWholeGame() const {
    const double seconds = engine.state.number("totalTime");
    grantEarned({
        {"gameTime", [seconds](double value) { return seconds <= value; }},
        noneOf("noReveals", {"numReveals"}),
        noneOf("noHints", {"numHints"}),
        noneOf("noMistakes", {"badClicks"}),
    });
}

void Badges::checkWin() const {
    grantEarned({
        noneOf("naturalWin", {}),
        noneOf("noMistakes", {"missedClicks"}),
        noneOf("noHints", {"smallHintsUsed", "mediumHintsUsed", "largeHintsUsed"}),
    });
}

Badges::Rule Badges::noneOf(std::string_view type,
                            std::initializer_list<const char*> counters) const {
    // Read once, as the rule is built. A counter that was never set counts as 0, and an empty list
    // holds.
    const bool earned = std::ranges::all_of(
        counters, [this](const char* counter) { return engine.state.numberOr(counter, 0) == 0; });
    return {type, [earned](double /*value*/) { return earned; }};
}

void Badges::grantEarned(std::initializer_list<Rule> rules) const {
    for (const runtime::Xml& award :
         engine.data.xml().child("badgesAchievements").children("award")) {
        // Awards of one type are tested separately: a score of 500 earns those with values 300 and
        // 500, not 600.
        const auto* rule = std::ranges::find(rules, award.attribute("type"), &Rule::type);
        if (rule != rules.end() &&
            rule->isEarned(engine.utility.calculateValue(award.attribute("value"))))
            engine.externalAPI.doAction("awardBadge", {}, {award});
    }
}

} // namespace game
