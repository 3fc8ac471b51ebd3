/*
 * Turns finds and misses into changes of game variables, on-screen texts, sounds and external API
 * calls. A find adds its points first, then publishes how many are still needed; the last needed
 * one also pays a bonus worked out from the scene's clock. A miss either pushes that same clock
 * on, which can shrink the later bonus, or takes points off the score.
 */
#include "game/Scoring.h"

#include "game/DifferenceEvent.h"
#include "game/DifferenceScene.h"
#include "game/RoundEffects.h"
#include "game/core/Engine.h"

#include <cmath>

namespace game {
namespace {

constexpr double MISS_PENALTY = 5;

/// Runs down from `max` to 0 over `time` seconds.
double timeBonusAt(double seconds, const runtime::Xml& timeBonus) {
    const double time = timeBonus.number("time");
    // With a `max` of 100 and a `time` of 60, 45 seconds give 100 * 15 / 60 = 25, and from 60
    // seconds on the result is 0.
    const double bonus = timeBonus.number("max") * std::max(time - seconds, 0.0) / time;
    // A `time` of 0 makes the division infinite or NaN; these tests turn that into no bonus.
    return time > 0 && std::isfinite(bonus) ? std::floor(bonus + 0.5) : 0;
}

} // namespace

void Scoring::resetCounters(double sceneNumber) {
    engine.state.set("badClicksScene", 0);
    if (sceneNumber == 0)
        for (const char* counter : {"badClicks", "numHints", "numReveals"})
            engine.state.set(counter, 0);
}

bool Scoring::scoreFind(const DifferenceScene& scene, double sceneNumber,
                        const std::string& points) {
    addScore(runtime::toNumber(points));
    effects.showPointsText(points);
    gameActions.performAction("foundDifferenceSound");

    // Goes below 0 if finds continue after the last needed one: with a findCount of 5, the fifth
    // gives 0 and the sixth -1, so the bonus is paid once.
    const double needed = scene.findCount - scene.foundNumber();
    publishFindsNeeded(needed, sceneNumber);
    if (needed == 0)
        awardBonusPoints(scene.timer.time);
    else
        engine.externalAPI.doAction("foundDifference", "null");
    return needed == 0;
}

void Scoring::scoreMiss(DifferenceScene& scene, runtime::Point sceneCorner) {
    GameState& state = engine.state;
    state.count("badClicks");
    state.count("badClicksScene");
    effects.showMissedClickEffect(sceneCorner);

    const runtime::Xml timeBonus = engine.data.getConfig("timeBonus");
    // The attribute's presence alone picks the kind of penalty; with it, the score stays as it is.
    if (timeBonus.has("missDecreaseTime")) {
        scene.notice.emit(DifferenceEvent::MISSED_CLICK);
        effects.showPenaltyText("-" + timeBonus.attribute("missDecreaseTime") + " seconds");
        scene.timer.time += timeBonus.number("missDecreaseTime");
    } else if (const double score = state.number("score"); score >= 0) {
        effects.showPenaltyText(runtime::toText(-MISS_PENALTY));
        // A score of 3 ends at 0, not at -2, although the text shows the full penalty.
        state.set("score", std::max(score - MISS_PENALTY, 0.0));
    }

    state.count("missedClicks");
    engine.externalAPI.doAction("missedClick", "null");
    engine.externalAPI.doAction("updateScore", "null");
    gameActions.performAction("missedClickSound");
}

void Scoring::addScore(double points) {
    engine.state.add("score", points);
    badges.checkScore();
    engine.externalAPI.doAction("updateScore", "null");
}

void Scoring::publishFindsNeeded(double needed, double sceneNumber) {
    GameState& state = engine.state;
    state.set("differencesNeededToAdvance", std::max(needed, 0.0));
    if (state.isSet("toggleNext") && state.number("toggleNext") >= needed) {
        if (sceneNumber == 0)
            state.set("showHelp", "true");
        state.set("showNext", "true");
    }
    // With 3 still needed, text1 to text3 are set, while text4 waits until 2 are left.
    for (auto [name, below] :
         {std::pair{"text1", 6}, {"text2", 5}, {"text3", 4}, {"text4", 3}, {"text5", 2}})
        if (needed < below)
            state.set(name, "true");
}

void Scoring::awardBonusPoints(double seconds) {
    if (const runtime::Xml timeBonus = engine.data.getConfig("timeBonus");
        timeBonus.flag("active")) {
        const double bonus = timeBonusAt(seconds, timeBonus);
        if (bonus != 0)
            effects.showBonusText(bonus);
        addScore(bonus);
    }
    // These seconds include what misses have added to the clock.
    engine.state.count("totalTime", seconds);
    badges.checkSceneTime(seconds);
}

} // namespace game
