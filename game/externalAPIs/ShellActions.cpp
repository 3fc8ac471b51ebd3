/*
 * Maps the names of external actions to calls on the shell's API. The table is built once in the
 * constructor, and `perform` looks up the name and runs its row. Simple rows forward the argument
 * directly, while others go through a private method that also reads or changes the game state.
 * Scores, level ads and the email form take their values from that state, not from the action.
 */
#include "game/externalAPIs/ShellActions.h"

#include "game/apis/GameDataAPI.h"
#include "game/core/Engine.h"
#include "game/qngameapi/QNGameAPI.h"
#include "runtime/modules/Services.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double DEFAULT_AD_RATE = 3;
constexpr std::string_view THANK_YOU = "Thank You!";

/// The statistic under which a partner offer is counted, by action and placement.
struct OfferStatistic {
    std::string_view action;
    std::string_view placement;
    int number;
    bool wantsReply = false;
};
// A row applies only if both action and placement match. The numbers differ for each pair, so
// showing an offer and executing it are counted separately.
constexpr OfferStatistic OFFER_STATISTICS[] = {
    {"showDavoZavuradPromo", "mainMenuOffer", 20, true},
    {"showDavoZavuradPromo", "winOffer", 21},
    {"showDavoZavuradPromo", "storyOffer", 22},
    {"executeDavoZavuradPromo", "mainMenuOfferExecute", 23},
    {"executeDavoZavuradPromo", "winOfferExecute", 24},
    {"executeDavoZavuradPromo", "storyOfferExecute", 25},
};

} // namespace

// The rows capture `this`, which is why the class cannot be copied: a copied table would still
// call into the first object.
ShellActions::ShellActions(Engine& engine, QNGameAPI& api, std::string gameID)
    : engine(engine), api(api), gameID(std::move(gameID)), table(makeTable()) {}

void ShellActions::perform(const ExternalAction& action) const {
    if (const auto row = table.find(action.name); row != table.end())
        row->second(action);
}

void ShellActions::submitScore(double score, std::string_view board) const {
    api.submitScore(board, score, "");
}

// Not const, so that the captured `this` lets rows call methods such as `saveEmail` even though
// `perform` is const.
ShellActions::Table ShellActions::makeTable() {
    using In = const ExternalAction&;
    return {
        {"quitGame", [this](In) { api.requestQuit(); }},
        {"moreGames", [this](In) { api.showMoreGames(); }},
        {"changeProfile", [this](In) { api.changeProfile(); }},
        {"customCommand", [this](In in) { api.customCommand(in.argument.toText()); }},
        {"openAppPurchasePage", [this](In in) { api.openAppPurchasePage(in.argument.toText()); }},
        {"reportGameState", [this](In in) { reportGameState(in.argument.toText()); }},
        {"trackStat", [this](In in) { api.gamedata.logStat(in.argument.toInt()); }},
        {"saveEmail", [this](In) { saveEmail(); }},

        {"naturalWin", [this](In) { naturalWin(); }},
        {"awardAchievement", [this](In in) { api.grantAchievement(in.argument.toText()); }},
        {"autoSubmitScore", [this](In) { submitScore(engine.state.number("score")); }},
        {"submitLeaderboardScore", [this](In in) { submitLeaderboardScore(in.argument.toText()); }},
        {"showLeaderboard", [this](In in) { api.displayScoreboard(in.argument.toText()); }},

        {"checkLevelAds", [this](In) { checkLevelAds(); }},
        {"show3rdPartyAd", [this](In in) { api.show3rdPartyAd(in.argument.toText()); }},
        {"showAd",
         [this](In in) { api.showAd(in.argument.toNumber(), in.furtherValue(0).toNumber()); }},
        {"showNextAd", [this](In) { api.showNextAd(); }},
        {"removeAd", [this](In) { api.removeAd(); }},
        {"showDavoZavuradPromo", [this](In in) { partnerOffer(in); }},
        {"executeDavoZavuradPromo", [this](In in) { partnerOffer(in); }},

        {"showRewardsScreen", [this](In) { api.showRewardScreen(); }},
        {"showShopScreen", [this](In) { api.showShopScreen(); }},
        {"showMorePocketChangeGames", [this](In) { api.showMorePocketChangeGames(); }},
    };
}

void ShellActions::reportGameState(const std::string& state) {
    api.log("report game state:" + state);
    // Every state is logged, but only one listed in `GAME_STATES` is reported to the shell.
    if (std::ranges::count(GAME_STATES, state) > 0)
        api.reportGameState(state);
}

void ShellActions::naturalWin() {
    engine.diagnostics().trace("natural win");
    api.grantAchievement("naturalWin");
}

void ShellActions::submitLeaderboardScore(const std::string& board) {
    // The score is cut to a whole number here, whereas `autoSubmitScore` sends it as it is. It is
    // submitted before the board is shown.
    submitScore(engine.state.get("score").toInt(), board);
    api.displayScoreboard(board);
}

void ShellActions::partnerOffer(const ExternalAction& action) {
    for (const OfferStatistic& statistic : OFFER_STATISTICS) {
        if (statistic.action != action.name || !action.argument.matches(statistic.placement))
            continue;
        runtime::Value onReply = nullptr;
        // Only the main menu offer passes a callback, and that callback ignores the reply. The
        // others pass null.
        if (statistic.wantsReply)
            onReply = engine.scope.callback([](const runtime::List&) { return runtime::Value(); });
        api.gamedata.logStat(statistic.number, "", onReply, onReply);
    }
    // The command goes to the shell even if no placement matched; in that case nothing is counted.
    api.customCommand(action.name);
}

void ShellActions::checkLevelAds() {
    const GameState& state = engine.state;
    if (!state.is("showLevelAds", "true"))
        return;
    const double rate = state.numberOr("showAdRate", DEFAULT_AD_RATE);
    const auto isDue = [&](std::string_view index) {
        // The indices are treated as counting from 0. With a rate of 3, indices 2, 5 and 8 are
        // due, as 2 + 1 = 3 divides evenly. A rate of 0 makes `fmod` return NaN, so nothing is
        // ever due.
        return std::fmod(state.number(index) + 1, rate) == 0;
    };
    // One ad is shown even if scene and level are both due.
    if (isDue("currentScene") || isDue("currentLevel"))
        api.show3rdPartyAd();
}

void ShellActions::saveEmail() {
    GameState& state = engine.state;
    // The thank-you text doubles as the mark that the address was sent, so a second call does not
    // subscribe again.
    if (state.is("userEmail", THANK_YOU))
        return;
    runtime::Services& services = engine.services;
    // Unset values are sent as the text "null".
    GameDataAPI(engine.scope, services.http, services.settings.get("gameDataBase"))
        .subscribe(gameID, state.textOr("userEmail", "null"), state.textOr("userName", "null"),
                   textUnlessUnset(api.platform()).value_or("null"));
    // Overwritten only after `subscribe` has taken the values; the action that follows runs with
    // the new texts already in the state.
    state.set("userName", THANK_YOU);
    state.set("userEmail", THANK_YOU);
    engine.actions.doAction("updateToVariable");
}

} // namespace game
